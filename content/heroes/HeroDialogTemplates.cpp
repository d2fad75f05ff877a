/*
 * Builds the hero detail dialog, the merge dialogs and the level-up popup, and registers the
 * dialogs, rows and cards by template path. A builder adds the component, creates the child nodes
 * and hands the component references to them; items made later are named by path. The popup takes
 * a different route: its two templates are real inactive objects, created together with a settings
 * asset, stored in it and passed on to the object pools by a registrar. Register has to run before
 * any of these templates is asked for.
 */
#include "content/heroes/HeroDialogTemplates.h"

#include <string>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/SettingsAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/ObjectsAssetLoader.h"
#include "foundation/ostrel/SimpleObjectPool.h"
#include "meta/heroes/CardInfo.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/heroes/HeroDetailTips.h"
#include "meta/heroes/HeroEquipmentItem.h"
#include "meta/heroes/HeroSkillItem.h"
#include "meta/heroes/MergeCardCell.h"
#include "meta/heroes/MergeCardDialog.h"
#include "meta/heroes/MergeCardItem.h"
#include "meta/heroes/MergeCardSuccessDialog.h"
#include "meta/heroes/UpgradeContent.h"
#include "meta/heroes/UpgradeContentCell.h"
#include "meta/heroes/UpgradeCostBar.h"
#include "meta/heroes/UpgradeCostItem.h"
#include "ui/UiBuilder.h"
#include "ui/buttons/LongPressButton.h"
#include "ui/cards/HeroCardContainer.h"
#include "ui/cards/HeroCardList.h"

namespace {

constexpr glm::vec4 SLOT_COLOUR{0.30f, 0.27f, 0.24f, 1.f};
constexpr glm::vec4 MARK_COLOUR{0.15f, 0.75f, 0.30f, 1.f};
constexpr glm::vec4 LOCK_COLOUR{0.f, 0.f, 0.f, 0.6f};
constexpr int SMALL = 30;
constexpr int BODY = DialogLayout::BODY_SIZE;

// D is deduced from both arguments, so the method has to be declared in the target's own class:
// for an inherited one the member pointer names the base, the two deductions differ and the call
// doesn't compile. The callback goes through a Ref and does nothing once that gives null.
template <class D>
std::function<void()> Call(D* dialog, void (D::*method)()) {
    const engine::Ref<D> ref(dialog);
    return [ref, method] {
        if (D* d = ref.Get()) (d->*method)();
    };
}

// [SECTION] Detail dialog

HeroEquipmentItem* EquipmentSlot(UiBuilder& parent, const char* name, EquipmentType type, float x) {
    // Builds one gear slot at the given x and returns its component. The component belongs to the
    // slot's node; the caller just wraps the pointer in a Ref.
    UiBuilder slot = parent.Child(name).Pos(x, 0).Size(180, 180).Sliced(UiBuilder::PANEL_DARK);
    auto* item = slot.Object().AddComponent<HeroEquipmentItem>();
    item->equipmentType = type;
    slot.Child("icon").Size(120, 120).Image({}, SLOT_COLOUR).Out(item->icon);
    slot.Child("nameTxt").Bottom(6).Size(170, 40).Text("", 22, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(item->nameTxt);
    // Two buttons share the slot: this one in the middle for adding, and the slot node itself for
    // a click on the equipment. The add button covers 90 by 90 of the 180 by 180 area, so the rim
    // still belongs to the slot's button while this one is shown.
    UiBuilder add = slot.Child("addBtn").Size(90, 90).Sliced(UiBuilder::BUTTON_GREEN).Button(Call(item, &HeroEquipmentItem::OnAddButtonClick));
    add.Child("plus").Stretch().Text("+", 60, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    add.Out(item->addBtn);
    slot.Button(Call(item, &HeroEquipmentItem::OnEquipmentClick));
    return item;
}

void BuildDetail(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<HeroDetailDialog>();
    dialog->btnSprite = {UiBuilder::BUTTON_GREEN, UiBuilder::BUTTON_GREY};
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1500.f}, "hero_detail_title");
    DialogLayout::CloseCross(frame, *dialog).Out(dialog->closeBtn);

    // Names and flags above the model.
    frame.Child("heroName").Top(120).Size(700, 64).Text("", 48).Out(dialog->heroName);
    frame.Child("heroTitle").Top(186).Size(700, 44).Text("", SMALL).Out(dialog->heroTitle);
    frame.Child("qualityFlag").Pos(-380, 520).Size(70, 70).Image().Out(dialog->qualityFlag);
    frame.Child("qualityText").Pos(-380, 460).Size(180, 40).Text("", SMALL).Out(dialog->qualityText);
    frame.Child("factionFlag").Pos(380, 520).Size(70, 70).Image().Out(dialog->factionFlag);
    frame.Child("factionText").Pos(380, 460).Size(180, 40).Text("", SMALL).Out(dialog->factionText);
    frame.Child("soliderFlag").Pos(-380, 175).Size(90, 90).Image().Button(Call(dialog, &HeroDetailDialog::OnSoliderClick))
        .Out(dialog->soliderFlag);
    frame.Child("soliderNameText").Pos(-380, 105).Size(200, 40).Text("", SMALL).Out(dialog->soliderNameText);

    // The model stands here: it draws over the frame and under everything after it.
    frame.Child("heroContainer").Pos(0, 250).Size(420, 420).Out(dialog->heroContainer);
    UiBuilder effect = frame.Child("upgradeEffect").Pos(0, 300).Size(10, 10);
    dialog->upgradeEffect = engine::Ref<engine::ParticleSystem>(effect.Object().AddComponent<engine::ParticleSystem>());
    // Opening the dialog must not set off the upgrade effect, so it waits for an explicit play.
    dialog->upgradeEffect->SetPlayOnAwake(false);

    frame.Child("leftBtn").Pos(-400, 300).Size(90, 140).Sliced(UiBuilder::BUTTON_BLUE).Button(Call(dialog, &HeroDetailDialog::OnLeftClick))
        .Out(dialog->leftBtn).Children([](UiBuilder& b) { b.Child("arrow").Stretch().Text("<", 60, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    frame.Child("rightBtn").Pos(400, 300).Size(90, 140).Sliced(UiBuilder::BUTTON_BLUE).Button(Call(dialog, &HeroDetailDialog::OnRightClick))
        .Out(dialog->rightBtn).Children([](UiBuilder& b) { b.Child("arrow").Stretch().Text(">", 60, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });

    // Stats, skills and equipment.
    frame.Child("infoContainer").Pos(0, -10).Size(900, 160).Sliced(UiBuilder::PANEL_DARK).Out(dialog->infoContainer).Children([&](UiBuilder& info) {
        // Each entry carries a pointer to the dialog's Ref field, so one loop can build the four
        // cells and still store each value text in its own field. The cells are 210 wide and 220
        // apart, which covers -435 to 435 inside the 900 panel.
        const struct {
            const char* name;
            const char* key;
            float x;
            engine::Ref<engine::Text>* out;
        } stats[] = {{"lv", "hero_detail_level", -330, &dialog->lvText},
                     {"hp", "hero_detail_health", -110, &dialog->hpText},
                     {"atk", "hero_detail_attack", 110, &dialog->atkText},
                     {"def", "hero_detail_defence", 330, &dialog->defenseText}};
        for (const auto& stat : stats) {
            UiBuilder cell = info.Child(stat.name).Pos(stat.x, 0).Size(210, 140);
            cell.Child("caption").Top(10).Size(210, 50).Label(stat.key, SMALL, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
            cell.Child("value").Bottom(14).Size(210, 60).Text("", 44, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(*stat.out);
        }
    });
    UiBuilder skills = frame.Child("skills").Pos(0, -200).Size(900, 180);
    for (int i = 0; i < 3; ++i) {
        // The centres are -290, 0 and 290, so cards of 260 leave gaps of 30. The start value suits
        // three skills; with another count the row would no longer be centred.
        UiBuilder node = skills.Child("skill" + std::to_string(i)).Pos(-290.f + 290.f * i, 0).Size(260, 170).Sliced(UiBuilder::PANEL_DARK);
        auto* item = node.Object().AddComponent<HeroSkillItem>();
        node.Child("skillImage").Left(10).Size(90, 90).Image().Out(item->skillImage);
        node.Child("nameText").Pos(50, 30).Size(150, 44).Text("", 24, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(item->nameText);
        node.Child("levelText").Pos(50, -20).Size(150, 40).Text("", 24, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(item->levelText);
        // No callback is given here; the item receives the button through skillBtn, and a listener
        // has to be added for a click to do anything.
        node.Button().Out(item->skillBtn);
        // The description opens above its skill: centred 150 up and 120 high, it starts at 90,
        // just over the card's top edge at 85. There it overlaps the stats panel, and is drawn
        // over it because the skills are created later.
        UiBuilder desc = node.Child("destrip").Pos(0, 150).Size(320, 120).Sliced(UiBuilder::PANEL).Active(false).Out(item->destrip);
        desc.Child("descText").Stretch(12).Text("", 24).Out(item->descText);
        // Appended from left to right, so index 0 is the leftmost skill.
        dialog->heroSkillItem.emplace_back(item);
    }
    UiBuilder gear = frame.Child("equipment").Pos(0, -400).Size(900, 200);
    // The enum value, not the position, tells a slot which kind of gear it is for, so name, type
    // and dialog field must stay matched on each of these lines. A step of 220 and a slot width of
    // 180 leave gaps of 40.
    dialog->heroEquipmentItemWp = engine::Ref<HeroEquipmentItem>(EquipmentSlot(gear, "weapon", EquipmentType::Weapon, -330));
    dialog->heroEquipmentItemArm = engine::Ref<HeroEquipmentItem>(EquipmentSlot(gear, "armor", EquipmentType::Armor, -110));
    dialog->heroEquipmentItemHm = engine::Ref<HeroEquipmentItem>(EquipmentSlot(gear, "helmet", EquipmentType::Helmet, 110));
    dialog->heroEquipmentItemSh = engine::Ref<HeroEquipmentItem>(EquipmentSlot(gear, "shoes", EquipmentType::Shoes, 330));

    // Buttons.
    UiBuilder buttons = frame.Child("buttons").Bottom(40).Size(920, 190);
    DialogLayout::CaptionButton(buttons, "equipBtn", UiBuilder::BUTTON_BLUE, "hero_detail_equip", Call(dialog, &HeroDetailDialog::OnEquipGearBtnClick))
        .Pos(-330, 45).Size(220, 90);
    DialogLayout::CaptionButton(buttons, "removeBtn", UiBuilder::BUTTON_BLUE, "hero_detail_remove", Call(dialog, &HeroDetailDialog::OnRemoveGearBtnClick))
        .Pos(-330, -50).Size(220, 90);
    DialogLayout::CaptionButton(buttons, "resetBtn", UiBuilder::BUTTON_RED, "hero_detail_reset", Call(dialog, &HeroDetailDialog::OnResetClick))
        .Pos(330, 0).Size(220, 110);
    UiBuilder upgrade = buttons.Child("upgradeBtn").Pos(20, 20).Size(340, 130).Sliced(UiBuilder::BUTTON_GREEN).Out(dialog->btnBg);
    // Upgrading is bound to this component's own event, not to the builder's Button, so
    // OnUpgradeClick runs each time onLongPress is raised. When and how often that happens is
    // decided in LongPressButton.
    auto* longPress = upgrade.Object().AddComponent<LongPressButton>();
    longPress->onLongPress.AddListener(Call(dialog, &HeroDetailDialog::OnUpgradeClick));
    dialog->upgradeBtn = engine::Ref<LongPressButton>(longPress);
    upgrade.Child("caption").Stretch(8).Label("hero_detail_upgrade", 44, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    UiBuilder bar = buttons.Child("upgradeCostBar").Pos(20, -75).Size(340, 50).HorizontalLayout(8);
    auto* costBar = bar.Object().AddComponent<UpgradeCostBar>();
    // The bar is its own container: items placed in it become children of the node with the
    // horizontal layout, which sets them side by side with gaps of 8.
    costBar->container = engine::Ref<engine::Transform>(&bar.Object().GetTransform());
    costBar->costItemPrefab = HeroDialogTemplates::COST_ITEM_PATH;
    dialog->upgradeCostBar = engine::Ref<UpgradeCostBar>(costBar);

    // Reveal mode.
    frame.Child("newHero").Pos(0, 560).Size(520, 110).Sliced(UiBuilder::BUTTON_YELLOW).Active(false).Out(dialog->newHero)
        .Children([](UiBuilder& b) { b.Child("label").Stretch().Label("hero_detail_new_hero", 48, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    // Inactive and with group alpha 0, so making it visible takes two steps: activating it and
    // raising the alpha.
    UiBuilder confirm = frame.Child("newHeroConfirmButton").Bottom(60).Size(360, 120).Group(0.f).Active(false).Out(dialog->newHeroConfirmButton);
    DialogLayout::CaptionButton(confirm, "confirmBtn", UiBuilder::BUTTON_GREEN, "common_ok", [ref = engine::Ref<HeroDetailDialog>(dialog)] {
        if (ref) ref->Close();
    }).Size(360, 120);

    // The soldier tip, drawn last.
    UiBuilder tips = frame.Child("heroDetailTips").Stretch().Group(0.f).Active(false);
    auto* tip = tips.Object().AddComponent<HeroDetailTips>();
    // Fetches the CanvasGroup that the Group call above put on this node; without that call there
    // would be none to find.
    tip->canvasGroup = engine::Ref<engine::CanvasGroup>(tips.Get<engine::CanvasGroup>());
    tips.Out(tip->container);
    UiBuilder body = tips.Child("content").Size(560, 110).Sliced(UiBuilder::PANEL).Out(tip->content);
    body.Child("tipContextTxt").Stretch(12).Text("", 28).Out(tip->tipContextTxt);
    // A sibling of the content panel, not its child, so the two can be placed independently.
    tips.Child("arrow").Size(30, 30).Image(UiBuilder::PANEL).Out(tip->arrow);
    // The tip layer stretches over the whole frame and lies above it. If the group blocked
    // raycasts, a visible tip would swallow clicks meant for the buttons beneath.
    if (auto* group = tips.Get<engine::CanvasGroup>()) {
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    dialog->heroDetailTips = engine::Ref<HeroDetailTips>(tip);
}

// One price: an icon and an amount. The icon ends at 46, the text runs from 54 to 314, inside the
// 320 width. The layout size repeats the rect size so that the cost bar's horizontal layout
// reserves that much room.
void BuildCostItem(engine::SceneObject& root) {
    UiBuilder node(root);
    node.Size(320, 50).LayoutSize(320, 50);
    auto* item = root.AddComponent<UpgradeCostItem>();
    node.Child("costIcon").Left(0).Size(46, 46).Image().Out(item->costIcon);
    node.Child("costTxt").Left(54).Size(260, 46).Text("", 30, engine::TextAnchor::MiddleLeft, UiBuilder::WHITE).Out(item->costTxt);
}

// [SECTION] Merge dialogs

constexpr glm::vec2 MERGE_CELL{180.f, 220.f};

// A card in the merge grid. The root's image doubles as the frame the cell keeps a reference to,
// and the whole card is the button. The lock shade is created last so that it darkens everything
// else on the card, and its alpha of 0.6 leaves the card recognisable.
void BuildMergeCell(engine::SceneObject& root) {
    UiBuilder node(root);
    node.Size(MERGE_CELL.x, MERGE_CELL.y).LayoutSize(MERGE_CELL.x, MERGE_CELL.y).Sliced(UiBuilder::PANEL_DARK);
    auto* cell = root.AddComponent<MergeCardCell>();
    node.Out(cell->bgFrame);
    const engine::Ref<MergeCardCell> ref(cell);
    node.Button([ref] {
        if (ref) ref->OnClickEvent();
    });
    node.Child("head").Top(10).Size(150, 150).Image().Out(cell->heroImg);
    node.Child("levelText").Bottom(8).Size(170, 44).Text("", 28, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(cell->levelText);
    node.Child("configureFlag").TopRight(6, 6).Size(44, 44).Image(UiBuilder::DIM, MARK_COLOUR).Active(false).Out(cell->configureFlag);
    node.Child("badge").Pos(-70, 95).Size(36, 36).Image(UiBuilder::DIM, {0.9f, 0.2f, 0.2f, 1.f}).Active(false).Out(cell->badge);
    UiBuilder locked = node.Child("Locked").Stretch().Image(UiBuilder::DIM, LOCK_COLOUR).Active(false).Out(cell->Locked);
    // The shade covers the card's button. With its raycast target off, a click on a locked card
    // still reaches OnClickEvent, so the cell and not the shade decides what happens.
    if (auto* image = locked.Get<engine::Image>()) image->SetRaycastTarget(false);
}

void BuildMerge(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<MergeCardDialog>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1400.f}, "merge_card_title");
    DialogLayout::CloseCross(frame, *dialog);
    UiBuilder slots = frame.Child("materialList").Top(140).Size(900, 240);
    for (int i = 0; i < MergeCardDialog::SLOTS; ++i) {
        // Slot i is centred at -280 + 280 * i, so 0, 1 and 2 give -280, 0 and 280. The row is
        // symmetrical for three slots; another SLOTS value needs another start.
        UiBuilder back = slots.Child("slot" + std::to_string(i)).Pos(-280.f + 280.f * i, 0).Size(220, 220).Sliced(UiBuilder::PANEL_DARK);
        // The dark back stays visible when the slot is empty; just the card on it is switched off.
        UiBuilder node = back.Child("card").Size(180, 180).Image().Active(false);
        auto* item = node.Object().AddComponent<MergeCardItem>();
        node.Out(item->heroImg);
        dialog->materialList[i] = engine::Ref<MergeCardItem>(item);
    }
    // The shared card grid in a masked view: its content holds one grid of four columns that grows with
    // the rows; the list recycles the cards while it scrolls.
    UiBuilder view = frame.Child("heroCardView").Pos(0, -120).Size(900, 860).Image({}, {0.f, 0.f, 0.f, 0.08f});
    view.Object().AddComponent<engine::Mask>();
    auto* scroll = view.Object().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    UiBuilder content = view.Child("Content").Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 1.f}).Pos(0, 0).Size(0, 0);
    content.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // Four columns of 180 with gaps of 24 need 792 of the 900 width. Nine cards make three rows, 3
    // * 220 + 2 * 24 = 708 high, and the grid's fitter gives it that height. The top pivot makes
    // it grow downwards.
    UiBuilder grid = content.Child("heroCardList").Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 1.f}).Pos(0, 0).Size(0, 0)
                         .Grid({MERGE_CELL.x, MERGE_CELL.y}, {24, 24}, HeroCardList::COLUMNS);
    grid.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&content.Rect());
    // Added after the grid because the list is given references to the grid's rect and layout, as
    // well as to the ScrollRect on this same view.
    auto* list = view.Object().AddComponent<HeroCardList>();
    // The container and the card cell are separate templates. Both take their size from
    // MERGE_CELL, as does the grid, so changing that constant resizes all three together.
    list->cellContainerPrefab = HeroDialogTemplates::MERGE_CONTAINER_PATH;
    list->cellPrefab = HeroDialogTemplates::MERGE_CELL_PATH;
    list->scrollRect = scroll;
    list->scrollContents.emplace_back(&grid.Rect());
    list->layout = engine::Ref<engine::GridLayoutGroup>(grid.Get<engine::GridLayoutGroup>());
    dialog->heroCardList = engine::Ref<HeroCardList>(list);
    DialogLayout::CaptionButton(frame, "mergeButton", UiBuilder::BUTTON_GREEN, "merge_card_merge", Call(dialog, &MergeCardDialog::OnMergeClick))
        .Bottom(40).Size(340, 110).Out(dialog->mergeButton);
}

// Fills the fields of a card component the caller has already added to the parent. Creation order
// is drawing order: the frame, the background inset by 12 so that the frame shows around it, the
// hero, then flags and texts. The name spans 76 to 136 from the bottom, inside its backing at 70
// to 140, and comes after it so as not to be hidden.
void BuildCardInfo(UiBuilder& parent, CardInfo& card) {
    parent.Child("bgFrameImage").Stretch().Image().Out(card.bgFrameImage);
    parent.Child("bgImage").Stretch(12).Image().Out(card.bgImage);
    parent.Child("heroImage").Top(40).Size(260, 260).Image().Out(card.heroImage);
    parent.Child("Icon").TopRight(10, 10).Size(60, 60).Image().Out(card.Icon);
    parent.Child("qualityFlag").Pos(-110, 160).Size(60, 60).Image().Out(card.qualityFlag);
    parent.Child("nameBg").Bottom(70).Size(300, 70).Image().Out(card.nameBg);
    parent.Child("name").Bottom(76).Size(300, 60).Text("", 36, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(card.name);
    parent.Child("qualityText").Bottom(20).Size(300, 44).Text("", 28, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(card.qualityText);
}

void BuildMergeSuccess(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<MergeCardSuccessDialog>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {900.f, 1000.f}, "merge_card_success_title");
    DialogLayout::CloseCross(frame, *dialog);
    UiBuilder cardNode = frame.Child("cardInfo").Pos(0, 160).Size(340, 440);
    auto* card = cardNode.Object().AddComponent<CardInfo>();
    BuildCardInfo(cardNode, *card);
    dialog->cardInfo = engine::Ref<CardInfo>(card);
    UiBuilder stats = frame.Child("stats").Pos(0, -250).Size(760, 240);
    // Each entry pairs a stat's two text fields. The plus sign built between them makes the
    // right-hand text read as an increase, although its fields are called newHp, newDef and
    // newAtk, so a total written there would be misread.
    const struct {
        const char* name;
        float y;
        engine::Ref<engine::Text>* old;
        engine::Ref<engine::Text>* gain;
    } rows[] = {{"hp", 80, &dialog->oldHp, &dialog->newHp}, {"def", 0, &dialog->oldDef, &dialog->newDef}, {"atk", -80, &dialog->oldAtk, &dialog->newAtk}};
    for (const auto& row : rows) {
        UiBuilder line = stats.Child(row.name).Pos(0, row.y).Size(760, 70);
        line.Child("old").Left(20).Size(420, 64).Text("", BODY, engine::TextAnchor::MiddleLeft).Out(*row.old);
        line.Child("plus").Pos(150, 0).Size(60, 64).Text("+", BODY, engine::TextAnchor::MiddleCenter, MARK_COLOUR);
        line.Child("gain").Right(20).Size(220, 64).Text("", BODY, engine::TextAnchor::MiddleRight, MARK_COLOUR).Out(*row.gain);
    }
}

// [SECTION] The level-up popup and its row, kept across scenes as the pools' templates

void BuildUpgradeContent(engine::SceneObject& root) {
    UiBuilder canvas = UiBuilder::CanvasRoot(root, 50);
    UiBuilder panel = canvas.Child("content").Size(600, 300).VerticalLayout(6);
    // The component goes on the root, but the rectangle it keeps is that of the panel with the
    // vertical layout.
    auto* content = root.AddComponent<UpgradeContent>();
    panel.Out(content->rectTransform);
    // The group on the root ignores raycasts, so the popup lets clicks through to whatever lies
    // under it.
    if (auto* group = root.AddComponent<engine::CanvasGroup>()) {
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
}

// One line of the popup. Text, outline and CanvasGroup share the root, so fading the group fades
// the entire line. Group has to be called before Get looks for the CanvasGroup.
void BuildUpgradeContentCell(engine::SceneObject& root) {
    UiBuilder node(root);
    node.Size(600, 60).LayoutSize(600, 60).Group(1.f);
    auto* cell = root.AddComponent<UpgradeContentCell>();
    cell->canvasGroup = engine::Ref<engine::CanvasGroup>(node.Get<engine::CanvasGroup>());
    node.Text("", 44, engine::TextAnchor::MiddleCenter, {0.4f, 1.f, 0.4f, 1.f}).Out(cell->contextTxt);
    cell->ex = engine::Ref<engine::Outline>(root.AddComponent<engine::Outline>());
}

// An inactive template object kept across scene loads.
template <class T>
T* KeptTemplate(const char* name, void (*build)(engine::SceneObject&)) {
    // The object is switched off before build adds the components, so it isn't active while it is
    // put together. It has to outlive scene changes because the asset and the pools go on using
    // it. T must be a type that build adds to the root, or GetComponent has nothing to return.
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    object->SetDontDestroyOnLoad(true);
    build(*object);
    return object->GetComponent<T>();
}

void RegisterPopupAsset() {
    // The templates are created inside the factory, so they come into being with the asset, and
    // each run of the factory makes a new pair.
    engine::SettingsAssets::Register(ObjectsAssetLoader::AssetPath(), [] {
        auto asset = std::make_unique<ObjectsAssetLoader>();
        // The asset holds both templates as plain Component refs; the registrar below casts them
        // back to their own types.
        asset->upgradeContentPrefab = engine::Ref<engine::Component>(KeptTemplate<UpgradeContent>("UpgradeContent", BuildUpgradeContent));
        asset->upgradeContentCellPrefab =
            engine::Ref<engine::Component>(KeptTemplate<UpgradeContentCell>("UpgradeContentCell", BuildUpgradeContentCell));
        return asset;
    });
    // The registrars outlive the process resets: one is enough for every boot.
    static bool registrarAdded = false;
    // The flag lasts as long as the process, while the factory above is registered again on each
    // call. Without this check a second call would add the registrar again and the templates would
    // be handed to the pools twice.
    if (registrarAdded) return;
    registrarAdded = true;
    // The lambda captures nothing and reads the templates from the loader it is given, so the
    // single registrar also serves an asset created in a later boot.
    ObjectsAssetLoader::AddTemplateRegistrar([](ObjectsAssetLoader& loader) {
        Ostrel::SimpleObjectPool<UpgradeContent>::AddObjectPrefab(engine::RefCast<UpgradeContent>(loader.upgradeContentPrefab).Get());
        Ostrel::SimpleObjectPool<UpgradeContentCell>::AddObjectPrefab(
            engine::RefCast<UpgradeContentCell>(loader.upgradeContentCellPrefab).Get());
    });
}

}  // namespace

// The cost item, cell and container paths are also written into prefab fields by the builders
// above, so they have to be registered along with the dialogs that use them. The popup is set up
// separately because it goes through the settings asset and not the template registry.
void HeroDialogTemplates::Register() {
    engine::TemplateRegistry::Register(DETAIL_PATH, BuildDetail);
    engine::TemplateRegistry::Register(COST_ITEM_PATH, BuildCostItem);
    engine::TemplateRegistry::Register(MERGE_PATH, BuildMerge);
    engine::TemplateRegistry::Register(MERGE_CELL_PATH, BuildMergeCell);
    // The container has no visuals of its own: it is a rect the size of one card plus its
    // component. The size goes through Ensure because it needs a RectTransform on the root.
    engine::TemplateRegistry::Register(MERGE_CONTAINER_PATH, [](engine::SceneObject& root) {
        engine::RectTransform::Ensure(&root)->SetSizeDelta(MERGE_CELL);
        root.AddComponent<HeroCardContainer>();
    });
    engine::TemplateRegistry::Register(MERGE_SUCCESS_PATH, BuildMergeSuccess);
    RegisterPopupAsset();
}
