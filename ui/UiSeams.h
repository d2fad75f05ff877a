#pragma once
// [SECTION] UI seams
// What the UI toolkit needs of the layers above it, installed by the composition root.

namespace engine {
class Camera;
}

// The camera the dialogs' canvases are drawn and hit-tested through: the UI camera of the scene on
// screen (the battle's cameras live above this layer). None: the dialogs draw as screen overlays.
class IUiCamera {
public:
    static constexpr const char* kSeamName = "ui.UiCamera";
    virtual ~IUiCamera() = default;
    virtual engine::Camera* UiCamera() { return nullptr; }
};
