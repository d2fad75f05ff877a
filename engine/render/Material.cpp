/*
 * Keeps colours, floats and texture paths in three separate maps, plus a set of keywords, all
 * searched by string_view. The getters never insert: a miss returns a fixed default, so reading a
 * property does not make HasProperty true. Create and Instantiate both hand the new material out
 * in a shared_ptr.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, std::string shaderName)
    : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string name, std::string shaderName) {
    // The constructor is private, so std::make_shared could not reach it; new inside a member can.
    return std::shared_ptr<Material>(new Material(std::move(name), std::move(shaderName)));
}

std::shared_ptr<Material> Material::Instantiate() const {
    std::shared_ptr<Material> copy(new Material(*this));
    // The suffix is added on every call: an instance of "Rock (Instance)" is named "Rock
    // (Instance) (Instance)" unless the caller renames it.
    copy->name_ = name_ + " (Instance)";
    return copy;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? glm::vec4{1.f} : it->second;
}

void Material::SetColor(std::string_view property, glm::vec4 color) {
    auto it = colors_.find(property);
    if (it == colors_.end()) {
        // The maps compare with std::less<>, so the lookup takes the string_view as it is and a
        // std::string key is built only for a new property.
        colors_.emplace(std::string(property), color);
    } else {
        it->second = color;
    }
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end()) {
        floats_.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
}

const std::string& Material::GetTexture(std::string_view property) const {
    // The result is a reference, so a miss needs a string that outlives the call.
    static const std::string empty;
    auto it = textures_.find(property);
    return it == textures_.end() ? empty : it->second;
}

void Material::SetTexture(std::string_view property, std::string resourcePath) {
    auto it = textures_.find(property);
    if (it == textures_.end()) {
        textures_.emplace(std::string(property), std::move(resourcePath));
    } else {
        it->second = std::move(resourcePath);
    }
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.count(property) > 0 || floats_.count(property) > 0 || textures_.count(property) > 0;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keywords_.find(keyword) == keywords_.end()) {
        keywords_.emplace(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) {
        keywords_.erase(it);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

}  // namespace engine
