#pragma once
// [SECTION] SettingDialog
// The settings window: opens without animation, one copy at a time. When it goes, the game's time
// scale returns to the one in force when it opened (a game paused before stays paused).

#include <functional>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
}

class SettingDialog : public Dialog<> {
public:
    static constexpr const char* NAME = "SettingDialog";

    engine::Ref<engine::Button> homeBtn;  // placed on the template; the dialog does not use it

    // `resume` is not used.
    static SettingDialog* ShowDialog(std::function<void()> resume);

    using Dialog<>::Show;
    using Dialog<>::ShowAppearance;
    void Show() override;
    void ShowAppearance() override {}
    void OnResumeClick() { Close(); }
    void OnDestroy() override;

private:
    float openingTimeScale_ = 1.f;
    bool opened_ = false;
};
