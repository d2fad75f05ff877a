#pragma once
// [SECTION] SharedSprite
// A sprite as the game's helpers hand it out: the resource path of a picture in the sprite manifest
// ("Sprites/SharedSprites/Coins"). Sprites are looked up through ISpriteSource so that the helpers work
// without the rendering layer; the default source finds the path in the sprite manifest (the names the
// renderer draws by) and checks that its picture file exists. The source is a seam: the composition root
// installs the resource files, tests their own; with none installed the manifest is read.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Services.h"

struct SharedSprite {
    std::string path;
};

class ISpriteSource {
public:
    static constexpr const char* kSeamName = "foundation.SpriteSource";
    virtual ~ISpriteSource() = default;
    // The sprite at the resource path, or nullptr when there is none.
    virtual std::shared_ptr<const SharedSprite> LoadSprite(const std::string& /*path*/) { return nullptr; }
};

class ResourceSpriteSource : public ISpriteSource {
public:
    std::shared_ptr<const SharedSprite> LoadSprite(const std::string& path) override;
};
