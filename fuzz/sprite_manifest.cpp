// The sprite manifest "Sprites/manifest.json", read from a resource root of its own.
#include <cmath>

#include "engine/render/SpriteManifest.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(sprite_manifest) {
    const std::filesystem::path root = fuzz::ScratchFolder() / "res";
    std::filesystem::create_directories(root / "Sprites");
    FUZZ_CHECK(fuzz::WriteScratch(root / "Sprites" / "manifest.json", fuzz::Text(data, size)));
    // The resource root is shared by the whole process. It is kept here and put back below,
    // because the test build runs other harnesses in the same process.
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    // Reload has to follow SetRoot, so that the names checked below come from the manifest just
    // written and not from an earlier one.
    engine::SpriteManifest::Reload();
    for (const std::string& name : engine::SpriteManifest::Names()) {
        auto info = engine::SpriteManifest::Find(name);
        FUZZ_CHECK(info.has_value());
        FUZZ_CHECK(info->pixelsPerUnit > 0.f && std::isfinite(info->pixelsPerUnit));
        // Image files stay inside the Sprites folder.
        const std::string file = info->file.lexically_normal().string();
        FUZZ_CHECK(file.rfind((root / "Sprites").lexically_normal().string(), 0) == 0);
    }
    // The second Reload follows the restored root, so entries of the fuzzed manifest do not stay
    // behind.
    engine::Resources::SetRoot(previous);
    engine::SpriteManifest::Reload();
    return 0;
}
