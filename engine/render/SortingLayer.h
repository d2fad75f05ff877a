#pragma once
// [SECTION] SortingLayer
// The named layers 2D renderers are drawn in, back to front: "Default" first, "UI" on top. Within a
// layer the sorting order decides (lower first).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr const char* DEFAULT = "Default";

    static const std::vector<std::string>& Names();  // back to front
    static bool Exists(std::string_view name);
    // Position of the layer in the drawing order; an unknown name draws as "Default" (0).
    static int ValueOf(std::string_view name);
    // Replaces the table; "Default" is put first when missing.
    static void SetNames(std::vector<std::string> names);
    static void Reset();  // "Default", "UI"
};

}  // namespace engine
