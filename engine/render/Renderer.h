#pragma once
// [SECTION] Renderer
// Base of everything drawn in the world: a list of material slots, a sorting layer and order, and
// a bounds placeholder. Drawing itself comes with the window; until then renderers only carry state.
//
// Shared and instance materials: SharedMaterial(s) are the materials as assigned, possibly used by many
// renderers (a change shows on all of them). GetMaterial(s) give this renderer its own copies: the first
// call copies the slot's material (Material::Instantiate) and puts the copy in the slot, later calls
// return the same copy. A clone of the object gets its own copies of the original's own copies, so
// changing one unit never shows on another.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 size{0.f};  // full extent, world units
};

class Renderer : public Component {
public:
    ~Renderer() override;

    // Every active, enabled renderer, in creation order: what a drawing pass walks.
    static std::vector<Renderer*> All();

    // --- materials
    std::shared_ptr<Material> SharedMaterial() const;  // slot 0, or null when there is none
    void SetSharedMaterial(std::shared_ptr<Material> material);  // slot 0 (made when missing)
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    int MaterialCount() const { return int(materials_.size()); }

    std::shared_ptr<Material> GetMaterial();  // this renderer's own copy of slot 0; null without material
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    std::vector<std::shared_ptr<Material>> GetMaterials();  // own copies of every slot
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    bool OwnsMaterial(int slot) const;  // the slot holds this renderer's own copy

    // --- sorting (2D and transparent drawing)
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // --- bounds: a box of LocalBoundsSize() x the lossy scale around the object's position
    Bounds GetBounds() const;
    glm::vec3 LocalBoundsSize() const { return localBoundsSize_; }
    void SetLocalBoundsSize(glm::vec3 size) { localBoundsSize_ = size; }

protected:
    Renderer();
    Renderer(const Renderer& other);

private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: the material is this renderer's own copy
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    glm::vec3 localBoundsSize_{1.f};
};

}  // namespace engine
