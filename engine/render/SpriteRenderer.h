#pragma once
// [SECTION] SpriteRenderer
// Draws one sprite (by name in the sprite manifest, e.g. "Sprites/SharedSprites/Coins") as a quad of
// Size() world units at scale 1, tinted by its colour.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    const std::string& Sprite() const { return sprite_; }  // "" draws nothing
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec2 Size() const { return size_; }  // world units at scale 1
    void SetSize(glm::vec2 size) { size_ = size; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

private:
    std::string sprite_;
    glm::vec4 color_{1.f};
    glm::vec2 size_{1.f, 1.f};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
