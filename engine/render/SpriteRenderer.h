#pragma once
// [SECTION] SpriteRenderer
// Draws one sprite (by name in the sprite manifest, e.g. "Sprites/SharedSprites/Coins") as a quad of
// Size() world units at scale 1, tinted by its colour. The quad faces the screen, unless it is set to
// lie flat: then it lies in its object's x-z plane (the ground), Size().x along x and Size().y along z,
// and is seen in perspective.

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
    bool FlatOnGround() const { return flat_; }
    void SetFlatOnGround(bool flat) { flat_ = flat; }

private:
    std::string sprite_;
    glm::vec4 color_{1.f};
    glm::vec2 size_{1.f, 1.f};
    bool flipX_ = false;
    bool flipY_ = false;
    bool flat_ = false;
};

}  // namespace engine
