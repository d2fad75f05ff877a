/*
 * Tracks live renderers in one list and manages which material slots a renderer shares and which
 * it has copied for itself. materials_ and owned_ run in parallel and must keep the same length:
 * setters clear the owned flag, OwnCopy sets it on the first request for a private copy, and the
 * copy constructor uses it to decide what to duplicate.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Renderer*>& Registry() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

}  // namespace

Renderer::Renderer() { Registry().push_back(this); }

Renderer::~Renderer() {
    auto& all = Registry();
    // std::remove keeps the order of the others, so All() still lists them in creation order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Renderer*> Renderer::All() {
    // Callers get their own vector, so creating or destroying renderers while walking it does not
    // invalidate the iteration.
    std::vector<Renderer*> out;
    for (Renderer* r : Registry()) {
        if (r->IsActiveAndEnabled()) out.push_back(r);
    }
    return out;
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      owned_(other.owned_),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      localBoundsSize_(other.localBoundsSize_) {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Slots not owned keep pointing at the same shared material as the original; empty slots
        // stay null.
        if (owned_[i] && materials_[i]) {
            auto copy = materials_[i]->Instantiate();
            copy->SetName(materials_[i]->Name());  // already "(Instance)": keep the name as it is
            materials_[i] = std::move(copy);
        }
    }
    Registry().push_back(this);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // Clearing the flag makes the next GetMaterial copy again, even if the material assigned
        // here came from GetMaterial itself.
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
    // An empty slot stays empty and unowned, so a material assigned later is still copied on first
    // request.
    if (!materials_[slot]) return nullptr;
    if (!owned_[slot]) {
        materials_[slot] = materials_[slot]->Instantiate();
        owned_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::GetMaterial() { return materials_.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

bool Renderer::OwnsMaterial(int slot) const {
    // The sign is checked before the cast, since a negative int would turn into a huge
    // std::size_t.
    return slot >= 0 && std::size_t(slot) < owned_.size() && owned_[std::size_t(slot)];
}

Bounds Renderer::GetBounds() const {
    const Transform& t = GetTransform();
    return Bounds{t.Position(), localBoundsSize_ * t.LossyScale()};
}

}  // namespace engine
