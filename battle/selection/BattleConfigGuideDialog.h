#pragma once
// [SECTION] Drag guide of the formation board
// The tutorial overlay whose hand shows the drag from one slot to another: no dim, no opening
// animation, the back key does not close it. Once pressed it no longer counts as a showing dialog, so
// the board takes the drag it shows while the hand keeps moving; the board's swap closes it. The close
// action runs once on any close (the swap, CloseAllDialogs, a dialog below closing).

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogContext.h"

namespace engine {
class Transform;
}

class BattleConfigGuideDialogContext : public DialogContext {
public:
    glm::vec3 startPos{0.f};  // the hand's local positions, UI space
    glm::vec3 endPos{0.f};
    std::function<void()> closeAction;
};

class BattleConfigGuideDialog : public Dialog<BattleConfigGuideDialogContext>, public engine::IPointerDownHandler {
public:
    static constexpr const char* NAME = "BattleConfigGuideDialog";
    static constexpr float HAND_DELAY = 0.2f;
    static constexpr float MOVE_SECONDS = 1.f;
    static constexpr float PAUSE_SECONDS = 0.2f;

    // [SECTION] Template settings
    engine::Ref<engine::Transform> hand;

    // [SECTION] State
    engine::Sequence sequence;

    static BattleConfigGuideDialog* Show(glm::vec3 start, glm::vec3 end, std::function<void()> action);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    void ShowAppearance() override {}
    void Close(Action onComplete, bool isCloseAnim) override;
    bool HandleBackEvent() override { return true; }
    float BgAlpha() const override { return 0.f; }
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Init();
    // True when `object` lies under a guide dialog (its presses are the board's to take).
    static bool IsUnderGuide(const engine::SceneObject* object);
};
