#pragma once
// [SECTION] AnimatedButton
// The game's own button: it squashes when pressed and bounces back when released (on unscaled time,
// so it animates while the game is paused), shows a pressed sprite for at least MIN_INTERVAL, asks for
// the click sound on release, and after a click blocks further presses for half a second of real time.
//
// A press counts when it comes from the primary pointer button while the button is interactable and
// not blocked; a call from code (no event) always counts. Screens add listeners to onClick in code.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/BindableEvent.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Image;
}

class AnimatedButton : public engine::Cloneable<AnimatedButton>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    static constexpr float MIN_INTERVAL = 0.075f;  // seconds the pressed sprite stays at least
    static constexpr float BLOCK_SECONDS = 0.5f;   // real seconds a click blocks the button

    // [SECTION] Settings (set on the template)
    std::string normalSprite;
    std::string disableSprite;
    std::string clickSprite;  // shown while pressed, when set
    bool isSound = true;
    bool isClose = false;     // marks a close button; changes nothing here
    bool hasAnim = true;

    // [SECTION] Use
    engine::BindableEvent& onClick() { return onClick_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    engine::Image* btnImg() const { return btnImg_.Get(); }
    bool BlockInput() const { return blockInput_; }
    bool IsDown() const { return isDown_; }

    // A press and a release (animation and sound request) without firing onClick.
    void Click();
    // Fires onClick when the button is active.
    void Press();
    using Component::IsActiveAndEnabled;
    // Without an event: true. With one: the primary button, interactable and not blocked.
    bool IsActiveAndEnabled(const engine::PointerEventData* eventData) const;

    void SetBtnSprite();
    void InitClickSprite();
    void ChangeBtnSprite(int clickId);  // 1: the pressed sprite, 0: the sprite it had at creation
    void OnPointerUpResetSprite();

    void Awake() override;
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void Down(const engine::PointerEventData* eventData);
    void Up(const engine::PointerEventData* eventData);

    bool interactable_ = true;
    engine::BindableEvent onClick_;
    bool blockInput_ = false;
    double pressRealTime_ = 0.0;
    bool isDown_ = false;
    glm::vec3 originScale_{1.f};
    engine::Ref<engine::Image> btnImg_;
    std::string commonSprite_;
};
