/*
 * Builds a graphic's mesh and keeps the registry of active graphics. OnEnable adds to the
 * registry; OnDisable and the destructor remove from it, and AllActive hands it out. BuildMesh
 * lets PopulateMesh fill a fresh mesh, then runs the object's modifiers over it.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    const UiVertex bl{{min.x, min.y}, {uvMin.x, uvMin.y}, color};
    const UiVertex br{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
    const UiVertex tr{{max.x, max.y}, {uvMax.x, uvMax.y}, color};
    const UiVertex tl{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    // Two triangles sharing the diagonal from bl to tr, six vertices in all, both
    // counter-clockwise with y up.
    vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
}

void UiMesh::Clear() {
    vertices.clear();
    runs.clear();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Ensure(GetSceneObject()); }

Canvas* Graphic::GetCanvas() const {
    for (SceneObject* o = GetSceneObject(); o != nullptr; o = o->Parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->Enabled()) return c;
        }
    }
    return nullptr;
}

namespace {

std::vector<Graphic*>& Registry() {
    static auto* graphics = new std::vector<Graphic*>();
    return *graphics;
}

void Unregister(Graphic* graphic) {
    auto& all = Registry();
    auto it = std::find(all.begin(), all.end(), graphic);
    if (it == all.end()) return;
    *it = all.back();
    // The last entry fills the gap, so removal shifts nothing but changes the order. An absent
    // graphic is ignored, which lets callers unregister twice.
    all.pop_back();
}

}  // namespace

void Graphic::Awake() { RectTransform::Ensure(GetSceneObject()); }

void Graphic::OnEnable() {
    // Removing first keeps a repeated enable from listing the graphic twice.
    Unregister(this);
    Registry().push_back(this);
    SetLayoutDirty(*this);
}

void Graphic::OnDisable() {
    Unregister(this);
    SetLayoutDirty(*this);
}

// Covers destruction without a prior OnDisable, which would leave a dangling pointer in the
// registry.
Graphic::~Graphic() { Unregister(this); }

const std::vector<Graphic*>& Graphic::AllActive() { return Registry(); }

void Graphic::PopulateMesh(UiMesh& mesh) const {
    const UiRect r = RectTransform::Ensure(GetSceneObject())->Rect();
    mesh.AddQuad(r.Min(), r.Max(), {0.f, 0.f}, {1.f, 1.f}, DrawColor());
}

UiMesh Graphic::BuildMesh() {
    UiMesh mesh;
    PopulateMesh(mesh);
    for (Component* c : GetSceneObject()->AllComponents()) {
        if (!c->Enabled()) continue;
        // Modifiers run in component order, so a later one also works on what an earlier one
        // added.
        if (auto* modifier = dynamic_cast<IMeshModifier*>(c)) modifier->ModifyMesh(mesh);
    }
    return mesh;
}

bool Graphic::IsRaycastLocationValid(glm::vec2 localPoint) const {
    return RectTransform::Ensure(GetSceneObject())->Rect().Contains(localPoint);
}

}  // namespace engine
