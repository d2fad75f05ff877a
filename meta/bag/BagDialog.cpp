/*
 * Fills the bag dialog from the player's stored items and unused equipment, and filters the rows
 * in place when a tab is clicked. Showing the dialog builds the tabs, then the misc and equipment
 * rows under one content object, and records each row by kind in bagItemsDict. A tab click only
 * switches recorded rows on or off, so nothing is read from the database again. Each row carries a
 * copy of its data, which a click hands to a details dialog.
 */
#include "meta/bag/BagDialog.h"

#include <algorithm>

#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/BagStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LocalizedText.h"

// [SECTION] Rows

void BagStoreItemUI::SetContent(const std::string& itemName, int count) {
    if (engine::Text* text = nameTxt.Get()) text->SetText(itemName);
    if (engine::Text* text = countTxt.Get()) text->SetText(std::to_string(count));
}

void BagMiscItem::OnClickEvent() { MiscDetailDialog::ShowDialog(storeItem, storeItemData); }

void BagEquipmentItem::OnClickEvent() {
    // front() on an empty list is undefined behaviour, so a row without items ignores the click.
    if (equipmentDataList.empty()) return;
    EquipmentDetailsDialog::ShowDialog(equipmentDataList.front(), nullptr, {}, {}, {});
}

// [SECTION] Tabs

std::string BagTabButton::TabKey(StoreType type) {
    switch (type) {
        case StoreType::Misc: return "bag_tab_Misc";
        case StoreType::Equipment: return "bag_tab_Equipment";
        case StoreType::All: return "bag_tab_All";
        default: return {};
    }
}

void BagTabButton::Setup(StoreType type, std::function<void()> onClickCallback) {
    storeType = type;
    // Hands the callback to the one-argument Setup of the base class, which the using declaration
    // in the header keeps visible beside this overload.
    Setup(std::move(onClickCallback));
    if (engine::Text* text = tabTypeName.Get()) text->SetText(LocalizedText::Text(TabKey(type)));
}

void BagTabButton::Selected() {
    if (engine::SceneObject* mark = selectedMark.Get()) mark->SetActive(true);
}

void BagTabButton::UnSelected() {
    if (engine::SceneObject* mark = selectedMark.Get()) mark->SetActive(false);
}

// [SECTION] BagDialog

BagDialog* BagDialog::ShowDialog() {
    // The cast gives nullptr when no dialog came back or it is of another type, so callers have to
    // test the result.
    return dynamic_cast<BagDialog*>(
        DialogUtil::ShowDialogWithContext<BagDialogContext>(NAME, std::make_shared<BagDialogContext>(), true));
}

void BagDialog::Show() {
    Dialog<>::Show();
    bagItemsDict.clear();
    BuildTabs();
    BuildMiscRows();
    BuildEquipmentRows();
}

void BagDialog::BuildTabs() {
    for (const auto& button : tabButtons) {
        if (button) engine::SceneObject::Destroy(button->GetSceneObject());
    }
    tabButtons.clear();
    // The callback outlives this loop. It holds a Ref and tests it at the click, where a bare
    // pointer could dangle, and it copies the index because i moves on.
    engine::Ref<BagDialog> self(this);
    for (std::size_t i = 0; i < tabSortQueue.size(); ++i) {
        BagTabButton* button = tabButtonPrefab.Instantiate(tabButtonContent.Get());
        if (button == nullptr) continue;
        const int index = static_cast<int>(i);
        button->Setup(tabSortQueue[i], [self, index] {
            if (self) self->OnTabClick(index);
        });
        button->UnSelected();
        tabButtons.emplace_back(button);
    }
    // The last tab starts selected. That is All, which agrees with rows being built without any
    // filter; with another kind last in tabSortQueue, its tab would be lit while rows of every
    // kind show.
    selectedTabButton = tabButtons.empty() ? engine::Ref<BagTabButton>() : tabButtons.back();
    if (BagTabButton* selected = selectedTabButton.Get()) selected->Selected();
}

void BagDialog::BuildMiscRows() {
    const std::vector<StoreItemData> bag = AccountRecord::Instance().GetBagStore().GetAllStoreItems();
    const std::vector<BagMiscRow> rows =
        BagRows::Misc(bag, [](int id) { return DatabaseHelper::Instance().GetStoreItem(id); });
    // Returning before operator[] keeps a kind without rows out of the map, since operator[] would
    // create an empty entry.
    if (rows.empty()) return;
    std::vector<engine::Ref<BagStoreItemUI>>& list = bagItemsDict[StoreType::Misc];
    for (const BagMiscRow& row : rows) {
        BagMiscItem* item = bagMiscPrefab.Instantiate(listContent.Get());
        // A failed instantiation ends the loop, while the rows made so far stay listed and
        // recorded.
        if (item == nullptr) break;
        // The records are copied into the row because the local list is gone by the time the row
        // is clicked.
        item->storeItem = row.storeItem;
        item->storeItemData = row.storeItemData;
        item->SetContent(row.storeItem.Name, row.storeItemData.Count);
        list.emplace_back(item);
    }
}

void BagDialog::BuildEquipmentRows() {
    const std::vector<BagEquipmentGroup> groups =
        BagRows::Group(DatabaseHelper::Instance().GetUserEquipmentDataUnused(true));
    if (groups.empty()) return;
    std::vector<engine::Ref<BagStoreItemUI>>& list = bagItemsDict[StoreType::Equipment];
    for (const BagEquipmentGroup& group : groups) {
        BagEquipmentItem* item = bagEquipmentPrefab.Instantiate(listContent.Get());
        if (item == nullptr) break;
        item->equipmentDataList = group.items;
        // Needs each group to hold at least one item with Equipment set, as the first one names
        // the row. The count is the group's size: three items of one kind and grade make a single
        // row showing 3.
        item->SetContent(group.items.front().Equipment->Name, static_cast<int>(group.items.size()));
        list.emplace_back(item);
    }
}

void BagDialog::OnTabClick(int index) {
    // BuildTabs adds at most one button per entry of tabSortQueue, so an index that passes this
    // test is also valid for the queue read below.
    if (index < 0 || index >= static_cast<int>(tabButtons.size())) return;
    // The old tab goes dark before the new one is lit. In the reverse order, clicking the tab
    // already selected would leave it dark.
    if (BagTabButton* selected = selectedTabButton.Get()) selected->UnSelected();
    selectedTabButton = tabButtons[static_cast<std::size_t>(index)];
    if (BagTabButton* selected = selectedTabButton.Get()) selected->Selected();
    const StoreType kind = tabSortQueue[static_cast<std::size_t>(index)];
    for (auto& [type, rows] : bagItemsDict) {
        // With Misc clicked, the Misc list gets true and the Equipment list false; with All
        // clicked, both get true.
        const bool show = kind == StoreType::All || type == kind;
        for (const auto& row : rows) {
            if (row) row->GetSceneObject()->SetActive(show);
        }
    }
}

void BagDialog::ClearRows() {
    if (engine::SceneObject* content = listContent.Get()) {
        // Counting down keeps the remaining indexes valid even if a destroyed child leaves the
        // list at once.
        for (int i = content->ChildCount() - 1; i >= 0; --i) engine::SceneObject::Destroy(content->GetChild(i));
    }
    bagItemsDict.clear();
}

void BagDialog::TestAddEquipment() {
    const auto& kinds = DatabaseHelper::Instance().GetAllEquipments();
    if (kinds.empty()) return;
    // The result is used as an index, so the upper bound has to be exclusive: 5 kinds allow picks
    // 0 to 4.
    const int pick = engine::Random::Meta().Range(0, static_cast<int>(kinds.size()));
    EquipmentData item;
    item.EquipmentId = kinds[static_cast<std::size_t>(pick)]->Id;
    item.Lv = 0;
    item.HeroDataId = 0;
    item.RemainPoints = 0;
    // The item must be saved before the rebuild, because BuildEquipmentRows reads equipment from
    // the database and never sees this local object.
    if (!DatabaseHelper::Instance().InsertItem(item)) {
        LOG_ERROR("BagDialog: the test equipment could not be saved");
        return;
    }
    ClearRows();
    BuildMiscRows();
    BuildEquipmentRows();
}

std::vector<BagStoreItemUI*> BagDialog::VisibleRows() const {
    std::vector<BagStoreItemUI*> rows;
    engine::SceneObject* content = listContent.Get();
    if (content == nullptr) return rows;
    // Walks the children of the content object, not bagItemsDict, because the map is ordered by
    // kind and also holds hidden rows.
    for (int i = 0; i < content->ChildCount(); ++i) {
        engine::SceneObject* child = content->GetChild(i);
        // ActiveSelf is the child's own flag, the one OnTabClick sets through SetActive.
        if (child == nullptr || !engine::Ref<engine::SceneObject>(child) || !child->ActiveSelf()) continue;
        if (auto* row = child->GetComponent<BagStoreItemUI>()) rows.push_back(row);
    }
    return rows;
}

// [SECTION] MiscDetailDialog

MiscDetailDialog* MiscDetailDialog::ShowDialog(const StoreItem& storeItem, const StoreItemData& storeItemData) {
    // The context takes copies of both records, so the details do not depend on the row that
    // opened them staying alive.
    auto context = std::make_shared<MiscDetailDialogContext>();
    context->storeItem = storeItem;
    context->storeItemData = storeItemData;
    return dynamic_cast<MiscDetailDialog*>(DialogUtil::ShowDialogWithContext<MiscDetailDialogContext>(NAME, context, true));
}

std::string MiscDetailDialog::IconOf(const std::string& itemName) {
    std::string name;
    // Drops only the space character: "Small Exp Potion" gives
    // "Sprites/SharedSprites/SmallExpPotion".
    for (char c : itemName) {
        if (c != ' ') name += c;
    }
    return "Sprites/SharedSprites/" + name;
}

void MiscDetailDialog::Show() {
    Dialog<>::Show();
    if (!dialogContext) return;
    const StoreItem& item = dialogContext->storeItem;
    if (engine::Text* text = titleTxt.Get()) text->SetText(item.Name);
    // Every type other than Exp gets the consumable label, so a new MiscType needs its own case
    // here to read differently.
    if (engine::Text* text = subTitleTxt.Get()) text->SetText(LocalizedText::Text(item.MiscType == MiscType::Exp ? "bag_misc_Exp" : "bag_misc_Consumable"));
    if (engine::Text* text = quantityTxt.Get()) text->SetText(std::to_string(dialogContext->storeItemData.Count));
    if (engine::Image* image = miscIcon.Get()) image->SetSprite(IconOf(item.Name));
}
