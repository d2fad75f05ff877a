#pragma once
// [SECTION] TipsDialog
// A toast: a short message that closes itself after 2 s of scaled time (it stays while the game is
// paused), drawn without dimming and not counted as an open dialog by HasDialogShowing. A request
// for the text the topmost toast already shows is dropped. An empty text shows "An unknown error"
// (the text of the key "unknown_error") in this toast.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Text;
}

class TipsDialogContext : public DialogContext {
public:
    explicit TipsDialogContext(std::string tips) : tipsContext(std::move(tips)) {}
    std::string tipsContext;
};

class TipsDialog : public Dialog<TipsDialogContext> {
public:
    static constexpr const char* NAME = "TipsDialog";
    static constexpr float LIFETIME_SECONDS = 2.f;

    engine::Ref<engine::Text> tipsTxt;  // the message

    static TipsDialog* ShowDialog(const std::string& tips);  // null when dropped or not opened
    static TipsDialog* UnknownError();

    using Dialog<>::Show;
    void Show() override;
    float BgAlpha() const override { return 0.f; }

    // What a toast of this text shows (the unknown-error text for an empty one).
    static std::string ShownText(const std::string& tips);
};
