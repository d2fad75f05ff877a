/*
 * Sets the camera's orthographic size on Awake from the screen's aspect, keeping size times aspect
 * constant unless a limit applies.
 */
#include "foundation/ostrel/ResizeCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Ostrel {

float ResizeCamera::SizeFor(float originSize, float aspect, float minSize, float maxSize) {
    // An origin size of 5 at aspect 0.45 gives 5 * 1.25 = 6.25.
    float size = aspect > 0.f ? originSize * (0.5625f / aspect) : originSize;
    if (minSize > 0.f) size = std::max(minSize, size);
    // A limit of 0 or less is off; the maximum is applied last, so it wins over a larger minimum.
    if (maxSize > 0.f) size = std::min(maxSize, size);
    return size;
}

void ResizeCamera::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) {
        LOG_WARN("ResizeCamera: \"", GetSceneObject()->Name(), "\" has no camera");
        return;
    }
    const float height = float(engine::Screen::Height());
    const float aspect = height > 0.f ? float(engine::Screen::Width()) / height : 0.5625f;
    camera->SetOrthographicSize(SizeFor(cameraOriginSize, aspect, minSize, maxSize));
}

}  // namespace Ostrel
