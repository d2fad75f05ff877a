/*
 * Gives each object an id that stops resolving once the object is gone. Construction takes a slot
 * from a shared table, reusing freed slots before growing it, and records the object there;
 * MarkDead clears the slot's live flag, and the destructor hands the slot back. A copy normally
 * takes a fresh slot, but while pendingClaims is set it can take over a slot reserved earlier for
 * its original. The live count and objectLifeChanges are kept in step along the way.
 */
#include "engine/core/Object.h"

#include <cstdint>

#include "engine/core/ObjectClaims.h"

namespace engine {

namespace detail {

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t>* free = new std::vector<uint32_t>();
    return *free;
}
std::size_t liveCount = 0;

// Takes a slot and bumps its generation; the id packs both.
uint64_t AllocateSlot(Object* object) {
    auto& slots = ObjectSlots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    ObjectSlot& slot = slots[index];
    ++slot.generation;
    slot.object = object;
    // A reserved slot (null object) is not live, so its id resolves to null until Claim fills it
    // in.
    slot.live = object != nullptr;
    // The index is stored plus one so that no id is 0: slot 0 in generation 1 gives 0x100000001.
    return (static_cast<uint64_t>(slot.generation) << 32) | (static_cast<uint64_t>(index) + 1);
}

void ReleaseSlot(uint64_t id) {
    const uint32_t index = static_cast<uint32_t>(id) - 1;
    auto& slots = ObjectSlots();
    if (index >= slots.size()) return;
    ObjectSlot& slot = slots[index];
    // An id from an earlier generation must not free the slot under its present holder.
    if (slot.generation != static_cast<uint32_t>(id >> 32)) return;
    slot.object = nullptr;
    slot.live = false;
    ++objectLifeChanges;
    // A slot whose generation is spent is retired so that no id repeats.
    if (slot.generation != UINT32_MAX) FreeSlots().push_back(index);
}
}  // namespace

std::unordered_map<uint64_t, uint64_t>* pendingClaims = nullptr;

}  // namespace detail

Object::Object() : id_(detail::AllocateSlot(this)) { ++detail::liveCount; }

Object::Object(const Object& other) {
    if (detail::pendingClaims != nullptr) {
        auto it = detail::pendingClaims->find(other.id_);
        if (it != detail::pendingClaims->end()) {
            const uint64_t reserved = it->second;
            detail::pendingClaims->erase(it);
            Claim(reserved);
            return;
        }
    }
    id_ = detail::AllocateSlot(this);
    ++detail::liveCount;
}

Object::~Object() {
    // MarkDead has already lowered the count for a destroyed object, so only one still alive is
    // counted off here.
    if (alive_) --detail::liveCount;
    detail::ReleaseSlot(id_);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    --detail::liveCount;
    ++detail::objectLifeChanges;
    const uint32_t index = static_cast<uint32_t>(id_) - 1;
    auto& slots = detail::ObjectSlots();
    if (index < slots.size() && slots[index].generation == static_cast<uint32_t>(id_ >> 32)) slots[index].live = false;
}

std::size_t Object::LiveCount() { return detail::liveCount; }

uint64_t Object::ReserveId() { return detail::AllocateSlot(nullptr); }

void Object::ReleaseReserved(uint64_t id) { detail::ReleaseSlot(id); }

void Object::Claim(uint64_t reservedId) {
    id_ = reservedId;
    const uint32_t index = static_cast<uint32_t>(reservedId) - 1;
    detail::ObjectSlot& slot = detail::ObjectSlots()[index];
    slot.object = this;
    slot.live = true;
    ++detail::liveCount;
    ++detail::objectLifeChanges;
}

}  // namespace engine
