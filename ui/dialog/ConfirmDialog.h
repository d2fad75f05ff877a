#pragma once
// [SECTION] ConfirmDialog
// A yes/no question. The confirm button closes the dialog and then runs the action, at most once per
// opening; closing in any other way (the back key, the close button) runs nothing. A question the
// topmost confirmation already asks is not asked twice.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Text;
}

class ConfirmDialogContext : public DialogContext {
public:
    ConfirmDialogContext(std::string tips, std::function<void()> confirm)
        : tipsContext(std::move(tips)), confirmAction(std::move(confirm)) {}
    std::string tipsContext;
    std::function<void()> confirmAction;  // may be empty
};

class ConfirmDialog : public Dialog<ConfirmDialogContext> {
public:
    static constexpr const char* NAME = "ConfirmDialog";

    engine::Ref<engine::Text> tipsTxt;  // the question

    static ConfirmDialog* ShowDialog(const std::string& tips, std::function<void()> confirm);

    using Dialog<>::Show;
    void Show() override;
    void OnConfirmClick();  // the template's confirm button

private:
    bool confirmed_ = false;
};
