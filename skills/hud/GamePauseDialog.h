#pragma once
// [SECTION] GamePauseDialog
// The battle's pause dialog: Home leaves for the home scene, Resume closes. While it exists the battle
// stands still: it holds the time manager's pause freeze from its show to its destruction. Closing it
// gives the battle back the speed it should have (1.5 with the speed-up on, 0 while a skill is still
// being aimed; 1 once the battle is over); Home leaves the time scale at 1 for the home scene.
//
// It opens without the framework's scale-in. The context's resume action is kept, not run (the HUD
// passes none).

#include <functional>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogContext.h"

namespace engine {
class Button;
}

class GamePauseDialogContext : public DialogContext {
public:
    std::function<void()> resumeAction;
};

class GamePauseDialog : public Dialog<GamePauseDialogContext> {
public:
    static constexpr const char* NAME = "GamePauseDialog";

    // [SECTION] Template fields
    engine::Ref<engine::Button> homeBtn;

    // Opens the dialog unless one shows already (then null); starts loading the scene linked to the
    // current one.
    static GamePauseDialog* ShowDialog(std::function<void()> resume);

    using Dialog<>::Show;
    using Dialog<>::ShowAppearance;
    void Show() override;
    void ShowAppearance() override { isAnimationTranslate = false; }  // no animation to wait for
    void OnDestroy() override;

    void OnHomeClick();
    void OnResumeClick();
};
