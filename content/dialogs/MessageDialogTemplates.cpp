// The complete message dialogs and the loading window.
#include "content/dialogs/DialogLayout.h"
#include "content/dialogs/DialogTemplates.h"
#include "engine/core/TemplateRegistry.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/Loading.h"
#include "ui/dialog/LoadingDialog.h"
#include "ui/dialog/SettingDialog.h"
#include "ui/dialog/TipsDialog.h"

namespace {

// Joins the folder and the dialog's name into the path under which the template is registered, in
// the same way as DialogTemplates::Register does for the frame-only dialogs.
std::string PathOf(const char* name) { return std::string(DialogUtil::FOLDER) + name; }

// A toast: a dark strip a little below the middle, no dim, and nothing that takes taps.
void BuildTips(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<TipsDialog>();
    // The toast does not use DialogLayout::Frame, since it needs its own canvas order (50), no dim
    // and a strip off the centre.
    UiBuilder ui = UiBuilder::CanvasRoot(root, 50);
    ui.Child("background").Stretch().Dim(0.f).Out(dialog->background);
    // Alpha 0 only makes the background invisible; it would still take taps over the whole screen,
    // so it is switched off as a target.
    dialog->background->SetRaycastTarget(false);
    ui.Child("frameImage").Pos(0, -260).Size(900, 150).Sliced(UiBuilder::PANEL_DARK).Out(dialog->frameImage).Children([&](UiBuilder& frame) {
        frame.Child("tipsTxt").Stretch(24).Text("", DialogLayout::BODY_SIZE, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
            .Out(dialog->tipsTxt);
    });
    // The strip needs the same, or taps on the 900 x 150 area would not reach what lies below.
    dialog->frameImage->GetSceneObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
}

void BuildConfirm(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<ConfirmDialog>();
    const engine::Ref<ConfirmDialog> d(dialog);
    // The key comes out as "confirm_title". The size is written here because the table in
    // DialogTemplates is not used for this dialog.
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {860, 560}, DialogTemplates::TitleKey("ConfirmDialog"));
    frame.Child("tipsTxt").Top(140).Size(760, 220).Text("", DialogLayout::BODY_SIZE).Out(dialog->tipsTxt);
    // Pos comes after Bottom to add the sideways shift, and so repeats the height of 50. Centres
    // at -190 and 190 with buttons 280 wide leave a gap of 100 between them.
    DialogLayout::CaptionButton(frame, "cancelBtn", UiBuilder::BUTTON_RED, "common_cancel", [d] {
        if (d) d->Close();
    }).Bottom(50).Pos(-190, 50);
    DialogLayout::CaptionButton(frame, "confirmBtn", UiBuilder::BUTTON_GREEN, "common_ok", [d] {
        if (d) d->OnConfirmClick();
    }).Bottom(50).Pos(190, 50);
}

void BuildCommonMsg(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<CommonMsgDialog>();
    const engine::Ref<CommonMsgDialog> d(dialog);
    // The empty title key makes Frame skip its localised label; the title below is a plain text
    // that the dialog fills for each message.
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {860, 620}, "");
    frame.Child("title").Top(24).Size(700, DialogLayout::TITLE_HEIGHT).Text("", DialogLayout::TITLE_SIZE).Out(dialog->title);
    frame.Child("msg").Top(150).Size(760, 260).Text("", DialogLayout::BODY_SIZE).Out(dialog->msg);
    // The empty caption key gives a plain text, as the button's wording comes with the message.
    UiBuilder action = DialogLayout::CaptionButton(frame, "actionBtn", UiBuilder::BUTTON_GREEN, "", [d] {
        if (d) d->OnConfirmClick();
    });
    action.Bottom(50);
    // CaptionButton adds the caption as the button's first child, so index 0 is its text. A child
    // added before it there would break this lookup.
    dialog->btnName = engine::Ref<engine::Text>(action.Object().GetChild(0)->GetComponent<engine::Text>());
    // No handler is given here; the button goes to the dialog through closeBtn.
    frame.Child("closeBtn").TopRight(18, 18).Size(72, 72).Image(UiBuilder::ICON_CLOSE).Button().Out(dialog->closeBtn);
}

void BuildSetting(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<SettingDialog>();
    const engine::Ref<SettingDialog> d(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {800, 640}, DialogTemplates::TitleKey("SettingDialog"));
    // Two buttons 100 high with 40 between them take 240 of the 260. A third button needs a taller
    // column.
    UiBuilder buttons = frame.Child("buttons").Pos(0, -40).Size(400, 260).VerticalLayout(40, {}, engine::TextAnchor::MiddleCenter);
    DialogLayout::CaptionButton(buttons, "resumeBtn", UiBuilder::BUTTON_GREEN, "setting_resume", [d] {
        if (d) d->OnResumeClick();
    });
    // A null handler leaves the click empty; the button is handed to the dialog as homeBtn, so its
    // action can be set there.
    DialogLayout::CaptionButton(buttons, "homeBtn", UiBuilder::BUTTON_BLUE, "setting_home", nullptr).Out(dialog->homeBtn);
}

void BuildLoading(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<LoadingDialog>();
    // Order 60 puts the loading window above a toast, whose canvas has 50.
    UiBuilder ui = UiBuilder::CanvasRoot(root, 60);
    ui.Child("background").Stretch().Dim(0.5f).Out(dialog->background);
    ui.Child("frameImage").Size(520, 240).Sliced(UiBuilder::PANEL_DARK).Out(dialog->frameImage).Children([&](UiBuilder& frame) {
        frame.Child("label").Top(30).Size(460, 80).Label("loading_text", DialogLayout::BODY_SIZE, engine::TextAnchor::MiddleCenter,
                                                        UiBuilder::LIGHT);
        UiBuilder dots = frame.Child("dots").Bottom(45).Size(300, 44).HorizontalLayout(20, {}, engine::TextAnchor::MiddleCenter);
        // Five dots of 40 with four gaps of 20 make 280, which fits the row of 300. LayoutSize
        // gives the layout the same size as the dot itself.
        for (int i = 0; i < 5; ++i) dots.Child("dot" + std::to_string(i)).Size(40, 40).LayoutSize(40, 40).Image({}, UiBuilder::LIGHT);
        auto* spinner = dots.Object().AddComponent<Loading>();
        // Loading gets the row that holds the dots, not the single dots, and is attached once they
        // are all in place.
        spinner->dotListObj = engine::Ref<engine::Transform>(&dots.Rect());
    });
}

}  // namespace

// Keep this list in step with IsMessageDialog, which makes DialogTemplates::Register skip exactly
// these names.
void DialogTemplates::RegisterMessageDialogs() {
    engine::TemplateRegistry::Register(PathOf(TipsDialog::NAME), BuildTips);
    engine::TemplateRegistry::Register(PathOf(ConfirmDialog::NAME), BuildConfirm);
    engine::TemplateRegistry::Register(PathOf(CommonMsgDialog::NAME), BuildCommonMsg);
    engine::TemplateRegistry::Register(PathOf(SettingDialog::NAME), BuildSetting);
    engine::TemplateRegistry::Register(PathOf(LoadingDialog::NAME), BuildLoading);
}
