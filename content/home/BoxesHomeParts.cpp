/*
 * Builds the home page's timed rewards: an area with two box buttons, a button for offline rewards
 * and, through a separate call, a red dot on another entry. One builder makes both boxes: it fills
 * a TreasureTip with references to the texts, badge and marks it will drive, and sends taps to a
 * TreasureCanvas. The canvas is therefore created first, the tips and the offline button next, and
 * the TreasureHandler last, because it is given references to what was built before it.
 */
#include "content/home/BoxesHomeParts.h"

#include <memory>
#include <string>

#include "content/ui/TriggeredClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "meta/notice/RedDotNotice.h"
#include "meta/offline/OfflineRewardDialog.h"
#include "meta/treasure/TreasureCanvas.h"
#include "meta/treasure/TreasureHandler.h"
#include "meta/treasure/TreasureTip.h"
#include "ui/UiBuilder.h"

namespace {

using engine::AnimatorParameterType;
using engine::TextAnchor;

// The box button pops in on "show".
std::shared_ptr<const engine::AnimatorController> TipPop() {
    // Built on the first call and then kept, so both tips' animators run on one shared controller.
    static const std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::Build(content::IdleWithTriggeredClip("TreasureTip", "show", 0.4f));
    return controller;
}

// Taking the tap as a member pointer lets one builder serve both boxes. The button keeps its own
// copy of the canvas reference, so the canvas must exist before this is called.
TreasureTip* BuildTip(UiBuilder& area, const std::string& name, float y, const char* nameKey, void (TreasureCanvas::*onClick)(),
                      const engine::Ref<TreasureCanvas>& canvas) {
    UiBuilder node = area.Child(name).Pos(0, y).Size(220, 240);
    auto* tip = node.Object().AddComponent<TreasureTip>();
    tip->root = engine::Ref<engine::SceneObject>(&node.Object());
    tip->canPickSprite = BoxesHomeParts::TIP_CAN_PICK;
    tip->lockingSprite = BoxesHomeParts::TIP_LOCKING;
    tip->animator = engine::Ref<engine::Animator>(node.Object().AddComponent<engine::Animator>(TipPop()));
    node.Child("btnBg").Stretch().Sliced(BoxesHomeParts::TIP_LOCKING)
        .Button([canvas, onClick] {
            // The reference is resolved at each tap, so a tap does nothing once there is no
            // canvas.
            if (TreasureCanvas* c = canvas.Get()) (c->*onClick)();
        })
        .Out(tip->btnBg)
        .Children([&](UiBuilder& bg) {
            // Only the exact name "heroTip" gets the hero box; any other node name gets the army
            // box, so renaming the node also changes its picture.
            bg.Child("icon").Pos(0, 30).Size(150, 131).Image(name == "heroTip" ? "Sprites/Boxes/hero_box" : "Sprites/Boxes/army_box");
            bg.Child("nameTxt").Top(6).Size(210, 40).Label(nameKey, 26, TextAnchor::MiddleCenter, UiBuilder::WHITE).Out(tip->nameTxt);
            bg.Child("countDownTxt").Bottom(10).Size(210, 50).Text("", 32, TextAnchor::MiddleCenter, UiBuilder::WHITE)
                .Out(tip->countDownTxt);
            // Takes the same place and size as the countdown, so it starts hidden to keep the two
            // texts from overlapping.
            bg.Child("openTxt").Bottom(10).Size(210, 50).Label("box_open", 36, TextAnchor::MiddleCenter, UiBuilder::INK).Active(false)
                .Out(tip->openTxt);
            bg.Child("loadingObj").Pos(0, 30).Size(90, 90).Image("Sprites/Boxes/loading").Active(false).Out(tip->loadingObj);
        });
    node.Child("countObj").TopRight(-10, -10).Size(64, 64).Image("Sprites/UI/red_dot").Active(false).Out(tip->countObj)
        .Children([&](UiBuilder& badge) {
            badge.Child("countTxt").Stretch().Text("", 32, TextAnchor::MiddleCenter, UiBuilder::WHITE).Out(tip->countTxt);
        });
    node.Active(false);  // no box until the handler says so
    return tip;
}

}  // namespace

void BoxesHomeParts::Build(engine::SceneObject& homePage) {
    UiBuilder page(homePage);

    // The height fits two tips of 240 centred at 140 and -140: they cover 20 to 260 and -260 to
    // -20, which leaves 40 between them and 20 at each end.
    UiBuilder area = page.Child("boxArea").Pos(-400, 120).Size(240, 560);
    auto* canvas = area.Object().AddComponent<TreasureCanvas>();
    const engine::Ref<TreasureCanvas> canvasRef(canvas);
    canvas->heroTip = engine::Ref<TreasureTip>(BuildTip(area, "heroTip", 140, "hero_box_title", &TreasureCanvas::OnHeroClick, canvasRef));
    canvas->soliderTip =
        engine::Ref<TreasureTip>(BuildTip(area, "soliderTip", -140, "army_box_title", &TreasureCanvas::OnSoliderClick, canvasRef));

    UiBuilder offline = page.Child("offlineBtn").Pos(400, 120).Size(200, 200).Sliced("Sprites/UI/button_yellow")
        .Button([] { OfflineRewardDialog::ShowDialog(nullptr); });
    offline.Child("icon").Pos(0, 24).Size(110, 110).Image("Sprites/SharedSprites/Coins");
    offline.Child("label").Bottom(10).Size(190, 50).Label("home_offline", 30, TextAnchor::MiddleCenter, UiBuilder::LIGHT);

    // Last: the handler's creation refreshes the buttons it now knows.
    auto* handler = area.Object().AddComponent<TreasureHandler>();
    handler->treasureCanvas = canvasRef;
    handler->root = engine::Ref<engine::SceneObject>(&area.Object());
    handler->offlineRewardTrans = engine::Ref<engine::Transform>(&offline.Object().GetTransform());
}

void BoxesHomeParts::AddRecruitDot(engine::SceneObject& entry) {
    RedDotNotice::AddTo(entry, NoticeType::Recruit, AppEventType::RecruitHero);
}
