/*
 * Builds the treasure box dialog: two animator controllers in code, then the object tree whose
 * parts are stored in the dialog's fields. Several parts share one place as alternatives: the box
 * and the loading mark, the time card and video buttons, the price and the key, the open and claim
 * groups. The build sets a starting choice for most of them, and the dialog switches them later.
 * Clicks go to the dialog's methods, while the box's animation event reaches AnimEventHelper.
 */
#include "content/dialogs/HeroBoxDialogTemplate.h"

#include <memory>
#include <string>

#include "battle/anim/AnimEventHelper.h"
#include "content/dialogs/DialogLayout.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TemplateRegistry.h"
#include "meta/treasure/HeroBoxDialog.h"
#include "ui/UiBuilder.h"

namespace {

using engine::AnimatorParameterType;
using engine::TextAnchor;

constexpr const char* LOADING = "Sprites/Boxes/loading";
constexpr const char* TIME_CARD = "Sprites/SharedSprites/TimeCard";
constexpr const char* RED_DOT = "Sprites/UI/red_dot";

// The dialog's own loop: still until "IsLoop" is set.
std::shared_ptr<const engine::AnimatorController> DialogLoop() {
    // Built once and shared by every dialog made from this template; the controller is const, so
    // no instance can change it for the others.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        engine::AnimatorControllerDef def;
        def.name = "HeroBoxDialog";
        def.parameters = {{"IsLoop", AnimatorParameterType::Bool}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base Layer";
        engine::AnimatorStateDef still;
        still.name = "still";
        // The only way out of "still" is IsLoop being true. "loop" has no transition of its own,
        // so clearing IsLoop later does not bring the animator back to "still".
        still.transitions = {{"loop", {{engine::AnimatorConditionMode::If, "IsLoop"}}}};
        engine::AnimatorStateDef loop;
        loop.name = "loop";
        loop.length = 1.2f;
        loop.loop = true;
        layer.stateMachine.states = {still, loop};
        layer.stateMachine.defaultState = "still";
        def.layers = {layer};
        return engine::AnimatorController::Build(def);
    }();
    return controller;
}

// The box: "herobox_chuxian" (it comes in and shakes: the event "BoxShake"), then idles.
std::shared_ptr<const engine::AnimatorController> BoxShow() {
    // One shared controller, as in DialogLoop. It has no parameters: the default state plays by
    // itself and time alone moves it on.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        engine::AnimatorControllerDef def;
        def.name = "HeroBox";
        engine::AnimatorLayerDef layer;
        layer.name = "Base Layer";
        engine::AnimatorStateDef show;
        show.name = "herobox_chuxian";
        show.length = 0.6f;
        // The event carries a function name and a string. The name "PlayAct" has to match the
        // receiver that Build adds to the box's animator, and the string tells the helper which
        // act to play.
        engine::AnimationEventDef shake;
        shake.time = 0.3f;
        shake.functionName = "PlayAct";
        shake.arg = engine::AnimationEventArg::String;
        shake.stringParameter = "BoxShake";
        show.events = {shake};
        engine::AnimatorTransitionDef toIdle;
        toIdle.destination = "idle";
        // With an exit time of 1 and no condition, the box goes to "idle" after one full pass.
        // "idle" has no transition back, so the entrance does not repeat by itself.
        toIdle.hasExitTime = true;
        toIdle.exitTime = 1.f;
        show.transitions = {toIdle};
        engine::AnimatorStateDef idle;
        idle.name = "idle";
        idle.loop = true;
        layer.stateMachine.states = {show, idle};
        layer.stateMachine.defaultState = "herobox_chuxian";
        def.layers = {layer};
        return engine::AnimatorController::Build(def);
    }();
    return controller;
}

void Build(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<HeroBoxDialog>();
    // Click handlers outlive this function, so they capture this Ref by value. The layout lambdas
    // with [&] run during the build and may use locals.
    const engine::Ref<HeroBoxDialog> d(dialog);
    // The order counts: index 0 is the super box and index 1 the common one.
    dialog->boxType = {HeroBoxDialogTemplate::BOX_SUPER, HeroBoxDialogTemplate::BOX_COMMON};
    // Here too the position is the meaning: 0 coins, 1 gems, 2 the army box key, 3 the hero box
    // key. Add new icons at the end, or the existing indices shift.
    dialog->costIcon = {"Sprites/SharedSprites/Coins", "Sprites/SharedSprites/Gems", "Sprites/SharedSprites/ArmyBoxKey",
                        "Sprites/SharedSprites/HeroBoxKey"};
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {940.f, 1000.f}, "");
    auto* loop = frame.Object().AddComponent<engine::Animator>(DialogLoop());
    // Disabled from the start, so the loop needs two things: the animator enabled and IsLoop set.
    loop->SetEnabled(false);
    dialog->animtor = engine::Ref<engine::Animator>(loop);

    frame.Child("titleText").Top(24).Size(760, DialogLayout::TITLE_HEIGHT).Text("", DialogLayout::TITLE_SIZE).Out(dialog->titleText);
    // Unlike DialogLayout::CloseCross, this button gets no handler here; it is handed to the
    // dialog through closeBtn, so what a press does is decided there.
    frame.Child("closeBtn").TopRight(18, 18).Size(72, 72).Image(UiBuilder::ICON_CLOSE).Button().Out(dialog->closeBtn);

    UiBuilder box = frame.Child("boxIcon").Pos(0, 230).Size(300, 262).Image(HeroBoxDialogTemplate::BOX_SUPER).Out(dialog->boxIcon);
    auto* boxAnimator = box.Object().AddComponent<engine::Animator>(BoxShow());
    // The helper sits on the box itself, next to the animator whose events it answers.
    auto* helper = box.Object().AddComponent<AnimEventHelper>();
    const engine::Ref<AnimEventHelper> helperRef(helper);
    // Passes the event's string on, here "BoxShake". The lambda checks the Ref, so an event that
    // arrives after the helper is gone does nothing.
    boxAnimator->AddEventReceiver(
        "PlayAct", [helperRef](const engine::AnimationEvent& e) {
            if (AnimEventHelper* h = helperRef.Get()) h->PlayAct(e.StringParameter());
        },
        helper);
    dialog->boxAnimator = engine::Ref<engine::Animator>(boxAnimator);
    dialog->boxAnimEventHelper = helperRef;
    // The badge is a child of the box, so it moves, shakes and hides with it.
    box.Child("countBadge").TopRight(0, 0).Size(84, 84).Image(RED_DOT).Children([&](UiBuilder& badge) {
        badge.Child("boxNum").Stretch().Text("", 40, TextAnchor::MiddleCenter, UiBuilder::WHITE).Out(dialog->boxNum);
    });
    // Same centre as the box (0, 230) and built after it, so it is drawn over the box when shown.
    frame.Child("loadingObj").Pos(0, 230).Size(140, 140).Image(LOADING).Active(false).Out(dialog->loadingObj);

    frame.Child("timeObj").Pos(0, 20).Size(800, 100).Sliced(UiBuilder::PANEL_DARK).Out(dialog->timeObj).Children([&](UiBuilder& row) {
        row.Child("label").Left(30).Size(330, 80).Label("box_opens_in", 34, TextAnchor::MiddleLeft, UiBuilder::LIGHT);
        row.Child("Time").Right(150).Size(300, 80).Text("", 46, TextAnchor::MiddleRight, UiBuilder::LIGHT).Out(dialog->Time);
        // The VIP marks: nothing here grants a VIP state, so they stay hidden.
        row.Child("tip").Right(20).Size(110, 70).Image({}, {0.8f, 0.6f, 0.1f, 1.f}).Active(false).Out(dialog->tip).Children([&](UiBuilder& vip) {
            vip.Child("vipStatus").Stretch().Text("", 26, TextAnchor::MiddleCenter, UiBuilder::WHITE).Out(dialog->vipStatus);
        });
    });

    // Both children stretch over this 800 x 120 row, so they are meant as alternatives. With both
    // active, adTimeGroup, built second, covers timeCardContainer.
    frame.Child("adEnable").Pos(0, -120).Size(800, 120).Out(dialog->adEnable).Children([&](UiBuilder& speedUp) {
        speedUp.Child("timeCardContainer").Stretch().Sliced(UiBuilder::BUTTON_BLUE)
            .Button([d] {
                if (d) d->OnTimeCardClick();
            })
            .Out(dialog->timeCardContainer)
            .Children([&](UiBuilder& card) {
                // Icon and count form a group of their own, so the dialog can hide them together
                // and leave the rest of the button in place.
                card.Child("timeCardGroup").Left(30).Size(300, 100).Out(dialog->timeCardGroup).Children([&](UiBuilder& group) {
                    group.Child("icon").Left(0).Size(80, 80).Image(TIME_CARD);
                    group.Child("timeCardCountText").Left(96).Size(180, 80).Text("", 36, TextAnchor::MiddleLeft, UiBuilder::LIGHT)
                        .Out(dialog->timeCardCountText);
                });
                card.Child("name").Pos(40, 0).Size(260, 80).Label("box_time_card", 32, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
                card.Child("textAdReduce").Right(30).Size(200, 80).Text("", 34, TextAnchor::MiddleRight, UiBuilder::LIGHT)
                    .Out(dialog->textAdReduce);
            });
        // Starts active like the time card button; neither is hidden by the template, so the
        // dialog has to choose.
        speedUp.Child("adTimeGroup").Stretch().Sliced(UiBuilder::BUTTON_BLUE)
            .Button([d] {
                if (d) d->VideoReward();
            })
            .Out(dialog->adTimeGroup)
            .Children([&](UiBuilder& ad) {
                ad.Child("label").Left(30).Size(340, 80).Label("box_video", 32, TextAnchor::MiddleLeft, UiBuilder::LIGHT);
                ad.Child("adTimesText").Right(30).Size(380, 80).Text("", 30, TextAnchor::MiddleRight, UiBuilder::LIGHT)
                    .Out(dialog->adTimesText);
            });
    });

    frame.Child("openState").Bottom(60).Size(800, 150).Out(dialog->openState).Children([&](UiBuilder& group) {
        // One button serves both ways of paying: Open is called whether the price or the key row
        // is showing.
        UiBuilder open = group.Child("openBtn").Size(520, 140).Sliced(UiBuilder::BUTTON_GREEN).Button([d] {
            if (d) d->Open();
        });
        open.Out(dialog->openBtn);
        open.Child("caption").Top(10).Size(480, 60).Label("box_open_now", 36, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        // Out needs a single Ref to fill, while the dialog keeps lists, so these locals collect
        // the objects first.
        engine::Ref<engine::SceneObject> price, key;
        engine::Ref<engine::Image> keyIcon;
        open.Child("price").Bottom(10).Size(400, 60).Out(price).Children([&](UiBuilder& row) {
            row.Child("costItem").Left(100).Size(56, 56).Image("Sprites/SharedSprites/Gems").Out(dialog->costItem);
            row.Child("needGems").Left(170).Size(200, 60).Text("", 38, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(dialog->needGems);
        });
        // Takes the same place as the price row and starts hidden, so the button shows a price
        // until the dialog switches to the key.
        open.Child("key").Bottom(10).Size(400, 60).Active(false).Out(key).Children([&](UiBuilder& row) {
            row.Child("keyIcon").Left(100).Size(56, 56).Image("Sprites/SharedSprites/HeroBoxKey").Out(keyIcon);
            row.Child("keyCountText").Left(170).Size(200, 60).Text("", 38, TextAnchor::MiddleLeft, UiBuilder::LIGHT)
                .Out(dialog->keyCountText);
        });
        // Must come after the rows above: the lists copy the Refs, and copies taken before Out had
        // run would stay empty.
        dialog->iapOpenObjects = {price};
        dialog->keyOpenObjects = {key};
        dialog->keyIconObject = {keyIcon};
    });
    // Lies exactly over openState (bottom 60, 800 x 150) and starts hidden, so the dialog begins
    // in the open state. Showing it calls for hiding openState.
    frame.Child("claimState").Bottom(60).Size(800, 150).Active(false).Out(dialog->claimState).Children([&](UiBuilder& group) {
        group.Child("claimBtn").Size(520, 140).Sliced(UiBuilder::BUTTON_YELLOW)
            .Button([d] {
                if (d) d->OnClaimClick();
            })
            .Children([](UiBuilder& b) { b.Child("caption").Stretch(8).Label("box_claim", 44, TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    });
}

}  // namespace

void HeroBoxDialogTemplate::Register() { engine::TemplateRegistry::Register(PATH, Build); }
