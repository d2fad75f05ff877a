#pragma once
// [SECTION] SpriteManifest
// The named sprites of the game: res/Sprites/manifest.json lists each sprite by the name the game asks
// for ("Sprites/Heads/001") with its image file (relative to res/Sprites), pixel size, pivot, pixels per
// unit and nine-slice border. Loaded on first use from the resource root; Reload after a root change.
//
// A name that is not listed reads as std::nullopt; drawing shows a labelled box for it and says so
// once in the log (WarnMissing).
//
// Manifest form:
//   { "sprites": { "Sprites/Heads/001": { "file": "Heads/001.png", "width": 128, "height": 128,
//                  "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [0, 0, 0, 0] } } }
// border is left, bottom, right, top in pixels. An optional "groups" object names sprite groups (an
// atlas looked up by a short key): { "groups": { "starQualityAtlas": { "1": "Sprites/Stars/1" } } }.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct SpriteInfo {
    std::string name;
    std::filesystem::path file;  // absolute, under the resource root
    glm::vec2 size{0.f};         // pixels
    glm::vec2 pivot{0.5f};       // normalised
    float pixelsPerUnit = 100.f;
    glm::vec4 border{0.f};       // left, bottom, right, top, pixels
};

class SpriteManifest {
public:
    static std::optional<SpriteInfo> Find(std::string_view name);
    static std::vector<std::string> Names();  // sorted
    static void Reload();                     // reads the manifest again on next use
    // Tests and tools: a sprite known without a manifest entry (e.g. a generated texture).
    static void Register(SpriteInfo info);

    // Logs "sprite <name> is missing" the first time a name is reported; true when it was new.
    static bool WarnMissing(std::string_view name);

    // The sprite name under `key` in group `group`; nullopt when either is not listed.
    static std::optional<std::string> GroupSprite(std::string_view group, std::string_view key);
};

// A named group of the manifest, as a settings asset holds a sprite atlas.
struct SpriteGroup {
    std::string name;
    // The sprite listed under key (e.g. a star count "3"), when the manifest has one with a picture.
    std::optional<SpriteInfo> GetSprite(std::string_view key) const {
        auto sprite = SpriteManifest::GroupSprite(name, key);
        return sprite ? SpriteManifest::Find(*sprite) : std::nullopt;
    }
};

}  // namespace engine
