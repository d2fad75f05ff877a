#pragma once
// [SECTION] CommonMsgDialog
// A titled message with one action button and a close button. The action runs before the dialog
// closes and is taken once per opening; the close button closes first and then runs its action, also
// once (a second press while the dialog closes does nothing).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CommonMsgDialogContext : public DialogContext {
public:
    std::function<void()> OnCloseAction;    // may be empty
    std::function<void()> OnConfirmAction;  // may be empty
    std::string title;
    std::string msg;
    std::string buttonName;
};

class CommonMsgDialog : public Dialog<CommonMsgDialogContext> {
public:
    static constexpr const char* NAME = "CommonMsgDialog";

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Text> btnName;
    engine::Ref<engine::Button> closeBtn;
    bool isFirstClick = false;

    static CommonMsgDialog* ShowDialog(const std::string& title, const std::string& msg, const std::string& buttonStr,
                                       std::function<void()> onConfirmAction, std::function<void()> onCloseAction);

    using Dialog<>::Show;
    void Show() override;
    void Init();
    void OnConfirmClick();  // the template's action button
    void OnCloseDialog();   // the close button (wired while the dialog is enabled)

    void OnEnable() override;
    void OnDisable() override;
};
