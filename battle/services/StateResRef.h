#pragma once
// [SECTION] Named resources of a model part
// A component holding a tag and named materials, set on the unit's template. The unit looks at the
// ones tagged "MatSkin" to switch between its own-side and enemy-side skin.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "foundation/singleton/BremForDebug.h"

class StateResRef : public BremForDebug {
public:
    std::string StateTag;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Material>>> materials;

    // The material of that name, or null.
    std::shared_ptr<engine::Material> GetMaterial(const std::string& name) const {
        for (const auto& entry : materials) {
            if (entry.first == name) return entry.second;
        }
        return nullptr;
    }
};
