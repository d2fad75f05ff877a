#pragma once
// [SECTION] ButtonDownEffect
// Adds a press-and-hover scale to a standard button on the same object: pressed it tweens to
// zoomInScale (drawn on top of its siblings) or zoomOutScale times its own scale, and back when
// released; leaving while held shrinks it back, coming back grows it again. Nothing happens without
// the button or while it is not interactable. The two sound switches are template settings only.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
}

class ButtonDownEffect : public engine::Cloneable<ButtonDownEffect>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    static constexpr float SECONDS = 0.1f;

    bool isPlayPressSound = true;
    bool isZoomIn = false;
    bool isPlaySound = true;
    glm::vec3 zoomInScale{1.5f};
    glm::vec3 zoomOutScale{0.9f};

    bool IsDownButton() const { return isDownButton_; }

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    bool Usable() const;
    void GrowToTarget();
    void BackToOriginal();

    bool isDownButton_ = false;
    engine::Tween tweener_;
    glm::vec3 originalScale_{1.f};
    glm::vec3 targetScale_{1.f};
    engine::Ref<engine::Button> selfButton_;
};
