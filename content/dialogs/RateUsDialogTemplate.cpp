/*
 * Builds the rate-us dialog's object tree and registers that builder under PATH. Build attaches
 * the dialog component first, because the Out calls that follow store the built parts in its
 * fields. The star buttons and the submit button get no listener here.
 */
#include "content/dialogs/RateUsDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "platform/rateus/RateUsDialog.h"
#include "ui/UiBuilder.h"

namespace {

constexpr const char* STAR = "Sprites/UI/star";
constexpr glm::vec4 UNLIT{0.45f, 0.42f, 0.40f, 1.f};
constexpr float STAR_SIZE = 120.f;

void Build(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<RateUsDialog>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {860.f, 720.f}, "");
    frame.Out(dialog->bg);
    frame.Child("title").Top(24).Size(700, DialogLayout::TITLE_HEIGHT)
        .Label("rate_us_title", DialogLayout::TITLE_SIZE).Out(dialog->text_Title);
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("desc").Top(130).Size(760, 60).Label("rateus_desc", 34);
    frame.Child("stars").Pos(0, 60).Size(760, STAR_SIZE).HorizontalLayout(24).Out(dialog->StartsParent)
        .Children([&](UiBuilder& stars) {
            // Names run from star1 to star5. Five stars of 120 with four gaps of 24 take 696 of
            // the 760 width; a sixth would need 840.
            for (int i = 1; i <= 5; ++i) {
                // The button itself draws the dimmed star; its child lays the same sprite untinted
                // on top, so switching that child on or off changes the look.
                stars.Child("star" + std::to_string(i)).Size(STAR_SIZE, STAR_SIZE).LayoutSize(STAR_SIZE, STAR_SIZE)
                    .Image(STAR, UNLIT).Button().Children([](UiBuilder& star) { star.Child("lit").Stretch().Image(STAR); });
            }
        });
    frame.Child("fiveText").Pos(0, -70).Size(780, 90).Label("rateus_five_text", 30).Active(false).Out(dialog->FiveTextTra);
    frame.Child("btns").Bottom(36).Size(760, 110).Active(false).Out(dialog->BtnsTra).Children([&](UiBuilder& btns) {
        // The submit button's listener is set when a star is chosen.
        DialogLayout::CaptionButton(btns, "submitBtn", UiBuilder::BUTTON_GREEN, "rateus_submit", nullptr)
            .Out(dialog->SubmitBtn);
    });
}

}  // namespace

void RateUsDialogTemplate::Register() { engine::TemplateRegistry::Register(PATH, Build); }
