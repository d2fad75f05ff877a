#pragma once
// [SECTION] Transform
// Placement of a SceneObject: local position, rotation (quaternion) and scale relative to the parent.
// Y is up, forward is +Z, right is +X; Euler angles are in degrees, applied Z, then X, then Y.
// The children (in order) belong to the SceneObject; a Transform only reads them. World values are
// computed from the parent chain and cached until something above changes.
//
// SceneObject holds its Transform through a unique_ptr so the UI layer can swap in a RectTransform
// (SceneObject::UseTransform); a subclass that adds state overrides CloneTransform.

#include <cstdint>
#include <memory>
#include <vector>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// [SECTION] Rotation helpers (same conventions as Transform)
glm::quat EulerRotation(glm::vec3 degrees);  // Z, then X, then Y
glm::vec3 ToEulerAngles(glm::quat rotation);  // degrees, each in [0, 360)
// The rotation whose forward is `forward` and whose up is as close to `up` as possible; identity for a
// zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

class Transform : public Object {
public:
    Transform();
    ~Transform() override;

    SceneObject* GetSceneObject() const { return sceneObject_; }

    // [SECTION] Placement
    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position);
    glm::vec3 Position() const {  // world (inline: read by every unit for every other, each frame)
        if (positionStale_) UpdateWorld();
        return glm::vec3(localToWorld_[3]);
    }
    void SetPosition(glm::vec3 position);

    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::quat Rotation() const;  // world
    void SetRotation(glm::quat rotation);

    glm::vec3 LocalEulerAngles() const;  // degrees, each in [0, 360)
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);

    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);
    // World scale as far as a scale vector can say it (exact without skew from rotated non-uniform
    // parents).
    glm::vec3 LossyScale() const;
    // Changes whenever the world placement was worked out again (after a change here or above): a
    // caller keeping something computed from the world values keeps it while this stays the same.
    uint64_t WorldVersion() const {
        if (worldDirty_) UpdateWorld();
        return worldVersion_;
    }
    // Changes whenever the world position was worked out again, which a change of this transform's
    // own rotation alone does not call for (its scale, its parent and anything above do).
    uint64_t PositionVersion() const {
        if (positionStale_) UpdateWorld();
        return positionVersion_;
    }
    // Watched transforms count their moves together: while WatchedMoves() stays the same, no watched
    // transform's world position changed (a walk over many units' positions reads each one only once
    // until then). Watching cannot be undone; it costs a change of position one count.
    void WatchPosition() const { watched_ = true; }
    static uint64_t WatchedMoves() { return watchedMoves_; }

    // [SECTION] Hierarchy
    Transform* Parent() const;
    // worldPositionStays keeps the world position, rotation and (lossy) scale; otherwise the local
    // values are kept. Refused (logged) for a parent that is this transform or below it, or destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Children destroyed in this frame still count until the frame ends, so indices stay put while a
    // loop destroys children; Find and the component queries skip them.
    int ChildCount() const;
    Transform* GetChild(int index) const;  // nullptr when out of range
    int SiblingIndex() const;              // among the parent's children (or the scene's roots)
    void SetSiblingIndex(int index);       // clamped into range
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A direct child by name, or a path of names "a/b/c" below this one; nullptr when absent.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // [SECTION] Directions and matrices
    glm::vec3 Forward() const;  // world +Z of this transform
    glm::vec3 Right() const;    // world +X
    glm::vec3 Up() const;       // world +Y
    // Turns so that Forward points at worldPoint, with Up as close to worldUp as possible.
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0});

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const;  // rotation only
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
    glm::vec3 TransformVector(glm::vec3 vector) const;  // rotation and scale

    void Translate(glm::vec3 delta, bool worldSpace = false);
    void Rotate(glm::vec3 eulerDegrees, bool worldSpace = false);

    // A fresh transform of the same kind with the same local values (no object, no children). Used by
    // SceneObject::Clone; subclasses with their own state override it.
    virtual std::unique_ptr<Transform> CloneTransform() const;

protected:
    Transform(const Transform& other);  // copies local values only

    // Called after the parent changed (the new parent is already in place).
    virtual void OnParentChanged() {}
    // Called when this transform's world placement may have changed (own or an ancestor's change).
    virtual void OnWorldChanged() {}
    // Called after the object's own active flag flipped or it moved among its siblings (the UI lays
    // out again what a layout group's children list changed).
    virtual void OnSiblingsOrActiveChanged() {}

private:
    friend class SceneObject;
    friend class World;

    // The world placement must be worked out again. keepsPosition: only this transform's own rotation
    // changed, which leaves its world position as it was (not its children's).
    void MarkDirty(bool keepsPosition = false);
    void UpdateWorld() const;
    // Leaves the parent's list of children with a clean world (before the parent changes or this
    // transform goes away).
    void LeaveParentCleanList();
    const Transform* ParentTransform() const;

    SceneObject* sceneObject_ = nullptr;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};

    mutable bool worldDirty_ = true;  // dirty implies every descendant dirty with a stale position
    // The world position (localToWorld_'s last column) must be worked out again; implies worldDirty_.
    // Turning a unit leaves its position as it was, so the walks that read positions between turns
    // do not work the whole matrix out each time.
    mutable bool positionStale_ = true;
    mutable uint64_t positionVersion_ = 0;
    mutable bool watched_ = false;
    static inline uint64_t watchedMoves_ = 0;
    mutable uint64_t worldVersion_ = 0;  // beside the flag: WorldVersion() reads one cache line
    // The children whose world is clean (and maybe a few that became dirty since): MarkDirty visits
    // only these, so moving a parent of a thousand rows that were never read costs nothing per row.
    mutable std::vector<Transform*> cleanChildren_;
    mutable bool inParentCleanList_ = false;
    mutable glm::mat4 localToWorld_{1.f};
    mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    // The inverse of localToWorld_, worked out when first asked for after the world changed (children
    // placed in world coordinates ask for their parent's every time).
    mutable glm::mat4 worldToLocal_{1.f};
    mutable bool worldToLocalValid_ = false;
    // The last LookRotation worked out by LookAt, for the same direction and up asked again.
    struct LookMemo {
        glm::vec3 direction{0.f};
        glm::vec3 up{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        bool valid = false;
        // The local rotation that rotation came to under the parent as it was then: asked again with
        // both unchanged, the rotation is already in place.
        bool applied = false;
        uint64_t parentId = 0;
        uint64_t parentVersion = 0;
        glm::quat local{1.f, 0.f, 0.f, 0.f};
    };
    mutable LookMemo lookMemo_;
};

}  // namespace engine
