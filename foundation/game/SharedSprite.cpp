#include "foundation/game/SharedSprite.h"

#include <filesystem>

#include "engine/resources/Resources.h"

std::shared_ptr<const SharedSprite> ResourceSpriteSource::LoadSprite(const std::string& path) {
    if (!engine::Resources::IsValidPath(path)) return nullptr;
    for (const char* extension : {".png", ".jpg"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(engine::Resources::Root() / (path + extension), ec)) {
            return std::make_shared<const SharedSprite>(SharedSprite{path});
        }
    }
    return nullptr;
}
