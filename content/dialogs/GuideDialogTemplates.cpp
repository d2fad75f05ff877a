#include "content/dialogs/GuideDialogTemplates.h"

#include "battle/guide/CommonGuideDialog.h"
#include "battle/guide/DragGuideDialog.h"
#include "battle/guide/GuideHand.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "ui/UiBuilder.h"
#include "ui/buttons/AnimatedButton.h"

namespace {

constexpr float HAND_SIZE = 140.f;

// The parts both guides share: a clear background, the target stand-in (drawn above the guide; pressing
// it closes the guide) and the text box, whose label's text is set when the guide shows.
template <class TDialog>
UiBuilder BuildGuideParts(engine::SceneObject& root, TDialog& dialog) {
    UiBuilder ui = UiBuilder::CanvasRoot(root, TDialog::guideSortOrder);
    ui.Child("background").Stretch().Dim(0.f).Out(dialog.background);
    UiBuilder temp = ui.Child("tempContent").Size(160, 160).Image({}, glm::vec4(1.f, 1.f, 1.f, 0.f));
    temp.Object().AddComponent<AnimatedButton>();
    temp.Active(false).Out(dialog.tempContent);
    ui.Child("textGuide").Size(760, 140).Sliced(UiBuilder::PANEL).Active(false).Out(dialog.textGuide)
        .Children([](UiBuilder& box) { box.Child("text").Stretch(20).Text({}, 34); });
    return ui;
}

void BuildCommon(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<CommonGuideDialog>();
    UiBuilder ui = BuildGuideParts(root, *dialog);
    // The pivot puts the hand's position at a point inside the picture, not its centre: 28 along x
    // and 126 along y of the 140 square.
    ui.Child("hand").Size(HAND_SIZE, HAND_SIZE).Pivot({0.2f, 0.9f}).Image(GuideDialogTemplates::HAND_SPRITE)
        .Active(false).Out(dialog->hand);
}

void BuildDrag(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<DragGuideDialog>();
    UiBuilder ui = BuildGuideParts(root, *dialog);
    UiBuilder hand = ui.Child("hand").Size(HAND_SIZE, HAND_SIZE).Pivot({0.2f, 0.9f}).Image(GuideDialogTemplates::HAND_SPRITE);
    // GuideHand is added while the hand is still active; the object is hidden only on the next
    // line.
    dialog->guideHand = hand.Object().AddComponent<GuideHand>();
    hand.Active(false).Out(dialog->hand);
}

}  // namespace

void GuideDialogTemplates::Register() {
    engine::TemplateRegistry::Register(COMMON_PATH, BuildCommon);
    engine::TemplateRegistry::Register(DRAG_PATH, BuildDrag);
}
