#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A Canvas component above `object` (not on it), enabled; null when none.
Canvas* CanvasAbove(const SceneObject& object) {
    for (SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool AllCanvasesAboveEnabled(const SceneObject& object) {
    for (SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (!c->Enabled()) return false;
        }
    }
    return true;
}

void CollectGraphics(SceneObject& object, bool isStart, std::vector<Graphic*>& out) {
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
    if (!isStart) {
        if (Canvas* nested = object.GetComponent<Canvas>()) {
            if (!nested->Enabled() || nested->OverrideSorting()) return;  // hidden, or its own batch
        }
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->Enabled()) out.push_back(g);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* child = object.GetChild(i)) CollectGraphics(*child, false, out);
    }
}

// Screen-space, axis-aligned box of a rect.
glm::vec4 ScreenBox(const RectTransform& rect, const Camera* camera) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : rect.WorldCorners()) {
        const glm::vec2 p = RectTransform::WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

// [SECTION] Settings

void Canvas::Awake() { RectTransform::Ensure(GetSceneObject()); }

Camera* Canvas::WorldCamera() const { return worldCamera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetScaleFactor(float factor) { scaleFactor_ = factor > 0.f ? factor : 1.f; }

// [SECTION] Hierarchy

bool Canvas::IsRootCanvas() const { return CanvasAbove(*GetSceneObject()) == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(*root->GetSceneObject())) root = above;
    return root;
}

bool Canvas::IsSortingCanvas() const { return overrideSorting_ || IsRootCanvas(); }

Canvas* Canvas::SortingCanvas() {
    Canvas* c = this;
    while (!c->IsSortingCanvas()) c = CanvasAbove(*c->GetSceneObject());
    return c;
}

int Canvas::EffectiveSortingLayerValue() { return SortingLayer::ValueOf(SortingCanvas()->sortingLayerName_); }
int Canvas::EffectiveSortingOrder() { return SortingCanvas()->sortingOrder_; }

const Camera* Canvas::EventCamera() {
    Canvas* root = RootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera_.Get();
        case RenderMode::WorldSpace: {
            Camera* camera = root->worldCamera_.Get();
            return camera != nullptr ? camera : Camera::Main();
        }
    }
    return nullptr;
}

// [SECTION] Placement

void Canvas::PlaceRoot() {
    RectTransform* rect = RectTransform::Ensure(GetSceneObject());
    if (renderMode_ == RenderMode::WorldSpace) return;
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    glm::vec4 pixels{0.f, 0.f, float(Screen::Width()), float(Screen::Height())};
    if (camera != nullptr) pixels = camera->PixelRect();
    const glm::vec2 pixelSize(std::max(pixels.z, 1.f), std::max(pixels.w, 1.f));

    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
        SetScaleFactor(scaler->ComputeScaleFactor(pixelSize));
    }
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(pixelSize / scaleFactor_);

    glm::vec3 parentScale(1.f);
    if (Transform* parent = rect->Parent()) parentScale = parent->LossyScale();
    const auto safeDivide = [](glm::vec3 a, glm::vec3 b) {
        return glm::vec3(b.x != 0.f ? a.x / b.x : a.x, b.y != 0.f ? a.y / b.y : a.y, b.z != 0.f ? a.z / b.z : a.z);
    };
    if (camera == nullptr) {
        rect->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        rect->SetLocalScale(safeDivide(glm::vec3(scaleFactor_), parentScale));
        rect->SetPosition({pixels.x + pixelSize.x * 0.5f, pixels.y + pixelSize.y * 0.5f, 0.f});
        return;
    }
    const Transform& eye = camera->GetTransform();
    const float distance = std::max(planeDistance_, camera->NearClipPlane());
    const float viewHeight = camera->Orthographic()
                                 ? 2.f * camera->OrthographicSize()
                                 : 2.f * distance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    const float worldPerPixel = viewHeight / pixelSize.y;
    rect->SetRotation(eye.Rotation());
    rect->SetLocalScale(safeDivide(glm::vec3(scaleFactor_ * worldPerPixel), parentScale));
    rect->SetPosition(eye.Position() + eye.Forward() * distance);
}

// [SECTION] Frame

std::vector<Canvas*> Canvas::AllSortingCanvases() {
    struct Entry {
        Canvas* canvas;
        int overlay;
        float cameraDepth;
        int layer;
        int order;
        int index;
    };
    std::vector<Entry> entries;
    int index = 0;
    for (SceneObject* root : SceneObject::Roots()) {
        for (Canvas* c : root->GetComponentsInChildren<Canvas>()) {
            if (!c->IsActiveAndEnabled() || !c->IsSortingCanvas() || !AllCanvasesAboveEnabled(*c->GetSceneObject())) {
                continue;
            }
            Canvas* rootCanvas = c->RootCanvas();
            const Camera* camera = c->EventCamera();
            const bool overlay = rootCanvas->renderMode_ == RenderMode::ScreenSpaceOverlay ||
                                 (rootCanvas->renderMode_ == RenderMode::ScreenSpaceCamera && camera == nullptr);
            entries.push_back({c, overlay ? 1 : 0, camera != nullptr ? camera->Depth() : 0.f,
                               c->EffectiveSortingLayerValue(), c->sortingOrder_, index++});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return a.overlay < b.overlay;
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInOrder() {
    std::vector<Graphic*> out;
    CollectGraphics(*GetSceneObject(), true, out);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (SceneObject* root : SceneObject::Roots()) {
        for (Canvas* c : root->GetComponentsInChildren<Canvas>()) {
            if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
            c->PlaceRoot();
            LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Ensure(c->GetSceneObject()));
        }
    }
}

void Canvas::BuildDrawList(DrawList& out) {
    for (Canvas* canvas : AllSortingCanvases()) {
        const Camera* camera = canvas->EventCamera();
        for (Graphic* graphic : canvas->GraphicsInOrder()) {
            SceneObject& object = *graphic->GetSceneObject();
            const CanvasGroup::Effect group = CanvasGroup::EffectOn(object);
            if (group.alpha <= 0.f) continue;

            // Masks on the graphic's ancestors clip it; a mask hides its own graphic on request.
            DrawClip clip;
            bool hidden = false;
            for (Mask* own : object.GetComponents<Mask>()) {
                if (own->Enabled() && !own->ShowMaskGraphic()) hidden = true;
            }
            if (hidden) continue;
            for (SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
                Mask* mask = o->GetComponent<Mask>();
                if (mask == nullptr || !mask->Enabled()) continue;
                RectTransform* maskRect = RectTransform::Of(o);
                if (maskRect == nullptr) continue;
                const glm::vec4 box = ScreenBox(*maskRect, camera);
                clip.rect = clip.enabled ? Intersect(clip.rect, box) : box;
                clip.enabled = true;
            }

            UiMesh mesh = graphic->BuildMesh();
            const Transform& t = graphic->GetTransform();
            const glm::mat4 toWorld = t.LocalToWorldMatrix();
            const auto toScreen = [&](glm::vec2 local) {
                const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 0.f, 1.f));
                return RectTransform::WorldToScreenPoint(camera, world);
            };
            if (!mesh.vertices.empty()) {
                DrawCommand command;
                command.kind = DrawCommandKind::Triangles;
                command.sprite = mesh.sprite;
                command.clip = clip;
                command.vertices.reserve(mesh.vertices.size());
                for (const UiVertex& v : mesh.vertices) {
                    glm::vec4 color = v.color;
                    color.a *= group.alpha;
                    command.vertices.push_back({toScreen(v.position), v.uv, color});
                }
                out.Add(std::move(command));
            }
            if (!mesh.runs.empty()) {
                DrawCommand command;
                command.kind = DrawCommandKind::Text;
                command.clip = clip;
                const float pixelsPerUnit = glm::length(toScreen({0.f, 1.f}) - toScreen({0.f, 0.f}));
                for (const UiTextRun& run : mesh.runs) {
                    DrawTextRun r;
                    r.text = run.text;
                    r.topLeft = toScreen(run.topLeft);
                    r.pixelSize = run.fontSize * pixelsPerUnit;
                    r.color = run.color;
                    r.color.a *= group.alpha;
                    r.bold = run.bold;
                    r.italic = run.italic;
                    command.runs.push_back(std::move(r));
                }
                out.Add(std::move(command));
            }
        }
    }
}

}  // namespace engine
