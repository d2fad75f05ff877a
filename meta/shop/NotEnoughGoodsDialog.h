#pragma once
// [SECTION] NotEnoughGoodsDialog
// The prompt for missing currency: a title and message from the caller, and a confirm button reading
// "Purchase coins" or "Purchase gems" by the payable type. The cross closes it and runs the close
// action; the confirm button acts on its first press only: it closes the dialog and runs the confirm
// action (a second press does nothing).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "platform/purchase/PayableUnit.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class NotEnoughGoodsDialogContext : public DialogContext {
public:
    std::function<void()> OnCloseAction;
    std::function<void()> OnConfirmAction;
    std::string title;
    std::string msg;
    std::string confirmMsg;
    PayableType payableType = PayableType::Gems;
};

class NotEnoughGoodsDialog : public Dialog<NotEnoughGoodsDialogContext> {
public:
    static constexpr const char* NAME = "NotEnoughGoodsDialog";

    engine::Ref<engine::Text> title, msg, btnName;
    engine::Ref<engine::Button> closeBtn, confirmBtn;
    bool isFirstClick = false;

    static NotEnoughGoodsDialog* ShowDialog(const std::string& title, const std::string& msg, PayableType type,
                                            const std::string& confirmMsg, std::function<void()> onConfirmAction,
                                            std::function<void()> onCloseAction);

    using Dialog<>::Show;
    void Show() override;
    void OnCloseDialog();
    void OnConfirmClick();
};
