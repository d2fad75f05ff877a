/*
 * Parses the sprite manifest into process-wide tables and answers lookups from them. Find, Names
 * and GroupSprite share one lazily loaded state; sprites added through Register sit in a separate
 * table, so loading the manifest again does not remove them. A process reset replaces the whole
 * state, registered sprites included.
 */
#include "engine/render/SpriteManifest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

struct ManifestState {
    bool loaded = false;
    std::map<std::string, SpriteInfo, std::less<>> sprites;
    std::map<std::string, SpriteInfo, std::less<>> registered;
    // Names already reported by WarnMissing, so a sprite looked up every frame does not fill the
    // log.
    std::set<std::string, std::less<>> warned;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> groups;
};

// Joins the one process reset: the next use reads the manifest of the resource folder then in force.
ManifestState& State() {
    static auto* state = new ManifestState();
    // A function-local static, so the reset is registered once, at first use. The lambda assigns a
    // fresh state into the same object, which keeps the pointer valid.
    static const bool registered = ProcessState::Register("engine.SpriteManifest", [] { *state = ManifestState(); });
    (void)registered;
    return *state;
}

// Image files are named relative to the Sprites folder; the same path checks as resource paths apply.
bool IsSafeRelativeFile(const std::string& file) {
    return !file.empty() && Resources::IsValidPath(file);
}

// A number of the manifest: finite and within float's range, else the fallback (1e40 would be
// infinity, and a float cast of it undefined).
float Number(const nlohmann::json& value, float fallback, const std::string& sprite, const char* what) {
    if (value.is_null()) return fallback;
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
            return static_cast<float>(d);
        }
    }
    LOG_WARN("sprite manifest: ", sprite, " has a bad ", what, " ", value.dump(), "; ", fallback, " is used");
    return fallback;
}

// An absent key gives the fallback silently, as does null; a value that is present but unusable
// gives it with a warning from Number.
float Member(const nlohmann::json& entry, const char* key, float fallback, const std::string& sprite) {
    auto it = entry.find(key);
    return it == entry.end() ? fallback : Number(*it, fallback, sprite, key);
}

void Load(ManifestState& state) {
    // Set before reading, so a missing or broken manifest is not tried again on every lookup.
    state.loaded = true;
    state.sprites.clear();
    state.groups.clear();
    std::optional<std::string> text = Resources::LoadText("Sprites/manifest");
    if (!text) return;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        // Throws when "sprites" is absent, so such a manifest is rejected before its groups are
        // read.
        const nlohmann::json& sprites = doc.at("sprites");
        if (auto groups = doc.find("groups"); groups != doc.end() && groups->is_object()) {
            for (const auto& [group, entries] : groups->items()) {
                if (!entries.is_object()) continue;
                for (const auto& [key, sprite] : entries.items()) {
                    if (sprite.is_string()) state.groups[group][key] = sprite.get<std::string>();
                }
            }
        }
        const std::filesystem::path folder = Resources::Root() / "Sprites";
        for (auto it = sprites.begin(); it != sprites.end(); ++it) {
            const nlohmann::json& entry = it.value();
            SpriteInfo info;
            info.name = it.key();
            // Throws when the entry is not an object or "file" is not a string, which discards the
            // whole manifest; a string that fails the path check below costs only its own entry.
            const std::string file = entry.value("file", std::string());
            if (!IsSafeRelativeFile(file)) {
                LOG_WARN("sprite manifest: ", info.name, " has a bad file name \"", file, "\"; skipped");
                continue;
            }
            info.file = folder / file;
            info.size = {Member(entry, "width", 0.f, info.name), Member(entry, "height", 0.f, info.name)};
            // Anything but a two-element array keeps the centred default. Elements fall back one
            // by one: [0.2, "x"] gives (0.2, 0.5) and a warning.
            if (entry.contains("pivot") && entry["pivot"].is_array() && entry["pivot"].size() == 2) {
                info.pivot = {Number(entry["pivot"][0], 0.5f, info.name, "pivot"),
                              Number(entry["pivot"][1], 0.5f, info.name, "pivot")};
            }
            info.pixelsPerUnit = Member(entry, "pixelsPerUnit", 100.f, info.name);
            // Number accepts any finite value, so zero and negative densities are caught here.
            if (info.pixelsPerUnit <= 0.f) info.pixelsPerUnit = 100.f;
            if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4) {
                for (int i = 0; i < 4; ++i) info.border[i] = Number(entry["border"][i], 0.f, info.name, "border");
            }
            state.sprites[info.name] = std::move(info);
        }
    } catch (const std::exception& e) {
        LOG_ERROR("sprite manifest: cannot read res/Sprites/manifest.json: ", e.what());
        // Entries stored before the exception are dropped as well, so a failed read never leaves a
        // half-filled table.
        state.sprites.clear();
        state.groups.clear();
    }
}

}  // namespace

std::optional<SpriteInfo> SpriteManifest::Find(std::string_view name) {
    ManifestState& state = State();
    // Registered sprites come first: they override a manifest entry of the same name and are found
    // without loading the manifest.
    if (auto it = state.registered.find(name); it != state.registered.end()) return it->second;
    if (!state.loaded) Load(state);
    if (auto it = state.sprites.find(name); it != state.sprites.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> SpriteManifest::Names() {
    ManifestState& state = State();
    if (!state.loaded) Load(state);
    std::vector<std::string> names;
    for (const auto& [name, info] : state.sprites) names.push_back(name);
    for (const auto& [name, info] : state.registered) {
        // A name in both tables is listed once. Registered names are appended after the
        // manifest's, hence the sort below.
        if (!state.sprites.count(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> SpriteManifest::GroupSprite(std::string_view group, std::string_view key) {
    ManifestState& state = State();
    if (!state.loaded) Load(state);
    auto g = state.groups.find(group);
    if (g == state.groups.end()) return std::nullopt;
    auto it = g->second.find(key);
    if (it == g->second.end()) return std::nullopt;
    return it->second;
}

void SpriteManifest::Reload() {
    // The old tables stay in place until the next Load clears them. Forgetting the warnings lets a
    // sprite that is still missing be reported again.
    State().loaded = false;
    State().warned.clear();
}

void SpriteManifest::Register(SpriteInfo info) { State().registered[info.name] = std::move(info); }

bool SpriteManifest::WarnMissing(std::string_view name) {
    ManifestState& state = State();
    if (state.warned.count(name)) return false;
    state.warned.emplace(name);
    LOG_WARN("sprite ", name, " is missing; drawn as a labelled box");
    return true;
}

}  // namespace engine
