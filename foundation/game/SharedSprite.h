#pragma once
// [SECTION] SharedSprite
// A sprite as the game's helpers hand it out: the resource path of a picture in the sprite manifest
// ("Sprites/SharedSprites/Coins"). Sprites are looked up through ISpriteSource so that the helpers work
// without the rendering layer; the default source checks that a picture file exists under the
// resource root (.png, .jpg).

#include <memory>
#include <optional>
#include <string>

struct SharedSprite {
    std::string path;
};

class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;
    // The sprite at the resource path, or nullptr when there is none.
    virtual std::shared_ptr<const SharedSprite> LoadSprite(const std::string& path) = 0;
};

class ResourceSpriteSource : public ISpriteSource {
public:
    std::shared_ptr<const SharedSprite> LoadSprite(const std::string& path) override;
};
