#pragma once
// [SECTION] SharedSprite
// A sprite as the game's helpers hand it out: the resource path of a picture in the sprite manifest
// ("Sprites/SharedSprites/Coins"). Sprites are looked up through ISpriteSource so that the helpers work
// without the rendering layer; the default source finds the path in the sprite manifest (the names the
// renderer draws by) and checks that its picture file exists.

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
