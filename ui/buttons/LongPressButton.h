#pragma once
// [SECTION] LongPressButton
// Repeats an action while held: onPreheat at every press, onLongPress delayInvokeTime after the press
// and then every holdTime (scaled time: a paused game does not repeat), and once on release for a
// press shorter than delayInvokeTime (a tap acts once). The repetition stops when nothing holds the
// screen any more; a held mouse button counts as a touch. Squash and bounce as AnimatedButton's.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/BindableEvent.h"
#include "engine/ui/EventInterfaces.h"

class LongPressButton : public engine::Cloneable<LongPressButton>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
public:
    float holdTime = 0.2f;         // seconds between repeats
    float delayInvokeTime = 0.3f;  // seconds before the first repeat; a shorter press is a tap
    engine::BindableEvent onLongPress;
    engine::BindableEvent onPreheat;

    LongPressButton() = default;
    LongPressButton(const LongPressButton& other);

    bool Repeating() const { return repeat_.IsRunning(); }
    void OnLongPress();

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    engine::Routine Repeat();
    void StopRepeat();

    double clickDownTime_ = 0.0;
    glm::vec3 originScale_{1.f};
    engine::RoutineHandle repeat_;
};
