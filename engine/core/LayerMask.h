#pragma once
// [SECTION] LayerMask
// Names of the 32 object layers and bit masks over them. Built-in names: Default 0, TransparentFX 1,
// "Ignore Raycast" 2, Water 4, UI 5, Plane 8, Hero 9, Effect 10; the others may be named.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int LAYER_COUNT = 32;

    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string LayerToName(int layer);      // "" when unnamed or out of range
    // Mask with the bits of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);  // out of range: logged and ignored
    static void ResetNames();                                // back to the built-in table

    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < LAYER_COUNT ? 1u << layer : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
    static constexpr uint32_t EVERYTHING = 0xFFFFFFFFu;
};

}  // namespace engine
