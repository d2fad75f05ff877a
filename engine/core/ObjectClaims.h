#pragma once
// Internal to engine/core: ids reserved for the copies made by SceneObject::Clone. While set, copying
// an Object whose id is a key gives the copy the reserved id (each key once).

#include <cstdint>
#include <unordered_map>

namespace engine::detail {

extern std::unordered_map<uint64_t, uint64_t>* pendingClaims;

}  // namespace engine::detail
