/*
 * Runs the merge screen from the sorted card list through the slots to the merge itself. A press
 * on a card goes to OnItemClick, which changes the picks and slots, then reloads the cells and
 * updates the button. The picks live in process-wide state because the cells read them while they
 * are filled, and the slot widgets hold the same choice for display and for OnMergeClick. Both
 * copies must therefore change together. After a successful merge the result dialog's action
 * clears the slots and loads the list again.
 */
#include "meta/heroes/MergeCardDialog.h"

#include <algorithm>
#include <optional>

#include "battle/unit/AscensionRules.h"
#include "battle/unit/BattleHero.h"
#include "data/io/EnumNames.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/Reg.h"
#include "meta/heroes/HeroOperation.h"
#include "meta/heroes/MergeCardCell.h"
#include "ui/cards/HeroCardList.h"
#include "meta/heroes/MergeCardItem.h"
#include "meta/heroes/MergeCardSuccessDialog.h"
#include "platform/audio/SoundHelper.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LanguageManager.h"

// [SECTION] Process-wide picks

std::shared_ptr<HeroData>& MergeCardDialog::currentSelectCard() {
    // Returned by reference, so callers assign or reset the shared pick in place.
    static engine::ProcessLocal<std::shared_ptr<HeroData>> picked("meta.MergeCardDialog.currentSelectCard");
    return picked.Get();
}

std::array<std::shared_ptr<HeroData>, MergeCardDialog::SLOTS>& MergeCardDialog::currentSelectList() {
    static engine::ProcessLocal<std::array<std::shared_ptr<HeroData>, SLOTS>> list("meta.MergeCardDialog.currentSelectList");
    return list.Get();
}

bool MergeCardDialog::IsAdded(int id) {
    const auto& list = currentSelectList();
    return std::any_of(list.begin(), list.end(), [id](const std::shared_ptr<HeroData>& h) { return h && h->Id == id; });
}

// Hero 7 at star 2 gives "7_2". The format must match the keys of
// AscensionRules::GetAscendableHeroes, because badges are looked up with it in mergeDic.
std::string MergeCardDialog::GroupKey(const HeroData& heroData) {
    return std::to_string(heroData.HeroId) + "_" + std::to_string(heroData.Star);
}

// [SECTION] Opening and closing

MergeCardDialog* MergeCardDialog::ShowDialog(std::function<void()> closeAction) {
    if (Dialog<>::CheckDialogShowing(NAME)) return nullptr;
    auto context = std::make_shared<MergeCardDialogContext>();
    context->closeAction = std::move(closeAction);
    return dynamic_cast<MergeCardDialog*>(DialogUtil::ShowDialogWithContext(NAME, std::move(context), false));
}

// Old picks are dropped before LoadData, since the cells read them as they load and would
// otherwise show marks from an earlier dialog.
void MergeCardDialog::Show() {
    Dialog<>::Show();
    currentSelectCard().reset();
    currentSelectList() = {};
    if (mergeButton) mergeButton->SetInteractable(false);
    LoadData();
}

// closed_ is set before the base call, so a repeated or nested Close cannot run closeAction twice.
// The local context keeps the action alive whatever the base Close does to the dialog's own
// pointer.
void MergeCardDialog::Close(Action onComplete, bool isCloseAnim) {
    if (closed_ || IsClosing()) return;
    closed_ = true;
    const std::shared_ptr<MergeCardDialogContext> context = dialogContext;
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
    if (context && context->closeAction) context->closeAction();
}

// Also covers a dialog destroyed without Close: the process-wide pointers would otherwise keep the
// picked heroes alive.
void MergeCardDialog::OnDestroy() {
    currentSelectCard().reset();
    currentSelectList() = {};
    Dialog<MergeCardDialogContext>::OnDestroy();
}

// [SECTION] The list

MergeCardDialog::HeroList MergeCardDialog::SortDataList(const HeroList& data) {
    // Groups heroes by equal CalculateValue, dropping nulls and keeping the input order inside a
    // group. With one hero of value 50, three of 40 and four of 30, the result is the 40s, the
    // 30s, then the 50.
    std::vector<std::pair<int, HeroList>> groups;  // by value, in order of first member
    for (const auto& hero : data) {
        if (!hero) continue;
        const int value = hero->CalculateValue();
        auto group = std::find_if(groups.begin(), groups.end(), [value](const auto& g) { return g.first == value; });
        if (group == groups.end()) {
            groups.push_back({value, {}});
            group = groups.end() - 1;
        }
        group->second.push_back(hero);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    HeroList sorted;
    // The first pass appends groups of three or more and the second the smaller ones, each in
    // descending value.
    for (bool large : {true, false}) {
        for (const auto& [value, members] : groups) {
            if ((members.size() >= 3) == large) sorted.insert(sorted.end(), members.begin(), members.end());
        }
    }
    return sorted;
}

// The rules work on raw pointers, so each returned member is matched back to its shared_ptr in
// heroData before it is stored; mergeDic then shares ownership of its heroes.
void MergeCardDialog::CheckMergeable(const HeroList& heroData) {
    mergeDic.clear();
    std::vector<HeroData*> raw;
    for (const auto& hero : heroData) raw.push_back(hero.get());
    for (const auto& [key, members] : AscensionRules::GetAscendableHeroes(raw)) {
        HeroList& group = mergeDic[key];
        for (HeroData* member : members) {
            const auto owner = std::find_if(heroData.begin(), heroData.end(), [member](const auto& h) { return h.get() == member; });
            if (owner != heroData.end()) group.push_back(*owner);
        }
    }
}

void MergeCardDialog::LoadData() {
    models = SortDataList(AccountRecord::Instance().GetHeroStore().collectedHeroes);
    // Must come before ReloadCells, whose cell callback reads mergeDic to set the badges.
    CheckMergeable(models);
    ReloadCells();
}

void MergeCardDialog::ReloadCells() {
    HeroCardList* list = heroCardList.Get();
    if (list == nullptr) {
        LOG_ERROR("MergeCardDialog: the template gives no card list");
        return;
    }
    // The callbacks capture a Ref instead of a bare this and test it, so a call after the dialog
    // has gone does nothing.
    const engine::Ref<MergeCardDialog> self(this);
    list->Setup(
        [self](const std::shared_ptr<HeroData>& data) {
            if (self) self->OnItemClick(data);
        },
        [self](HeroCardCell& cell, const std::shared_ptr<HeroData>& data) {
            if (self && data) self->OnElementInitCallback(cell, *data);
        });
    list->SetupModels(models);
    list->LoadCells(true);
}

MergeCardCell* MergeCardDialog::CellOf(const std::shared_ptr<HeroData>& hero) const {
    const HeroCardList* list = heroCardList.Get();
    if (list == nullptr) return nullptr;
    // A hero's position in models is used as its item index, so this holds only while the list was
    // set up from the same models in the same order.
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i] != hero) continue;
        return dynamic_cast<MergeCardCell*>(list->GetItem(static_cast<int>(i)));
    }
    return nullptr;
}

void MergeCardDialog::OnElementInitCallback(HeroCardCell& card, const HeroData& heroData) {
    auto* cell = dynamic_cast<MergeCardCell*>(&card);
    if (cell == nullptr) return;
    // A group at its star cap cannot ascend: no badge.
    const bool capped = heroData.Star >= AscensionRules::StarCap(heroData.Quality);
    cell->SetMergeable(!capped && mergeDic.count(GroupKey(heroData)) != 0);
}

// [SECTION] Picking

void MergeCardDialog::OnItemClick(const std::shared_ptr<HeroData>& data) {
    // The first press picks a hero and fills slot 0, and pressing that hero again clears
    // everything. Another hero id or star is refused with a tip and changes no pick. A further
    // equal copy is toggled: taken out if it fills a slot, otherwise put into a free one.
    if (!data) return;
    std::shared_ptr<HeroData>& picked = currentSelectCard();
    auto& entries = currentSelectList();
    if (!picked) {
        picked = data;
        SetMaterialList(data);
    } else if (picked == data) {
        ClearMaterial();
    } else if (picked->HeroId != data->HeroId || picked->Star != data->Star) {
        TipsDialog::ShowDialog(LanguageManager::Instance().Get("merge_wrong_material"));
        CheckAscendBtn();
        return;
    } else {
        int filledWithIt = -1;
        // Starts at 1 because slot 0 holds the picked hero, which an earlier branch has handled.
        for (int i = 1; i < SLOTS; ++i) {
            MergeCardItem* slot = materialList[i].Get();
            // isFilled is tested as well because SetEmpty keeps cardData, so an emptied slot may
            // still point to this hero.
            if (slot != nullptr && slot->isFilled && slot->cardData == data) filledWithIt = i;
        }
        if (filledWithIt >= 0) {
            materialList[filledWithIt]->SetEmpty();
            // The entry is reset along with the slot: the button and the cell marks read the
            // entries, while the merge reads the slots.
            entries[filledWithIt].reset();
        } else {
            int free = -1;
            for (int i = 0; i < SLOTS && free < 0; ++i) {
                MergeCardItem* slot = materialList[i].Get();
                if (slot != nullptr && (!slot->cardData || !slot->isFilled)) free = i;
            }
            // With all three slots filled, a fourth copy is not added; the list is only refreshed.
            if (free < 0) {
                LoadData();
                CheckAscendBtn();
                return;
            }
            materialList[free]->Setup(data, true);
            entries[free] = data;
        }
    }
    // Cells compute their marks when filled, so they are reloaded to show the changed picks.
    ReloadCells();
    CheckAscendBtn();
}

// Dereferences data, so it must not be null. Slot 0 is filled at once and the other slots only get
// a placeholder, which does not count as filled.
void MergeCardDialog::SetMaterialList(const std::shared_ptr<HeroData>& data) {
    currentSelectList()[0] = data;
    needCount = GetNeedCount(*data);
    if (materialList[0]) materialList[0]->Setup(data, true);
    for (int i = 1; i < SLOTS; ++i) {
        if (materialList[i]) materialList[i]->Prepare(data);
    }
}

// Slots are removed rather than emptied because Prepare skips a slot that still holds a card, and
// the next pick needs its placeholders. needCount 0 makes OnMergeClick refuse until a hero is
// picked.
void MergeCardDialog::ClearMaterial() {
    currentSelectCard().reset();
    needCount = 0;
    for (auto& slot : materialList) {
        if (slot) slot->Remove();
    }
    currentSelectList() = {};
}

void MergeCardDialog::CheckAscendBtn() {
    const auto& entries = currentSelectList();
    const bool full = std::all_of(entries.begin(), entries.end(), [](const std::shared_ptr<HeroData>& h) { return h != nullptr; });
    if (mergeButton) mergeButton->SetInteractable(full);
}

// [SECTION] Merging

void MergeCardDialog::OnMergeClick() {
    SoundHelper::Button();
    HeroList selected;
    for (const auto& slot : materialList) {
        if (slot && slot->cardData && slot->isFilled) selected.push_back(slot->cardData);
    }
    // The test for needCount above 0 matters when nothing is picked: 0 selected against 0 needed
    // would otherwise pass.
    if (needCount > 0 && static_cast<int>(selected.size()) >= needCount) {
        DoMerge(selected);
        ReloadCells();
        return;
    }
    TipsDialog::ShowDialog(LanguageManager::Instance().Get("merge_add_heroes"));
}

void MergeCardDialog::DoMerge(const HeroList& selectedCards) {
    std::optional<BattleHero> before, after;
    // On a refusal or a missing snapshot no result dialog opens, no event is reported and the
    // slots stay as they were.
    if (!HeroOperation::MergeHeroes(selectedCards, &before, &after) || !before || !after) return;
    const engine::Ref<MergeCardDialog> self(this);
    // ShowDialog copies both snapshots into its context, so these locals may end while the result
    // is still open.
    MergeCardSuccessDialog::ShowDialog(*before, *after, [self] {
        // The result dialog may outlive this one (a scene change): only a live dialog reloads.
        if (!self) return;
        self->ClearMaterial();
        self->LoadData();
    });
    // The snapshot may carry no hero record; the event then gets an empty quality text.
    const std::shared_ptr<HeroData>& kept = after->heroData;
    Reg::PlatformAPI().ReportEvent("merge", after->Name, kept ? std::string(EnumToText(kept->Quality)) : std::string());
}
