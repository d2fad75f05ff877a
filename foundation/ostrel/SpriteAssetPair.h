#pragma once
// [SECTION] SpriteAssetPair
#include <string>

namespace Ostrel {

// A named sprite (SpriteAssetPair<>) or a named asset of any kind (SpriteAssetPair<T>).
template <class T = void>
struct SpriteAssetPair {
    std::string name;
    T asset{};
template <>
struct SpriteAssetPair<void> {
    std::string spriteName;
    std::string sprite;
};

}  // namespace Ostrel
