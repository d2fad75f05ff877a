#pragma once
// [SECTION] Object
// Base of everything a Ref<T> can point at: SceneObject, Component and Transform. Each object holds
// one slot of a process-wide table; its InstanceId packs the slot and the slot's generation, so an id
// is never reused and a stale id resolves to null. Destroy marks the slot dead at once (the object
// reads as gone) while the memory lives on until the end of the frame.
//
// Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
    bool live = false;  // false once Destroy was called (or the object is gone)
};

// Inline: every Ref resolves through it, many thousand times a frame.
inline std::vector<ObjectSlot>& ObjectSlots() {
    static std::vector<ObjectSlot>* slots = new std::vector<ObjectSlot>();  // never destroyed: objects may outlive statics
    return *slots;
}

// Counts every object that went (destroyed or freed) or came alive in a reserved slot: a caller keeping
// resolved handles keeps them while this stays the same.
inline uint64_t objectLifeChanges = 0;

// While a live subtree is cloned, Refs copied into the new components are redirected from the
// originals to their copies (original id -> copy id). Null outside a clone.
inline const std::unordered_map<uint64_t, uint64_t>* cloneRemap = nullptr;

inline uint64_t RemapForClone(uint64_t id) {
    if (cloneRemap == nullptr || id == 0) return id;
    auto it = cloneRemap->find(id);
    return it == cloneRemap->end() ? id : it->second;
}

}  // namespace detail

class Object {
public:
    virtual ~Object();

    uint64_t InstanceId() const { return id_; }  // unique, never reused, never 0
    bool IsAlive() const { return alive_; }      // false from the moment Destroy is called

    // The live object with this id, or nullptr (unknown, destroyed or freed).
    static Object* Resolve(uint64_t id) {
        if (id == 0) return nullptr;
        const uint32_t index = static_cast<uint32_t>(id) - 1;
        auto& slots = detail::ObjectSlots();
        if (index >= slots.size()) return nullptr;
        const detail::ObjectSlot& slot = slots[index];
        return slot.live && slot.generation == static_cast<uint32_t>(id >> 32) ? slot.object : nullptr;
    }

    static std::size_t LiveCount();  // objects alive now (tests and leak checks)

protected:
    Object();
    // A copy is a new object with its own id (or, inside a clone, the id reserved for it).
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }  // keeps this object's id

    // Marks the object dead: handles read null from now on. Idempotent.
    void MarkDead();

private:
    friend class SceneObject;
    friend class World;

    // Clone support: a slot taken now and claimed by the copy of `original` (see Object(const Object&)).
    static uint64_t ReserveId();
    static void ReleaseReserved(uint64_t id);  // a reserved id nobody claimed

    void Claim(uint64_t reservedId);

    uint64_t id_ = 0;
    bool alive_ = true;
};

}  // namespace engine
