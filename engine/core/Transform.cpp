/*
 * Keeps a local position, rotation and scale per object and works out the world matrix, rotation
 * and their inverse only when asked. Setters change the local values and call MarkDirty, which
 * passes the staleness down to children whose world was read; UpdateWorld goes up to the parents
 * first and then recomputes. World setters convert into the parent's space and end in the local
 * setters, so there is one path for change. Parent links, child order and reparenting belong to
 * the SceneObject.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr float EPSILON = 1e-6f;

// Bit for bit the same value (a set to what is there already changes nothing, not even -0 for 0).
template <class T>
bool SameBits(const T& a, const T& b) {
    // 0 and -0 differ here though == calls them equal, and a NaN equals itself when its bits
    // match. The comparison reads raw bytes, so it suits types without padding, such as a vector
    // or quaternion of floats.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // Values just under a full turn become 0, so rounding noise around zero does not flip between
    // 0 and 359.9999. For example -90 gives 270, and -0.00001 gives 0.
    if (d >= 360.f - 1e-4f) d = 0.f;
    return d;
}

}  // namespace

// [SECTION] Rotation helpers

glm::quat EulerRotation(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: a vector is turned about z, then x, then y. ToEulerAngles
    // relies on this order, so the two must change together.
    return qy * qx * qz;
}

glm::vec3 ToEulerAngles(glm::quat rotation) {
    // For R = Ry * Rx * Rz (m[row][col] in the comments; glm is column-major):
    //   m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x, m10 = cos x sin z, m11 = cos x cos z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int col) { return m[col][row]; };
    // Rounding can push the matrix element slightly past 1, where asin would give NaN.
    const float sx = std::clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Within about a quarter of a degree of straight up or down, cos x is so small that the two
    // atan2 calls below would work on noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        // At x = 90, y = 30, z = 10 the result is y = 20, z = 0: different angles for the same
        // rotation. Angles read back may therefore differ from those that were set.
        z = 0.f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Builds three perpendicular axes with z along forward and turns them into a quaternion. Up is
// only a hint: y is recomputed from z and x, so up need not be perpendicular to forward. A forward
// shorter than EPSILON gives the identity; the test compares squared lengths, which saves a root.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::dot(forward, forward) < EPSILON * EPSILON) return glm::quat(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < EPSILON * EPSILON) {
        // Up is parallel to forward: any perpendicular up will do; prefer world forward, then right.
        x = glm::cross(std::fabs(z.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0), z);
        if (glm::dot(up, glm::vec3(0, 1, 0)) < 0.f) x = -x;
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

// [SECTION] Transform

Transform::Transform() = default;

// Takes over only the base and the local values. The cached matrices, the clean-child list and the
// look memo describe the original's place in the tree and are not copied from it.
Transform::Transform(const Transform& other)
    : Object(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

std::unique_ptr<Transform> Transform::CloneTransform() const { return std::unique_ptr<Transform>(new Transform(*this)); }

const Transform* Transform::ParentTransform() const {
    if (sceneObject_ == nullptr || sceneObject_->parent_ == nullptr) return nullptr;
    return sceneObject_->parent_->transform_.get();
}

Transform* Transform::Parent() const { return const_cast<Transform*>(ParentTransform()); }

// Marks the world values stale and tells the children. keepsPosition is for a change that leaves
// this transform's own origin where it was, as a local rotation does; the children still get a
// full mark, because they swing around that origin.
void Transform::MarkDirty(bool keepsPosition) {
    worldDirty_ = true;
    if (!keepsPosition) {
        // A clean position becoming stale is a move (a stale one was counted when it became stale).
        if (watched_ && !positionStale_) ++watchedMoves_;
        positionStale_ = true;
    }
    OnWorldChanged();
    if (sceneObject_ == nullptr) return;
    // Every child with a clean world is in cleanChildren_ (UpdateWorld puts it there).
    std::vector<Transform*> clean;
    // The list is taken off first, so the loop walks a local copy of it. Until a child's world is
    // read again the list stays empty, so repeated moves of a parent with no reads between them do
    // not walk the children again.
    clean.swap(cleanChildren_);
    for (Transform* child : clean) {
        // The flag must fall together with the list entry; otherwise UpdateWorld would not enter
        // the child again and later moves of the parent would miss it.
        child->inParentCleanList_ = false;
        // The test is on the position and not on worldDirty_: a child that only rotated is already
        // dirty, yet its position was still good and goes stale now.
        if (!child->positionStale_) child->MarkDirty();
    }
    // The list's storage goes back for the children to enter again (nothing above refills it).
    clean.clear();
    if (cleanChildren_.empty()) cleanChildren_.swap(clean);
}

// Finds the list through the current parent, so it must run while parent_ still names the parent
// whose list holds this transform. Otherwise the old list would keep a pointer to it.
void Transform::LeaveParentCleanList() {
    if (!inParentCleanList_) return;
    inParentCleanList_ = false;
    if (sceneObject_ == nullptr || sceneObject_->parent_ == nullptr) return;
    auto& list = sceneObject_->parent_->transform_->cleanChildren_;
    std::erase(list, this);
}

// Does nothing when the cache is good. Otherwise it brings the ancestors up to date from the root
// down, so a clean transform has clean ancestors, which is what lets MarkDirty follow only the
// clean-child lists.
void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    // Scale acts first, then rotation, then translation, so the local position is not affected by
    // this transform's own scale.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.f), localScale_);
    if (const Transform* parent = ParentTransform()) {
        parent->UpdateWorld();
        localToWorld_ = parent->localToWorld_ * local;
        // Renormalizing at each level keeps rounding errors from growing down a deep hierarchy.
        worldRotation_ = glm::normalize(parent->worldRotation_ * localRotation_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldToLocalValid_ = false;
    ++worldVersion_;
    // Must come before positionStale_ is cleared below. A pure rotation raises worldVersion_ but
    // not positionVersion_, so a reader of positions can tell that nothing moved.
    if (positionStale_) ++positionVersion_;
    worldDirty_ = false;
    positionStale_ = false;
    if (!inParentCleanList_ && sceneObject_ != nullptr && sceneObject_->parent_ != nullptr) {
        sceneObject_->parent_->transform_->cleanChildren_.push_back(const_cast<Transform*>(this));
        inParentCleanList_ = true;
    }
}

void Transform::SetLocalPosition(glm::vec3 position) {
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = ParentTransform();
    // With an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as the local (2, 0, 0).
    SetLocalPosition(parent != nullptr ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(position, 1.f)) : position);
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Normalized before the comparison, because the stored value is normalized too; a scaled copy
    // of the same quaternion can then count as no change.
    const glm::quat normalized = glm::normalize(rotation);
    if (SameBits(normalized, localRotation_)) return;
    localRotation_ = normalized;
    MarkDirty(true);
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* parent = ParentTransform();
    // World is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerRotation(degrees)); }
glm::vec3 Transform::EulerAngles() const { return ToEulerAngles(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerRotation(degrees)); }

void Transform::SetLocalScale(glm::vec3 scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::LossyScale() const {
    UpdateWorld();
    // Undo the world rotation; the diagonal of what is left is the scale along this transform's axes.
    const glm::mat3 scaleAndSkew = glm::mat3_cast(glm::inverse(worldRotation_)) * glm::mat3(localToWorld_);
    // With rotation undone, a parent scaled by 2 and a child scaled by (1, 3, 1) give (2, 6, 2).
    // Skew, which arises from a rotated child under an unevenly scaled parent, sits off the
    // diagonal and is dropped.
    return {scaleAndSkew[0][0], scaleAndSkew[1][1], scaleAndSkew[2][2]};
}

// [SECTION] Hierarchy

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (sceneObject_ == nullptr) {
        LOG_ERROR("Transform::SetParent: transform belongs to no object");
        return;
    }
    SceneObject* newParent = nullptr;
    if (parent != nullptr) {
        newParent = parent->sceneObject_;
        // Checks both directions of the link: the object must still hold this very transform. A
        // null parent skips the check and makes the object a root.
        if (newParent == nullptr || newParent->transform_.get() != parent) {
            LOG_ERROR("Transform::SetParent: parent transform is not in the scene");
            return;
        }
    }
    sceneObject_->Reparent(newParent, worldPositionStays);
}

int Transform::ChildCount() const { return sceneObject_ != nullptr ? sceneObject_->ChildCount() : 0; }

Transform* Transform::GetChild(int index) const {
    SceneObject* child = sceneObject_ != nullptr ? sceneObject_->GetChild(index) : nullptr;
    return child != nullptr ? child->transform_.get() : nullptr;
}

int Transform::SiblingIndex() const { return sceneObject_ != nullptr ? sceneObject_->SiblingIndexInternal() : 0; }

void Transform::SetSiblingIndex(int index) {
    if (sceneObject_ != nullptr) sceneObject_->SetSiblingIndexInternal(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

// Walks one path segment at a time through direct children: "Body/Arm" looks for "Body" here, then
// "Arm" below it. Among living children with equal names the first wins, and there is no going
// back to try the next one if the rest of the path fails.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (current != nullptr) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view name = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        if (current->sceneObject_ != nullptr) {
            for (const auto& child : current->sceneObject_->children_) {
                if (child->IsAlive() && child->Name() == name) {
                    next = child->transform_.get();
                    break;
                }
            }
        }
        if (slash == std::string_view::npos || next == nullptr) return const_cast<Transform*>(next);
        nameOrPath.remove_prefix(slash + 1);
        current = next;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform itself, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->ParentTransform()) {
        if (t == &ancestor) return true;
    }
    return false;
}

// [SECTION] Directions and matrices

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 direction = worldPoint - Position();
    if (glm::dot(direction, direction) < EPSILON * EPSILON) return;  // looking at itself: keep the rotation
    // A unit facing a standing enemy asks for the same rotation every frame.
    LookMemo& memo = lookMemo_;
    // Direction and up fully decide the world rotation, so the quaternion is worked out again only
    // when one of them changes.
    if (!memo.valid || !SameBits(memo.direction, direction) || !SameBits(memo.up, worldUp)) {
        memo = LookMemo{direction, worldUp, LookRotation(direction, worldUp), true};
    }
    const Transform* parent = ParentTransform();
    const uint64_t parentId = parent != nullptr ? parent->InstanceId() : 0;
    const uint64_t parentVersion = parent != nullptr ? parent->WorldVersion() : 0;
    // The same world rotation needs another local one once the parent turns or is replaced, so the
    // parent's id and version are compared too. The stored local rotation reveals a rotation set
    // from elsewhere since the last call.
    if (memo.applied && memo.parentId == parentId && memo.parentVersion == parentVersion &&
        SameBits(memo.local, localRotation_)) {
        return;  // SetRotation would work out the same local rotation again and keep it
    }
    SetRotation(memo.rotation);
    memo.applied = true;
    memo.parentId = parentId;
    memo.parentVersion = parentVersion;
    // Read back after SetRotation, so the memo holds the normalized bits that the next call will
    // compare.
    memo.local = localRotation_;
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) { LookAt(target.Position(), worldUp); }

glm::mat4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    // The inverse is made on first request after a change, so transforms that are only read
    // forwards do not pay for it.
    if (!worldToLocalValid_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        worldToLocalValid_ = true;
    }
    return worldToLocal_;
}

// For an unrotated transform at (5, 0, 0) with scale 2, the input (1, 0, 0) gives (7, 0, 0) as a
// point, (2, 0, 0) as a vector and (1, 0, 0) as a direction.
glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.f));
}
glm::vec3 Transform::TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(Rotation()) * direction;
}
glm::vec3 Transform::TransformVector(glm::vec3 vector) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.f));
}

void Transform::Translate(glm::vec3 delta, bool worldSpace) {
    // A local delta is rotated but not scaled, so the distance moved in the world equals the
    // delta's length whatever the scale.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(glm::vec3 eulerDegrees, bool worldSpace) {
    const glm::quat q = EulerRotation(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; the local case multiplies on the
        // right and turns about the transform's own axes.
        SetRotation(q * Rotation());
    } else {
        SetLocalRotation(localRotation_ * q);
    }
}

}  // namespace engine
