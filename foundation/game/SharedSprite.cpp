#include "foundation/game/SharedSprite.h"

#include <filesystem>

#include "engine/render/SpriteManifest.h"
#include "engine/resources/Resources.h"

std::shared_ptr<const SharedSprite> ResourceSpriteSource::LoadSprite(const std::string& path) {
    if (!engine::Resources::IsValidPath(path)) return nullptr;
    // The name the renderer draws by: a sprite of the manifest whose picture file is there.
    if (auto info = engine::SpriteManifest::Find(path)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(info->file, ec)) return std::make_shared<const SharedSprite>(SharedSprite{path});
    }
    return nullptr;
}
