#include "content/dialogs/GuideDialogTemplates.h"

#include "battle/guide/CommonGuideDialog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "ui/UiBuilder.h"
#include "ui/buttons/AnimatedButton.h"

namespace {

constexpr float HAND_SIZE = 140.f;

void BuildCommon(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<CommonGuideDialog>();
    UiBuilder ui = UiBuilder::CanvasRoot(root, CommonGuideDialog::guideSortOrder);
    ui.Child("background").Stretch().Dim(0.f).Out(dialog->background);
    UiBuilder temp = ui.Child("tempContent").Size(160, 160).Image({}, glm::vec4(1.f, 1.f, 1.f, 0.f));
    temp.Object().AddComponent<AnimatedButton>();
    temp.Active(false).Out(dialog->tempContent);
    // The text box: the label's text is set when the guide shows.
    ui.Child("textGuide").Size(760, 140).Sliced(UiBuilder::PANEL).Active(false).Out(dialog->textGuide)
        .Children([](UiBuilder& box) { box.Child("text").Stretch(20).Text({}, 34); });
    ui.Child("hand").Size(HAND_SIZE, HAND_SIZE).Pivot({0.2f, 0.9f}).Image(GuideDialogTemplates::HAND_SPRITE)
        .Active(false).Out(dialog->hand);
}

}  // namespace

void GuideDialogTemplates::Register() { engine::TemplateRegistry::Register(COMMON_PATH, BuildCommon); }
