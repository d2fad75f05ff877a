#pragma once
// [SECTION] ResizeCamera
#include "engine/core/Component.h"

namespace Ostrel {

// Sizes the orthographic camera on its object for the screen's shape at creation: cameraOriginSize
// at 9:16, larger on narrower screens, within minSize and maxSize when those are above 0.
class ResizeCamera : public engine::Cloneable<ResizeCamera> {
public:
    float cameraOriginSize = 9.6f;
    float minSize = -1.f;
    float maxSize = -1.f;
    void Awake() override;
    static float SizeFor(float originSize, float aspect, float minSize, float maxSize);
};

}  // namespace Ostrel
