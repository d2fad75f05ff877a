#include "content/dialogs/RateUsDialogTemplate.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "platform/rateus/RateUsDialog.h"
#include "ui/UiBuilder.h"

namespace {

constexpr const char* STAR = "Sprites/UI/star";
constexpr glm::vec4 UNLIT{0.45f, 0.42f, 0.40f, 1.f};
constexpr float STAR_SIZE = 120.f;

void Build(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<RateUsDialog>();
    const engine::Ref<RateUsDialog> owner(dialog);
    UiBuilder ui = UiBuilder::CanvasRoot(root);
    ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
    ui.Child("frameImage").Size(860, 720).Sliced(UiBuilder::PANEL).Out(dialog->frameImage).Out(dialog->bg)
        .Children([&](UiBuilder& frame) {
            frame.Child("title").Top(24).Size(700, 90).Label("rateus_title", 46).Out(dialog->text_Title);
            frame.Child("closeBtn").TopRight(18, 18).Size(72, 72).Image(UiBuilder::ICON_CLOSE).Button([owner] {
                if (RateUsDialog* d = owner.Get()) d->Close();
            });
            frame.Child("desc").Top(130).Size(760, 60).Label("rateus_desc", 34);
            frame.Child("stars").Pos(0, 60).Size(760, STAR_SIZE).HorizontalLayout(24).Out(dialog->StartsParent)
                .Children([&](UiBuilder& stars) {
                    for (int i = 1; i <= 5; ++i) {
                        stars.Child("star" + std::to_string(i)).Size(STAR_SIZE, STAR_SIZE).LayoutSize(STAR_SIZE, STAR_SIZE)
                            .Image(STAR, UNLIT).Button().Children([](UiBuilder& star) {
                                star.Child("lit").Stretch().Image(STAR);
                            });
                    }
                });
            frame.Child("fiveText").Pos(0, -70).Size(780, 90).Label("rateus_five_text", 30).Active(false)
                .Out(dialog->FiveTextTra);
            frame.Child("btns").Bottom(36).Size(760, 110).Active(false).Out(dialog->BtnsTra).Children([&](UiBuilder& btns) {
                btns.Child("submitBtn").Size(280, 100).Sliced(UiBuilder::BUTTON_GREEN).Button().Out(dialog->SubmitBtn)
                    .Children([](UiBuilder& submit) {
                        submit.Child("caption").Stretch(8).Label("rateus_submit", 36, engine::TextAnchor::MiddleCenter,
                                                                 UiBuilder::LIGHT);
                    });
            });
        });
}

}  // namespace

void RateUsDialogTemplate::Register() { engine::TemplateRegistry::Register(PATH, Build); }
