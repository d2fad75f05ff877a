#pragma once
// [SECTION] Material
// What a renderer draws with: a shader name, named colour, float and texture properties, and shader
// keyword flags. Materials are assets, not scene objects: renderers hold them through shared_ptr, and a
// material shared by several renderers changes for all of them. Renderer::GetMaterial gives a renderer
// its own copy (see Renderer.h).
//
// The main colour and main texture are the properties "_Color" and "_MainTex", as the shaders name them.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class Material {
public:
    static constexpr const char* COLOR_PROPERTY = "_Color";
    static constexpr const char* MAIN_TEXTURE_PROPERTY = "_MainTex";

    static std::shared_ptr<Material> Create(std::string name, std::string shaderName = "Standard");

    // A copy with the same shader, properties and keywords, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

    // --- identity
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // --- colours (r, g, b, a); a missing property reads as white
    glm::vec4 GetColor() const { return GetColor(COLOR_PROPERTY); }
    void SetColor(glm::vec4 color) { SetColor(COLOR_PROPERTY, color); }
    glm::vec4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, glm::vec4 color);

    // --- floats; a missing property reads as 0
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    // --- textures by resource path (e.g. a sprite path); a missing property reads as ""
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string resourcePath);
    const std::string& MainTexture() const { return GetTexture(MAIN_TEXTURE_PROPERTY); }
    void SetMainTexture(std::string resourcePath) { SetTexture(MAIN_TEXTURE_PROPERTY, std::move(resourcePath)); }

    bool HasProperty(std::string_view property) const;  // colour, float or texture of that name

    // --- shader keywords (case-sensitive names such as "_Handle_Ambient"); enabling twice is harmless
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

private:
    Material(std::string name, std::string shaderName);

    std::string name_;
    std::string shaderName_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
