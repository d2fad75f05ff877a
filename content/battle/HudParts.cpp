/*
 * Builds the battle HUD as a tree of UI objects and fills the GameHUD fields that point into it,
 * with button presses passed on to GameHUD and ControlStrip handlers. The last section of Build
 * looks up components under the same parent once, so those parts have to exist before it runs; a
 * part that is not found leaves its link unset. The pause dialog and the hero card are separate
 * functions, registered by name, and each fills a root object handed to it.
 */
#include "content/battle/HudParts.h"

#include <string>

#include "battle/selection/AscensionEntryButton.h"
#include "battle/entries/RecruitEntry.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/skillbar/BattleSkillSelection.h"
#include "content/dialogs/DialogLayout.h"
#include "content/dialogs/DialogTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "skills/hud/BattleHeroCard.h"
#include "skills/hud/ControlStrip.h"
#include "skills/hud/GameHUD.h"
#include "skills/hud/GamePauseDialog.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/DialogUtil.h"

namespace {

constexpr const char* PAUSE_ICON = "Sprites/UI/hud_pause";
constexpr const char* SWITCH_ON = "Sprites/UI/hud_switch_on";
constexpr const char* SWITCH_OFF = "Sprites/UI/hud_switch_off";
constexpr const char* BAR_BG = "Sprites/UI/bar_bg";
constexpr const char* HP_FILL = "Sprites/UI/bar_fill_green";
constexpr const char* ENERGY_FILL = "Sprites/UI/bar_fill_yellow";
constexpr float TOP_ROW_Y = 140.f;  // under the currency counters
constexpr float BATTLE_BUTTON_Y = 250.f;
constexpr const char* HERO_LIST = "heroList";  // the formation screen's list (BoardScreenParts)
// Also fixes the strip's width in Build, which is computed for two switches of this size.
constexpr glm::vec2 SWITCH{150.f, 100.f};
// The card's rows are laid out by hand against these numbers, so a new height means moving the
// portrait, the name and both bars.
constexpr glm::vec2 CARD{170.f, 230.f};

// The scene's own parts built before the HUD: the hero list, the entries and the skill bar.
template <class T>
T* Sibling(engine::SceneObject& part) {
    // Searches the parent's subtree, which also contains this part. Gives null without a parent or
    // a match, so callers test the result before linking.
    engine::SceneObject* root = part.Parent();
    return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
}

// A switch of the strip: the lit face, the unlit cover over it, the caption on top.
UiBuilder Switch(UiBuilder& strip, const char* name, const char* captionKey, engine::Ref<engine::SceneObject>& on,
                 engine::Ref<engine::SceneObject>& off, std::function<void()> onClick) {
    // The almost clear image (alpha 0.01) gives the button a full-size area to press while the two
    // faces supply the look. The references on and off belong to the caller's component and are
    // filled here, so it can later show or hide each face.
    UiBuilder button = strip.Child(name).Size(SWITCH.x, SWITCH.y).LayoutSize(SWITCH.x, SWITCH.y).Image(UiBuilder::DIM, {0, 0, 0, 0.01f})
                           .Button(std::move(onClick));
    button.Children([&](UiBuilder& b) {
        UiBuilder lit = b.Child("on").Stretch().Sliced(SWITCH_ON);
        // Both faces and the caption ignore raycasts; otherwise they would lie over the button's
        // own image and catch the press first.
        lit.Get<engine::Image>()->SetRaycastTarget(false);
        lit.Out(on);
        UiBuilder unlit = b.Child("off").Stretch().Sliced(SWITCH_OFF);
        unlit.Get<engine::Image>()->SetRaycastTarget(false);
        unlit.Out(off);
        UiBuilder caption = b.Child("label").Stretch().Label(captionKey, 36, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE);
        caption.Get<engine::Text>()->SetRaycastTarget(false);
    });
    return button;
}

// A bar of the card: the background with a fill stretched to the value.
engine::Slider* CardBar(UiBuilder& parent, const char* name, const char* fill, float bottom) {
    // 170 - 20 gives a bar 150 wide, 10 short of the card's edge on both sides when centred.
    UiBuilder bar = parent.Child(name).Bottom(bottom).Size(CARD.x - 20.f, 16.f).Sliced(BAR_BG);
    auto* slider = bar.Object().AddComponent<engine::Slider>();
    // Display only: the value is set from code and a press must not drag it.
    slider->SetInteractable(false);
    UiBuilder area = bar.Child("fill").Stretch().Sliced(fill);
    // Only the fill is switched off here; the background image of the bar is covered by the
    // raycast loop at the end of BuildCard.
    area.Get<engine::Image>()->SetRaycastTarget(false);
    slider->SetFillRect(&area.Rect());
    // Starts full, without raising a change event while the card is still being put together.
    slider->SetValueWithoutNotify(1.f);
    return slider;
}

// Fills a card root in three steps: the root's press area and its canvas group, the visuals under
// an inner child, then a sweep over the images. The sweep has to stay last, because it only
// reaches images that already exist.
void BuildCard(engine::SceneObject& root) {
    UiBuilder card(root);
    card.Size(CARD.x, CARD.y).Image(UiBuilder::DIM, {0, 0, 0, 0.01f});
    auto* view = root.AddComponent<BattleHeroCard>();
    view->clickCanvas = engine::Ref<engine::CanvasGroup>(card.Group().Get<engine::CanvasGroup>());
    // The card starts deaf to presses; whoever wants it clickable has to turn both flags on
    // through clickCanvas.
    view->clickCanvas->SetBlocksRaycasts(false);
    view->clickCanvas->SetInteractable(false);
    card.Children([&](UiBuilder& c) {
        // This inner child, not the template's own object, is what the view calls root. Hiding it
        // removes the visuals and leaves the BattleHeroCard component's object active.
        UiBuilder body = c.Child("root").Stretch();
        body.Out(view->root);
        body.Children([&](UiBuilder& b) {
            b.Child("containerBg").Stretch(-6).Sliced(UiBuilder::PANEL_DARK).Out(view->containerBg);
            b.Child("bgImage").Stretch().Sliced(UiBuilder::PANEL).Out(view->bgImage);
            // Rows measured from the card's bottom edge: energy bar 6 to 22, HP bar 24 to 40, name
            // 44 to 80. The portrait starts 10 below the top and is 140 high, so in a card of 230
            // it covers 80 to 220 and just meets the name.
            b.Child("hero").Top(10).Size(CARD.x - 24.f, 140).Image().Out(view->hero);
            b.Child("bgFrame").Stretch().Sliced(UiBuilder::PANEL_DARK, {1, 1, 1, 0.4f}).Out(view->bgFrame);
            b.Child("name").Bottom(44).Size(CARD.x - 10.f, 36).Text("", 24, engine::TextAnchor::MiddleCenter, UiBuilder::INK)
                .Out(view->name);
            view->hpSlider = engine::Ref<engine::Slider>(CardBar(b, "hpSlider", HP_FILL, 24));
            view->energySlider = engine::Ref<engine::Slider>(CardBar(b, "energySlider", ENERGY_FILL, 6));
            // Hidden at build time, like dieShadow below; both are reached later through the
            // view's fields.
            b.Child("skillReadyFlag").TopRight(6, 6).Size(40, 40).Image("Sprites/UI/star").Active(false).Out(view->skillReadyFlag);
            UiBuilder fx = b.Child("skillClickPar").Stretch();
            view->skillClickPar = engine::Ref<engine::ParticleSystem>(fx.Object().AddComponent<engine::ParticleSystem>());
            // Added last so that the shade lies over the portrait, the name and the bars.
            b.Child("dieShadow").Stretch().Image(UiBuilder::DIM, {0, 0, 0, 0.6f}).Active(false).Out(view->dieShadow);
        });
    });
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true)) {
        // The root's image is the exception: it remains the single raycast target of the card, so
        // a press lands on the root wherever it hits.
        if (image->GetSceneObject() != &root) image->SetRaycastTarget(false);
    }
}

void BuildPauseDialog(engine::SceneObject& root) {
    // The component comes first because the frame is built around it and the button callbacks need
    // a reference to it.
    auto* dialog = root.AddComponent<GamePauseDialog>();
    const engine::Ref<GamePauseDialog> d(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {800, 700}, DialogTemplates::TitleKey(GamePauseDialog::NAME));
    // The callback keeps a Ref and tests it, so a press that arrives after the dialog is gone does
    // nothing.
    UiBuilder home = DialogLayout::CaptionButton(frame, "homeBtn", UiBuilder::BUTTON_RED, "hud_home", [d] {
        if (d) d->OnHomeClick();
    });
    // Home sits at -20 and Resume at -170, one above the other with 150 between their positions.
    home.Pos(0, -20);
    home.Out(dialog->homeBtn);
    DialogLayout::CaptionButton(frame, "resumeBtn", UiBuilder::BUTTON_GREEN, "hud_resume", [d] {
        if (d) d->OnResumeClick();
    }).Pos(0, -170);
}

}  // namespace

// Order matters in two places: the GameHUD component is added before the tree so each Out call has
// a field to fill, and the holders' raycasts are switched off only after both holders exist.
void HudParts::Build(engine::SceneObject& part) {
    UiBuilder ui = UiBuilder::CanvasRoot(part, SORTING_ORDER);
    auto* hud = part.AddComponent<GameHUD>();
    // Button callbacks copy this Ref instead of the raw pointer, since they live in the buttons
    // and could be called when the HUD no longer exists.
    const engine::Ref<GameHUD> owner(hud);

    UiBuilder shade = ui.Child("fullShadow").Stretch().Image(UiBuilder::DIM, {0.f, 0.f, 0.f, SHADOW_ALPHA});
    // The shade covers the whole canvas, so as a raycast target it would take the touches meant
    // for the board below.
    shade.Get<engine::Image>()->SetRaycastTarget(false);
    shade.Out(hud->fullShadow);

    // The damage numbers' templates (common hit, skill hit); nothing shows them.
    ui.Child("reduceHpText").Size(200, 60).Text("", 40, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE).Active(false)
        .Out(hud->reduceHpText);
    ui.Child("skillReduceHpText").Size(200, 60).Text("", 48, engine::TextAnchor::MiddleCenter, {1.f, 0.85f, 0.2f, 1.f})
        .Active(false).Out(hud->skillReduceHpText);

    // [SECTION] Formation top: level label, return button
    ui.Child("prepareTopContent").Stretch().Out(hud->prepareTopContent).Children([&](UiBuilder& top) {
        top.Child("levelText").Top(TOP_ROW_Y).Size(300, 90).Text("", 60, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE)
            .Out(hud->levelText);
        // Anchor and pivot are both the top left corner and y grows upwards, so (24, -140) puts
        // the button's corner 24 in from the left and 140 down. At 100 high it ends at 240, just
        // before the battle button's offset of 250.
        top.Child("returnBtn").Anchors({0.f, 1.f}, {0.f, 1.f}).Pivot({0.f, 1.f}).Pos(24, -TOP_ROW_Y).Size(200, 100)
            .Sliced(UiBuilder::BUTTON_RED).Button([owner] {
                if (GameHUD* live = owner.Get()) live->OnReturnClick();
            })
            .Out(hud->returnBtn)
            .Children([](UiBuilder& b) { b.Child("label").Stretch().Label("hud_return", 36, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
        // Over the empty field beyond the enemy board: nothing of the board lies under it.
        top.Child("battleButton").Top(BATTLE_BUTTON_Y).Size(380, 120).Sliced(UiBuilder::BUTTON_GREEN).Button([owner] {
               if (GameHUD* live = owner.Get()) live->OnBattleClick();
           })
            .Out(hud->battleButton)
            .Children([](UiBuilder& b) { b.Child("label").Stretch().Label("hud_battle", 54, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    });

    // [SECTION] Battle top: pause, time left, control strip
    ui.Child("battleTopContent").Stretch().Active(false).Out(hud->battleTopContent).Children([&](UiBuilder& top) {
        // Takes the same corner as the return button; the two never compete as long as only one of
        // the two top holders is active.
        top.Child("pauseBtn").Anchors({0.f, 1.f}, {0.f, 1.f}).Pivot({0.f, 1.f}).Pos(24, -TOP_ROW_Y).Size(110, 110)
            .Image(PAUSE_ICON).Button([owner] {
                if (GameHUD* live = owner.Get()) live->OnPauseClick();
            })
            .Out(hud->pauseBtn);
        top.Child("timeText").Top(TOP_ROW_Y).Size(300, 90).Text("", 64, engine::TextAnchor::MiddleCenter, UiBuilder::WHITE)
            .Out(hud->timeText);
        // Two switches of 150 and one gap of 16 make 316. A third switch needs this width raised
        // too.
        UiBuilder strip = top.Child("controlStrip").TopRight(24, TOP_ROW_Y).Size(2 * SWITCH.x + 16, SWITCH.y).HorizontalLayout(16);
        auto* controls = strip.Object().AddComponent<ControlStrip>();
        const engine::Ref<ControlStrip> c(controls);
        // The strip's own fields are passed by reference, so Switch links the faces straight into
        // the ControlStrip.
        Switch(strip, "autoSkill", "hud_auto", controls->autoSkillOn, controls->autoSkillOff, [c] {
            if (ControlStrip* live = c.Get()) live->OnAutoSkillClickEvent();
        });
        Switch(strip, "speedUp", "hud_speed", controls->speedUpOn, controls->speedUpOff, [c] {
            if (ControlStrip* live = c.Get()) live->OnSpeedUpClickEvent();
        });
        hud->controlStrip = c;
    });

    // The stretched holders only place their children: presses go through them.
    for (engine::SceneObject* holder : {hud->prepareTopContent.Get(), hud->battleTopContent.Get()}) {
        // A holder may carry no image at all, hence the test.
        if (auto* image = holder->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    }

    // [SECTION] Links to the scene's other parts
    if (auto* selection = Sibling<BattleHeroSelection>(part)) {
        hud->battleHeroSelection = engine::Ref<BattleHeroSelection>(selection);
        // The formation's bottom area: the hero list.
        if (engine::Transform* list = selection->GetTransform().Find(HERO_LIST)) {
            // The list is found by its object name, so renaming it in BoardScreenParts without
            // changing HERO_LIST leaves bottomContainer unset, with no error here.
            hud->bottomContainer = engine::Ref<engine::SceneObject>(list->GetSceneObject());
        }
    }
    // The quick entries wait hidden until the HUD finds them unlocked.
    if (auto* recruit = Sibling<RecruitEntry>(part)) {
        // Both entries are stored as their common type QuickEntry, so the HUD can treat them
        // alike.
        hud->recruitEntry = engine::Ref<QuickEntry>(recruit);
        recruit->GetSceneObject()->SetActive(false);
    }
    if (auto* ascension = Sibling<AscensionEntryButton>(part)) {
        hud->ascensionEntry = engine::Ref<QuickEntry>(ascension);
        ascension->GetSceneObject()->SetActive(false);
    }
    if (auto* bar = Sibling<BattleSkillSelection>(part)) {
        // Two links to one object: the component for calls to the bar, the scene object for
        // showing and hiding it.
        hud->battleSkillSelection = engine::Ref<BattleSkillSelection>(bar);
        hud->cardsContainer = engine::Ref<engine::SceneObject>(bar->GetSceneObject());
        bar->GetSceneObject()->SetActive(false);  // the fight's bar shows with the battle layout
    }
}

void HudParts::RegisterTemplates() {
    // The key is the dialog folder plus NAME, and the same NAME selects the title in
    // BuildPauseDialog, so the two stay in step.
    engine::TemplateRegistry::Register(std::string(DialogUtil::FOLDER) + GamePauseDialog::NAME, BuildPauseDialog);
    engine::TemplateRegistry::Register(CARD_TEMPLATE, BuildCard);
}
