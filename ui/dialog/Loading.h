#pragma once
// [SECTION] Loading
// A row of dots that light up one after another: each child of `dotListObj` carries a dot image;
// dot i lights `delay` x i seconds after the spinner is enabled, then fades to alpha 0.2 over
// 12 x `delay` seconds, again and again. Disabled, every dot rests at 0.2 with no tween running.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class Loading : public engine::Cloneable<Loading> {
public:
    static constexpr float REST_ALPHA = 0.2f;

    engine::Ref<engine::Transform> dotListObj;
    float delay = 0.1f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void InitImgAlpha();
    void DelayPlay(engine::Image* img);
};
