#include "engine/render/SpriteManifest.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

struct ManifestState {
    bool loaded = false;
    std::map<std::string, SpriteInfo, std::less<>> sprites;
    std::map<std::string, SpriteInfo, std::less<>> registered;
    std::set<std::string, std::less<>> warned;
};

ManifestState& State() {
    static auto* state = new ManifestState();
    return *state;
}

// Image files are named relative to the Sprites folder; the same path checks as resource paths apply.
bool IsSafeRelativeFile(const std::string& file) {
    return !file.empty() && Resources::IsValidPath(file);
}

void Load(ManifestState& state) {
    state.loaded = true;
    state.sprites.clear();
    std::optional<std::string> text = Resources::LoadText("Sprites/manifest");
    if (!text) return;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        const nlohmann::json& sprites = doc.at("sprites");
        const std::filesystem::path folder = Resources::Root() / "Sprites";
        for (auto it = sprites.begin(); it != sprites.end(); ++it) {
            const nlohmann::json& entry = it.value();
            SpriteInfo info;
            info.name = it.key();
            const std::string file = entry.value("file", std::string());
            if (!IsSafeRelativeFile(file)) {
                LOG_WARN("sprite manifest: ", info.name, " has a bad file name \"", file, "\"; skipped");
                continue;
            }
            info.file = folder / file;
            info.size = {entry.value("width", 0.f), entry.value("height", 0.f)};
            if (entry.contains("pivot") && entry["pivot"].is_array() && entry["pivot"].size() == 2) {
                info.pivot = {entry["pivot"][0].get<float>(), entry["pivot"][1].get<float>()};
            }
            info.pixelsPerUnit = entry.value("pixelsPerUnit", 100.f);
            if (info.pixelsPerUnit <= 0.f) info.pixelsPerUnit = 100.f;
            if (entry.contains("border") && entry["border"].is_array() && entry["border"].size() == 4) {
                for (int i = 0; i < 4; ++i) info.border[i] = entry["border"][i].get<float>();
            }
            state.sprites[info.name] = std::move(info);
        }
    } catch (const std::exception& e) {
        LOG_ERROR("sprite manifest: cannot read res/Sprites/manifest.json: ", e.what());
        state.sprites.clear();
    }
}

}  // namespace

std::optional<SpriteInfo> SpriteManifest::Find(std::string_view name) {
    ManifestState& state = State();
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
        if (!state.sprites.count(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void SpriteManifest::Reload() {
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
