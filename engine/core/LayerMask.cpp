/*
 * Answers layer lookups from one process-wide table of 32 names, in which an empty string marks an
 * unnamed layer. The table is filled with the built-in names on first use and replaced by them
 * again in ResetNames. Masks are built by turning each name into an index and then into a bit.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::LAYER_COUNT> BuiltIn() {
    std::array<std::string, LayerMask::LAYER_COUNT> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Plane";
    names[9] = "Hero";
    names[10] = "Effect";
    return names;
}
std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
    static std::array<std::string, LayerMask::LAYER_COUNT> names = BuiltIn();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer, which is 3 in the
    // built-in table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < LAYER_COUNT; ++i) {
        // When two layers share a name, the lower index wins.
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which Bit turns into 0. "UI" and "Hero" give 1 << 5 | 1 << 9, or
    // 0x220.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        LOG_ERROR("LayerMask::SetLayerName: layer ", layer, " out of range 0..31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = BuiltIn(); }

}  // namespace engine
