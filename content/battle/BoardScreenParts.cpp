/*
 * Builds the formation screen laid over the battle field and registers the templates of its hero
 * cards and of the drag guide. Build puts GameController and TouchOperationDirector on the part
 * itself and the screen on one canvas child, the hud, which also carries BattleHeroSelection and
 * HeroOperationEntry. Button handlers hold a Ref and test it at press time, so a press whose
 * target is gone does nothing. Two small components on the hud tie its canvas to the UI camera and
 * hide the screen once the battle starts.
 */
#include "content/battle/BoardScreenParts.h"

#include <string>

#include "battle/entries/HeroOperationEntry.h"
#include "battle/entries/RecruitEntry.h"
#include "battle/manager/BattleManager.h"
#include "battle/scene/GameController.h"
#include "battle/selection/AscensionEntryButton.h"
#include "battle/selection/BattleConfigGuideDialog.h"
#include "battle/scene/TouchOperationDirector.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/selection/BattleHeroSelectionItem.h"
#include "battle/selection/FactionFilterButton.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/UiSeams.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderPressSource.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/cards/HeroCardContainer.h"
#include "ui/UiBuilder.h"
#include "ui/anim/FadeAndScanAnimation.h"
#include "ui/buttons/LongPressButton.h"
#include "ui/dialog/DialogUtil.h"

namespace {

// The formation screen leaves when the battle starts: the hero list and the pop-up would cover the
// field and take presses meant for the fight. The scene is built a child per frame, so a battle that
// starts itself (the first level) may have started before this part exists: then it hides at once.
class FormationHudHider : public engine::Component {
public:
    // Listens first and then looks at the status, so a start is caught whether it is past or still
    // to come. Any status but Ready counts as started; without a manager the event alone decides.
    void Start() override {
        Reg::EventDispatcher.AddEventListener(AppEventType::START_BATTLE, EventListener::Bind(this, &FormationHudHider::Hide), 0);
        const BattleManager* manager = BattleManager::CachedInstance();
        if (manager != nullptr && manager->Status() != GameStatus::Ready) HideAll();
    }
    // The listener is not stored, so it is bound again from the same object and method as in
    // Start. The two must stay alike, or the dispatcher would keep a listener to a destroyed
    // component.
    void OnDestroy() override {
        Reg::EventDispatcher.RemoveEventListener(AppEventType::START_BATTLE, EventListener::Bind(this, &FormationHudHider::Hide));
    }
    void Hide(AppEvent& /*e*/) { HideAll(); }

private:
    // Switches off the hud's direct children and not the hud itself, so the components on it stay
    // active. The pop-up is closed through its entry before its panel goes off with the rest.
    void HideAll() {
        if (HeroOperationEntry* entry = GetComponent<HeroOperationEntry>()) entry->HideView();
        for (int i = 0; i < GetSceneObject()->ChildCount(); ++i) GetSceneObject()->GetChild(i)->SetActive(false);
    }
};

// The formation screen draws through the scene's UI camera, as the dialogs do, so that every dialog
// (on the layer "UI") lies over it and takes the presses there; an overlay canvas would cover them. The
// camera may come with a later child of the scene: it is looked for until found.
class FormationHudCamera : public engine::Component {
public:
    // Stops at the first check once the canvas has a camera. Until one is found the canvas keeps
    // the mode CanvasRoot gave it, as the mode changes only together with the camera.
    void Update() override {
        auto* canvas = GetComponent<engine::Canvas>();
        if (canvas == nullptr || canvas->WorldCamera() != nullptr) return;
        engine::Camera* camera = engine::Services::Get<IUiCamera>().UiCamera();
        if (camera == nullptr) return;
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    }
};

// Leaves the card view 560 - 110 - 20 = 430 units, enough for two rows of cards: 2 * 200 + 16 =
// 416.
constexpr float LIST_HEIGHT = 560.f;
constexpr const char* RECRUIT_TITLE_KEY = "tavern_recruit";
constexpr const char* COIN_ICON = "Sprites/SharedSprites/Coins";
constexpr glm::vec2 CARD{180.f, 200.f};
constexpr float CARD_SPACING = 16.f;
// There is one gap fewer than columns; five columns, for example, would take 5 * 180 + 4 * 16 =
// 964.
constexpr float GRID_WIDTH = BattleHeroCardList::COLUMNS * CARD.x + (BattleHeroCardList::COLUMNS - 1) * CARD_SPACING;
constexpr const char* SLOT_TEMPLATE = "Prefabs/Battle/HeroSelectionSlot";
constexpr const char* CARD_TEMPLATE = "Prefabs/Battle/HeroSelectionItem";
constexpr glm::vec4 PANEL_TINT{0.12f, 0.10f, 0.16f, 0.85f};
constexpr glm::vec4 FLAG_COLOR{0.45f, 1.f, 0.5f, 1.f};  // the star tinted green: in the line-up

// The "all" row has to carry some faction too, so isAll is what tells it from "human", which has
// the same faction value.
struct FilterDef {
    const char* name;
    const char* key;
    Faction faction;
    bool isAll;
};
// Each row becomes one button, in this order. The five take 5 * 190 + 4 * 12 = 998 units of the
// strip; a sixth would raise that to 1200.
constexpr FilterDef FILTERS[] = {
    {"all", "board_faction_all", Faction::Human, true},
    {"human", "board_faction_human", Faction::Human, false},
    {"orc", "board_faction_orc", Faction::Orc, false},
    {"elves", "board_faction_elves", Faction::Elves, false},
    {"undead", "board_faction_undead", Faction::Undead, false},
};

// A child that only shows: presses go to the card under it.
UiBuilder& Passive(UiBuilder& node) {
    // Acts only on an Image or Text already on the node, so it comes after the call that adds one.
    // It returns its argument so that Out can follow; for a temporary node that reference is good
    // only within the statement.
    if (auto* image = node.Get<engine::Image>()) image->SetRaycastTarget(false);
    if (auto* text = node.Get<engine::Text>()) text->SetRaycastTarget(false);
    return node;
}

// "Prefabs/Battle/HeroSelectionItem": the card background (the press), the head, the quality frame,
// the faction icon, the name plate with the level, the line-up flag and the lock.
void BuildCard(engine::SceneObject& root) {
    UiBuilder card(root);
    card.Size(CARD.x, CARD.y).Sliced(UiBuilder::PANEL_DARK);
    auto* item = root.AddComponent<BattleHeroSelectionItem>();
    card.Out(item->bgImage);
    const engine::Ref<BattleHeroSelectionItem> self(item);
    card.Button([self] {
        if (BattleHeroSelectionItem* live = self.Get()) live->OnClickEvent();
    });
    // Later children draw over earlier ones: the frame over the head, then the faction icon and
    // the name plate over the frame.
    card.Children([&](UiBuilder& c) {
        Passive(c.Child("heroImg").Top(12).Size(140, 130).Image()).Out(item->heroImg);
        Passive(c.Child("bgFrame").Stretch().Sliced({})).Out(item->bgFrame);
        // The centre is at (-90 + 26, 100 - 26) = (-64, 74), which leaves 6 units between the 40
        // wide icon and the card's left and top edges.
        Passive(c.Child("factionImg").Pos(-CARD.x / 2 + 26, CARD.y / 2 - 26).Size(40, 40).Image()).Out(item->factionImg);
        UiBuilder plate = c.Child("nameBg").Bottom(6).Size(168, 50).Sliced({});
        Passive(plate).Out(item->nameBg);
        Passive(plate.Child("levelText").Stretch().Text("", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)).Out(item->levelText);
        // Flag and lock start hidden, and the item keeps both in fields. The flag covers 4 to 48
        // from the top and the lock starts at 50, so they do not overlap when both show.
        Passive(c.Child("configureFlag").TopRight(4, 4).Size(44, 44).Image("Sprites/UI/star", FLAG_COLOR)).Active(false).Out(item->configureFlag);
        Passive(c.Child("locked").TopRight(6, 50).Size(40, 40).Image(UiBuilder::DIM)).Active(false).Out(item->Locked);
    });
}

}  // namespace

// The order matters: the selection exists before the filters and the pop-up that point to it, and
// the pop-up's entry before the director gets it. The two controllers sit on the part, outside the
// hud whose children are hidden when the battle starts.
void BoardScreenParts::Build(engine::SceneObject& part) {
    auto* controller = part.AddComponent<GameController>();
    auto* director = part.AddComponent<TouchOperationDirector>();
    controller->touchOperationDirector = engine::Ref<TouchOperationDirector>(director);
    part.AddComponent<engine::ColliderPressSource>();

    engine::SceneObject* hud = engine::SceneObject::Create("FormationHud", &part);
    UiBuilder ui = UiBuilder::CanvasRoot(*hud, SORTING_ORDER);
    auto* selection = hud->AddComponent<BattleHeroSelection>();

    // [SECTION] Hero selection list
    ui.Child("heroList").Anchors({0.f, 0.f}, {1.f, 0.f}).Pivot({0.5f, 0.f}).Size(0, LIST_HEIGHT).Pos(0, 0)
        .Sliced(UiBuilder::PANEL_DARK, PANEL_TINT).Children([&](UiBuilder& list) {
            // Anchored to both sides, so a width of -40 leaves 20 units free on each. The strip
            // covers 10 to 100 from the panel's top, just above the cards, which begin at 110.
            list.Child("filters").Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 1.f}).Size(-40, 90).Pos(0, -10)
                .HorizontalLayout(12).Children([&](UiBuilder& row) {
                    for (const FilterDef& def : FILTERS) {
                        UiBuilder button = row.Child(def.name).Size(190, 80).Sliced(UiBuilder::BUTTON_BLUE).Button();
                        auto* filter = button.Object().AddComponent<FactionFilterButton>();
                        filter->battleHeroSelection = engine::Ref<BattleHeroSelection>(selection);
                        filter->faction = def.faction;
                        filter->isAll = def.isAll;
                        button.Children([&](UiBuilder& b) {
                            // Reaches 4 units beyond the button on each side and lies over its
                            // blue sprite; only the "all" button starts with it shown.
                            b.Child("bg").Stretch(-4).Sliced(UiBuilder::BUTTON_YELLOW).Active(def.isAll).Out(filter->bg);
                            b.Child("label").Stretch().Label(def.key, 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
                        });
                    }
                });
            // A scroll view of two rows; the grid's content grows with the cards.
            UiBuilder cards = list.Child("cards").Anchors({0.f, 0.f}, {1.f, 1.f}).Pivot({0.5f, 1.f});
            cards.Rect().SetOffsetMin({20.f, 20.f});
            cards.Rect().SetOffsetMax({-20.f, -110.f});
            cards.LayoutSize(0, 460);
            cards.Object().AddComponent<engine::Mask>();
            auto* scroll = cards.Object().AddComponent<engine::ScrollRect>();
            scroll->SetHorizontal(false);
            scroll->SetViewport(&cards.Rect());
            // The width is fixed and the height comes from the grid through the fitter. The pivot
            // at the top makes new rows extend downwards, past the masked view, where scrolling
            // reaches them.
            UiBuilder content = cards.Child("Content").Anchors({0.5f, 1.f}, {0.5f, 1.f}).Pivot({0.5f, 1.f})
                                    .Size(GRID_WIDTH, 0).Pos(0, 0).Grid(CARD, {CARD_SPACING, CARD_SPACING}, BattleHeroCardList::COLUMNS);
            content.Get<engine::GridLayoutGroup>()->SetChildAlignment(engine::TextAnchor::UpperLeft);  // rows fill from the left
            content.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
            scroll->SetContent(&content.Rect());
            auto* grid = cards.Object().AddComponent<BattleHeroCardList>();
            // Both are registry paths, so RegisterDialogs must have run before the list makes its
            // first cell.
            grid->cellContainerPrefab = SLOT_TEMPLATE;
            grid->cellPrefab = CARD_TEMPLATE;
            grid->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
            grid->scrollContents.emplace_back(&content.Rect());
            grid->layout = engine::Ref<engine::GridLayoutGroup>(content.Get<engine::GridLayoutGroup>());
            selection->collectedHeroList = engine::Ref<BattleHeroCardList>(grid);
            selection->listLayoutElement = engine::Ref<engine::LayoutElement>(cards.Get<engine::LayoutElement>());
        });

    // [SECTION] Ascension entry, in the empty field above the enemy board
    const engine::Ref<GameController> owner(controller);
    UiBuilder ascension = ui.Child("ascensionEntry").TopRight(24, 140).Size(240, 110).Sliced(UiBuilder::BUTTON_YELLOW).Button([owner] {
                                  if (GameController* live = owner.Get()) live->OnAscensionClick();
                              });
    auto* entryButton = ascension.Object().AddComponent<AscensionEntryButton>();
    entryButton->root = engine::Ref<engine::RectTransform>(&ascension.Rect());
    ascension.Children([&](UiBuilder& b) {
        b.Child("title").Stretch().Group().Label("board_ascension", 34, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
            .Out(entryButton->titleCanvasGroup);
    });

    // [SECTION] Recruit entry, under the ascension entry
    // Built inactive: its first enable (the price, or its title, and the pop-in) needs its fields set.
    UiBuilder recruit = ui.Child("recruitEntry").Active(false).TopRight(24, 270).Size(240, 110).Sliced(UiBuilder::BUTTON_GREEN)
                            .Button([owner] {
                                if (GameController* live = owner.Get()) live->OnRecruitClick();
                            });
    auto* recruitEntry = recruit.Object().AddComponent<RecruitEntry>();
    recruitEntry->root = engine::Ref<engine::RectTransform>(&recruit.Rect());
    recruit.Children([&](UiBuilder& b) {
        // Each Out picks the component that its field's type asks for, so the one title node gives
        // both its canvas group and its text.
        b.Child("title").Stretch().Group().Label(RECRUIT_TITLE_KEY, 34, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
            .Out(recruitEntry->titleCanvasGroup).Out(recruitEntry->titleText);
        b.Child("cost").Stretch().Out(recruitEntry->costObject).Children([&](UiBuilder& cost) {
            cost.Child("coin").Left(20).Size(64, 64).Image(COIN_ICON);
            cost.Child("price").Right(12).Size(140, 80).Text("", 36, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE)
                .Out(recruitEntry->costNumText);
        });
    });
    recruit.Object().SetActive(true);

    // [SECTION] Quick-entry pop-up
    auto* entry = hud->AddComponent<HeroOperationEntry>();
    entry->operationCanvas = engine::Ref<engine::Canvas>(hud->GetComponent<engine::Canvas>());
    entry->battleHeroSelection = engine::Ref<BattleHeroSelection>(selection);
    const engine::Ref<HeroOperationEntry> self(entry);
    // Upgrade and recall take 16 + 240 and 130 + 16 of the 420 units, which leaves 18 between
    // them.
    ui.Child("heroOperation").Size(420, 150).Out(entry->rectTransform).Children([&](UiBuilder& panel) {
        panel.Child("bg").Stretch().Sliced(UiBuilder::PANEL).Out(entry->bgRect);
        UiBuilder upgrade = panel.Child("upgradeBtn").Left(16).Size(240, 118).Sliced(UiBuilder::BUTTON_GREEN);
        auto* press = upgrade.Object().AddComponent<LongPressButton>();
        press->onLongPress.AddListener([self] {
            if (HeroOperationEntry* live = self.Get()) live->OnUpgradeHero();
        });
        press->onPreheat.AddListener([self] {
            if (HeroOperationEntry* live = self.Get()) live->PauseButtonAnimation();
        });
        entry->upgradeButton = engine::Ref<LongPressButton>(press);
        auto* pulse = upgrade.Object().AddComponent<FadeAndScanAnimation>();
        // Keeps the pulse from starting by itself; the entry holds the reference to it.
        pulse->playOnAwake = false;
        pulse->selfRectTransform = engine::Ref<engine::RectTransform>(&upgrade.Rect());
        entry->fadeAndScanAnimation = engine::Ref<FadeAndScanAnimation>(pulse);
        upgrade.Children([&](UiBuilder& b) {
            b.Child("title").Top(8).Size(220, 50).Label("board_upgrade", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
            b.Child("cost").Bottom(8).Size(220, 50).Text("", 32, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(entry->upgradeCostText);
        });
        panel.Child("recallBtn").Right(16).Size(130, 118).Sliced(UiBuilder::BUTTON_RED).Button([self] {
            if (HeroOperationEntry* live = self.Get()) live->OnRecallHero();
        }).Children([](UiBuilder& b) {
            b.Child("label").Stretch().Label("board_recall", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        });
    });
    // Comes after the panel is built, because Out fills rectTransform above. The entry itself is
    // on the hud, so it stays active while its panel is hidden.
    entry->rectTransform->GetSceneObject()->SetActive(false);
    director->operationEntry = engine::Ref<HeroOperationEntry>(entry);
    hud->AddComponent<FormationHudHider>();
    // Tries at once, so a UI camera that exists already is used from the start; if there is none
    // yet, the regular Update goes on looking.
    hud->AddComponent<FormationHudCamera>()->Update();
}

void BoardScreenParts::RegisterDialogs() {
    engine::TemplateRegistry::Register(SLOT_TEMPLATE, [](engine::SceneObject& root) {
        engine::RectTransform::Ensure(&root)->SetSizeDelta(CARD);
        root.AddComponent<HeroCardContainer>();
    });
    engine::TemplateRegistry::Register(CARD_TEMPLATE, BuildCard);
    // The path is put together from DialogUtil's folder and the dialog's own name, so a changed
    // NAME moves the template with it.
    engine::TemplateRegistry::Register(std::string(DialogUtil::FOLDER) + BattleConfigGuideDialog::NAME, [](engine::SceneObject& root) {
        auto* dialog = root.AddComponent<BattleConfigGuideDialog>();
        UiBuilder ui = UiBuilder::CanvasRoot(root);
        // No dim: the background only takes the press that lets the board have the drag.
        ui.Child("background").Stretch().Dim(0.f).Out(dialog->background);
        ui.Child("frameImage").Stretch().Out(dialog->frameImage).Children([&](UiBuilder& frame) {
            frame.Child("hint").Top(260).Size(900, 90).Label("board_drag_hint", 44, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
            frame.Child("hand").Size(96, 144).Image("Sprites/UI/guide_hand").Out(dialog->hand);
        });
    });
}
