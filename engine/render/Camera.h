#pragma once
// [SECTION] Camera
// Looks along its object's forward axis (+Z) from the object's world position; the object's scale
// plays no part. Perspective (vertical field of view) or orthographic (half the view's height).
//
// Spaces:
//   world     the scene, in units
//   viewport  normalised to the camera's rect: (0, 0) bottom-left, (1, 1) top-right; z = units in
//             front of the camera
//   screen    pixels of the Screen, (0, 0) bottom-left, y up (the same pixels Input reports); z = units
//             in front of the camera
// The rect is the normalised part of the screen the camera draws to. It may reach past the screen
// (a camera slid out to x = -1): the view keeps its shape and drawing clips it, so a slide moves the
// picture instead of squeezing it.
//
// Cameras register themselves while alive; Main() and AllCameras() only return those active and
// enabled.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Cloneable<Camera> {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // --- lookup
    static Camera* Main();  // the first active, enabled camera whose object is tagged "MainCamera"; or null
    static std::vector<Camera*> AllCameras();  // active and enabled, by depth (ties: creation order)

    // --- projection
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to 0.00001 .. 179
    float OrthographicSize() const { return orthographicSize_; }  // half the view height, units
    void SetOrthographicSize(float size);                          // below 0.00001 is raised to it
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);  // kept at 0.01 or more and below the far plane
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance);   // kept above the near plane

    // --- where it draws
    glm::vec4 Rect() const { return rect_; }  // normalised (x, y, width, height)
    void SetRect(glm::vec4 rect);             // negative width or height become 0
    glm::vec4 PixelRect() const;              // Rect() in Screen pixels
    float PixelWidth() const;
    float PixelHeight() const;
    float Aspect() const;  // pixel width / pixel height; 1 for an empty rect
    float Depth() const { return depth_; }  // drawing order: lower first
    void SetDepth(float depth) { depth_ = depth; }
    glm::vec4 BackgroundColor() const { return background_; }
    void SetBackgroundColor(glm::vec4 color) { background_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    uint32_t CullingMask() const { return cullingMask_; }  // layers drawn (LayerMask bits)
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // --- conversions (see Spaces above)
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near plane through the screen point (z ignored), unit direction.
    Ray ScreenPointToRay(glm::vec3 screen) const;
    Ray ViewportPointToRay(glm::vec3 viewport) const;

    // --- for drawing
    glm::mat4 WorldToCameraMatrix() const;  // into camera space: x right, y up, z forward
    glm::mat4 ProjectionMatrix() const;     // camera space to clip space (NDC -1..1, depth -1 near .. 1 far)

private:
    void Register();

    bool orthographic_ = false;
    float fieldOfView_ = 60.f;
    float orthographicSize_ = 5.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    glm::vec4 rect_{0.f, 0.f, 1.f, 1.f};
    float depth_ = 0.f;
    glm::vec4 background_{0.19f, 0.3f, 0.47f, 0.f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
