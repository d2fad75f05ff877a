/*
 * Converts points and rays between world, viewport and screen space, builds the camera's matrices
 * and keeps the list of living cameras for lookups. Screen conversions pass through viewport
 * space, so the rect is applied in one pair of methods. The viewport conversions and
 * ProjectionMatrix derive the view's extents separately from the same settings; change them
 * together, or picked points no longer match the drawn picture. Each constructor adds a raw
 * pointer to the list and the destructor removes it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Every camera alive, in creation order.
std::vector<Camera*>& Registry() {
    // Never deleted, so a camera destroyed during static destruction can still take itself off the
    // list.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

constexpr float MIN_DIVISOR = 1e-6f;

// Raises tiny magnitudes but keeps the sign: 0 becomes 1e-6 and -1e-9 becomes -1e-6.
float SafeDivisor(float v) {
    if (std::abs(v) >= MIN_DIVISOR) return v;
    return v < 0.f ? -MIN_DIVISOR : MIN_DIVISOR;
}

}  // namespace

Camera::Camera() { Register(); }

// Settings are copied by hand, so a new field must be added here or clones get its default. The
// copy registers as a camera of its own, after those already alive.
Camera::Camera(const Camera& other) : Cloneable<Camera>(other) {
    orthographic_ = other.orthographic_;
    fieldOfView_ = other.fieldOfView_;
    orthographicSize_ = other.orthographicSize_;
    near_ = other.near_;
    far_ = other.far_;
    rect_ = other.rect_;
    depth_ = other.depth_;
    background_ = other.background_;
    clearFlags_ = other.clearFlags_;
    cullingMask_ = other.cullingMask_;
    Register();
}

Camera::~Camera() {
    auto& cams = Registry();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

void Camera::Register() { Registry().push_back(this); }

// [SECTION] Lookup

Camera* Camera::Main() {
    for (Camera* c : Registry()) {
        if (c->IsActiveAndEnabled() && c->GetSceneObject() != nullptr && c->GetSceneObject()->CompareTag(MAIN_CAMERA_TAG)) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry()) {
        if (c->IsActiveAndEnabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

// [SECTION] Settings

void Camera::SetFieldOfView(float degrees) {
    // NaN would slip through the clamp, so it selects the default instead; the clip plane setters
    // ignore it and keep their old value.
    fieldOfView_ = std::isnan(degrees) ? 60.f : std::clamp(degrees, 0.00001f, 179.f);
}

void Camera::SetOrthographicSize(float size) { orthographicSize_ = std::isnan(size) ? 5.f : std::max(size, 0.00001f); }

void Camera::SetNearClipPlane(float distance) {
    if (std::isnan(distance)) return;
    // The inner max keeps the upper bound from dropping below the lower, as std::clamp requires.
    // With far at 1000, asking for 2000 gives 999.99, so to move both planes outwards set the far
    // one first.
    near_ = std::clamp(distance, 0.01f, std::max(0.01f, far_ - 0.01f));
}

void Camera::SetFarClipPlane(float distance) {
    if (std::isnan(distance)) return;
    far_ = std::max(distance, near_ + 0.01f);
}

void Camera::SetRect(glm::vec4 rect) {
    rect_ = {rect.x, rect.y, std::max(rect.z, 0.f), std::max(rect.w, 0.f)};
}

glm::vec4 Camera::PixelRect() const {
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    return {rect_.x * w, rect_.y * h, rect_.z * w, rect_.w * h};
}

float Camera::PixelWidth() const { return rect_.z * float(Screen::Width()); }
float Camera::PixelHeight() const { return rect_.w * float(Screen::Height()); }

float Camera::Aspect() const {
    const float w = PixelWidth();
    const float h = PixelHeight();
    return (w > 0.f && h > 0.f) ? w / h : 1.f;
}

// [SECTION] Conversions

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const Transform& t = GetTransform();
    const glm::vec3 p = glm::inverse(t.Rotation()) * (world - t.Position());
    float halfH = orthographicSize_;
    if (!orthographic_) {
        // Behind the camera p.z is negative, which turns halfH negative and mirrors x and y. At 90
        // degrees and aspect 1, (1, 0, 2) gives x = 0.75 and (1, 0, -2) gives 0.25; only the
        // returned z tells which side a point is on.
        halfH = SafeDivisor(p.z) * std::tan(glm::radians(fieldOfView_) * 0.5f);
    }
    const float halfW = halfH * Aspect();
    return {0.5f + 0.5f * p.x / SafeDivisor(halfW), 0.5f + 0.5f * p.y / SafeDivisor(halfH), p.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const Transform& t = GetTransform();
    float halfH = orthographicSize_;
    // In perspective the view shrinks to nothing at z = 0, so any viewport x and y there give the
    // camera's position.
    if (!orthographic_) halfH = viewport.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
    const float halfW = halfH * Aspect();
    const glm::vec3 p{(viewport.x * 2.f - 1.f) * halfW, (viewport.y * 2.f - 1.f) * halfH, viewport.z};
    return t.Position() + t.Rotation() * p;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const glm::vec4 r = PixelRect();
    // With a pixel rect starting at x = 100 and 200 wide, screen x = 150 gives 0.25. The divisor
    // guard covers an empty rect.
    return {(screen.x - r.x) / SafeDivisor(r.z), (screen.y - r.y) / SafeDivisor(r.w), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const glm::vec4 r = PixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
    const Transform& t = GetTransform();
    if (orthographic_) {
        // Orthographic rays are parallel: the viewport point moves the origin, not the direction.
        const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
        return Ray(origin, t.Rotation() * glm::vec3{0.f, 0.f, 1.f});
    }
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec3 dir{(viewport.x * 2.f - 1.f) * tanHalf * Aspect(), (viewport.y * 2.f - 1.f) * tanHalf, 1.f};
    const glm::vec3 worldDir = t.Rotation() * dir;
    // worldDir still has a forward component of 1 here, so scaling it by near_ lands on the near
    // plane even off-centre; a unit vector would fall short. Ray normalises it afterwards, and hit
    // distances count from the near plane.
    return Ray(t.Position() + worldDir * near_, worldDir);
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// [SECTION] Matrices

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Built from position and rotation alone, so the object's scale can't distort the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic_) {
        const float halfH = orthographicSize_;
        const float halfW = halfH * Aspect();
        return glm::orthoLH_NO(-halfW, halfW, -halfH, halfH, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), near_, far_);
}

}  // namespace engine
