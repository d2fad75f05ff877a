#pragma once
// [SECTION] TreasureTip
// One treasure-box button of the home screen: shows the kind's first box in its state (waiting with a
// loading mark, counting down, ready to claim), the number held as a badge above 1, and the remaining
// cool-down as total hours ("25:00:00" for 25 h). The countdown runs in the countdown centre under
// "<object name>TreasureTip" against the server time (the device clock while none is known) and turns
// the tip LOCKED when it ends; it stops when the tip is disabled.

#include <string>

#include "data/records/TreasureManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class TreasureTip : public engine::Cloneable<TreasureTip, BremForDebug> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::SceneObject> root;      // the whole button
    engine::Ref<engine::SceneObject> countObj;  // the badge, shown for more than one box
    engine::Ref<engine::Text> countTxt, nameTxt, countDownTxt, openTxt;
    engine::Ref<engine::Image> btnBg;
    std::string canPickSprite, lockingSprite;
    engine::Ref<engine::SceneObject> loadingObj;
    engine::Ref<engine::Animator> animator;  // trigger "show": the button pops in
    int treasureShowTrigger = engine::AnimatorRuntime::StringToHash("show");

    // [SECTION] State
    TreasureState lastState = TreasureState::NONE;

    void ChangeState(TreasureState state);
    void SetCount(int n);
    // The countdown from a cool-down that began at startTime (server Unix seconds; 0: not begun, nothing
    // happens) and lasts duration seconds.
    void SetTimeProcess(int startTime, int duration);
    engine::Transform* GetBtnTrans() const;
    const std::string& CountDownKey();

    void OnDisable() override;

private:
    void startCountDown(int balance);
    void StopCountDown();
    std::string _countDownEvtName;
};
