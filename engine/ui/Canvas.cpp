/*
 * Places root canvases on the screen, decides which canvas each graphic draws in and in what
 * order, and turns the result into draw commands. Enabled canvases sit in one shared registry.
 * ForceUpdateCanvases places the roots and then rebuilds marked layouts; BuildDrawList does
 * neither, so it draws the placement it finds. It walks the sorting canvases from back to front
 * and merges each one's graphics with the sprite renderers that a sorting group puts inside a
 * canvas. Hierarchy paths are the common key that makes this merge possible.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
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

// CanvasAbove does not look at the enabled state, so a canvas below a disabled one still finds it
// as its parent. AllSortingCanvases uses this test to leave such canvases out.
bool AllCanvasesAboveEnabled(const SceneObject& object) {
    for (SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (!c->Enabled()) return false;
        }
    }
    return true;
}

std::vector<Canvas*>& Registry() {
    // Allocated once and not deleted, so a canvas destroyed while the program exits can still
    // unregister itself.
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

void Unregister(Canvas* canvas) {
    auto& all = Registry();
    auto it = std::find(all.begin(), all.end(), canvas);
    // A canvas that is not listed is ignored, which lets OnEnable, OnDisable and the destructor
    // all call this in whatever order they come.
    if (it == all.end()) return;
    *it = all.back();
    // The last entry has filled the gap, so the registry keeps no order. Code that needs one has
    // to sort, as AllSortingCanvases does.
    all.pop_back();
}

uint64_t& CulledCount() {
    // A running total that nothing here resets; the count for one frame is the difference between
    // two readings.
    static uint64_t culled = 0;
    return culled;
}

// Where an object stands in the hierarchy: sibling indices from its root down. Comparing two paths
// gives depth-first order (a parent before its children, siblings in order).
std::vector<int> HierarchyPath(const SceneObject& object) {
    std::vector<int> path;
    // Collected from the object upwards and then reversed. The third child of the first child of a
    // root with sibling index 1 gives {1, 0, 2}. Vectors compare element by element and a prefix
    // comes first, so {1, 0} < {1, 0, 2} < {1, 1}.
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) path.push_back(o->GetTransform().SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The sorting canvas a graphic on `object` draws in: the nearest canvas at or above it that overrides
// sorting, else the topmost canvas. Null outside any canvas and below a disabled canvas.
Canvas* SortingCanvasOf(const SceneObject& object) {
    Canvas* sorting = nullptr;
    Canvas* top = nullptr;
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        Canvas* c = o->GetComponent<Canvas>();
        if (c == nullptr) continue;
        // The walk goes on to the root even after an overriding canvas was found, because a
        // disabled canvas further up must still hide the graphic.
        if (!c->Enabled()) return nullptr;
        if (sorting == nullptr && c->OverrideSorting()) sorting = c;
        top = c;
    }
    return sorting != nullptr ? sorting : top;
}

struct OrderedGraphic {
    Graphic* graphic;
    std::vector<int> path;  // the object's hierarchy path, then the graphic's index among its object's graphics
};

// The graphics of every sorting canvas, each list in drawing order.
std::vector<std::pair<Canvas*, std::vector<Graphic*>>> CollectGraphicsByCanvas() {
    std::vector<std::pair<Canvas*, std::vector<OrderedGraphic>>> groups;
    for (Graphic* g : Graphic::AllActive()) {
        if (!g->IsActiveAndEnabled()) continue;
        SceneObject& object = *g->GetSceneObject();
        Canvas* canvas = SortingCanvasOf(object);
        if (canvas == nullptr) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [canvas](const auto& e) { return e.first == canvas; });
        if (it == groups.end()) {
            groups.push_back({canvas, {}});
            it = groups.end() - 1;
        }
        OrderedGraphic entry{g, HierarchyPath(object)};
        // Graphics on one object share its path, and std::sort does not keep the order of equal
        // entries. The position among the object's graphics breaks the tie: two graphics on {0, 2}
        // become {0, 2, 0} and {0, 2, 1}.
        int own = 0;
        for (Graphic* other : object.GetComponents<Graphic>()) {
            if (other == g) break;
            ++own;
        }
        entry.path.push_back(own);
        it->second.push_back(std::move(entry));
    }
    std::vector<std::pair<Canvas*, std::vector<Graphic*>>> out;
    for (auto& [canvas, entries] : groups) {
        std::sort(entries.begin(), entries.end(),
                  [](const OrderedGraphic& a, const OrderedGraphic& b) { return a.path < b.path; });
        std::vector<Graphic*> graphics;
        graphics.reserve(entries.size());
        for (const OrderedGraphic& e : entries) graphics.push_back(e.graphic);
        out.emplace_back(canvas, std::move(graphics));
    }
    return out;
}


// Screen-space, axis-aligned box of a rect.
glm::vec4 ScreenBox(const RectTransform& rect, const Camera* camera) {
    // The result is x, y, width and height. The bounds start inside out so that the first corner
    // sets both. A rotated rect gives the box around it, which is larger: a square of 100 turned
    // by 45 degrees gives about 141 by 141.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : rect.WorldCorners()) {
        const glm::vec2 p = RectTransform::WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlaps(glm::vec4 a, glm::vec4 b) {
    // Boxes that share just an edge do not overlap: {0, 0, 10, 10} and {10, 0, 5, 5} give false,
    // since 10 < 10 fails.
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // Boxes that lie apart give a size of 0 instead of a negative one: {0, 0, 10, 10} and {20, 0,
    // 5, 5} give width 0. BuildDrawList takes a zero size to mean that nothing shows.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

// [SECTION] Settings

Canvas::~Canvas() { Unregister(this); }

void Canvas::Awake() { RectTransform::Ensure(GetSceneObject()); }

void Canvas::OnEnable() {
    // Removing first keeps the canvas from being listed twice if it is already in the registry.
    Unregister(this);
    Registry().push_back(this);
    // A canvas that appears is laid out whole once; after that only what changes.
    if (IsRootCanvas()) LayoutRebuilder::MarkSubtreeForRebuild(*RectTransform::Ensure(GetSceneObject()));
}

void Canvas::OnDisable() { Unregister(this); }

Camera* Canvas::WorldCamera() const { return worldCamera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

// PlaceRoot divides by the factor, so zero, negative and NaN values are replaced by 1.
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
    // The loop ends at the root at the latest, because a root counts as a sorting canvas. For the
    // same reason CanvasAbove cannot return null here: a canvas that is not a root has one above
    // it.
    Canvas* c = this;
    while (!c->IsSortingCanvas()) c = CanvasAbove(*c->GetSceneObject());
    return c;
}

int Canvas::EffectiveSortingLayerValue() { return SortingLayer::ValueOf(SortingCanvas()->sortingLayerName_); }
int Canvas::EffectiveSortingOrder() { return SortingCanvas()->sortingOrder_; }

const Camera* Canvas::EventCamera() {
    // The mode and camera come from the root, so those set on a nested canvas have no effect here.
    // Null means that no camera is involved, which is also the result for a ScreenSpaceCamera root
    // without a camera.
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
    // A world-space canvas keeps the position, size and scale it was given in the scene; it just
    // gets its RectTransform ensured.
    if (renderMode_ == RenderMode::WorldSpace) return;
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    glm::vec4 pixels{0.f, 0.f, float(Screen::Width()), float(Screen::Height())};
    if (camera != nullptr) pixels = camera->PixelRect();
    // A window or camera area of zero size counts as one pixel, which keeps the divisions by
    // pixelSize below finite.
    const glm::vec2 pixelSize(std::max(pixels.z, 1.f), std::max(pixels.w, 1.f));

    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
        // Must come before the size is set, since the factor is used there and in the scale. With
        // 1920 x 1080 pixels and a factor of 1.5 the canvas is 1280 x 720 units, and the scale of
        // 1.5 brings it back to full size.
        SetScaleFactor(scaler->ComputeScaleFactor(pixelSize));
    }
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(pixelSize / scaleFactor_);

    glm::vec3 parentScale(1.f);
    if (Transform* parent = rect->Parent()) parentScale = parent->LossyScale();
    // Dividing by the parent's scale cancels it: a wanted scale of 2 under a parent scaled by 4
    // gives a local scale of 0.5. An axis where the parent's scale is 0 is left undivided.
    const auto safeDivide = [](glm::vec3 a, glm::vec3 b) {
        return glm::vec3(b.x != 0.f ? a.x / b.x : a.x, b.y != 0.f ? a.y / b.y : a.y, b.z != 0.f ? a.z / b.z : a.z);
    };
    // Without a camera one world unit is one pixel, and the canvas is centred on the screen: 1920
    // x 1080 puts it at (960, 540, 0). A ScreenSpaceCamera canvas whose camera is missing also
    // ends up here.
    if (camera == nullptr) {
        rect->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        rect->SetLocalScale(safeDivide(glm::vec3(scaleFactor_), parentScale));
        rect->SetPosition({pixels.x + pixelSize.x * 0.5f, pixels.y + pixelSize.y * 0.5f, 0.f});
        return;
    }
    const Transform& eye = camera->GetTransform();
    // A plane nearer than the near clip plane would not be visible, so the distance is raised to
    // it.
    const float distance = std::max(planeDistance_, camera->NearClipPlane());
    // The height in world units that the camera sees at that distance. A perspective camera of 60
    // degrees at distance 100 sees 2 * 100 * tan(30) = 115.5 units, which over 1080 pixels is
    // about 0.107 units per pixel. An orthographic height does not depend on the distance.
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
        std::vector<int> index;  // hierarchy order
    };
    std::vector<Entry> entries;
    for (Canvas* c : Registry()) {
        // Nested canvases that do not override sorting are left out; their graphics are drawn with
        // the sorting canvas above them.
        if (!c->IsActiveAndEnabled() || !c->IsSortingCanvas() || !AllCanvasesAboveEnabled(*c->GetSceneObject())) {
            continue;
        }
        Canvas* rootCanvas = c->RootCanvas();
        const Camera* camera = c->EventCamera();
        // A camera canvas without a camera is placed in pixels by PlaceRoot, so it is sorted with
        // the overlays too.
        const bool overlay = rootCanvas->renderMode_ == RenderMode::ScreenSpaceOverlay ||
                             (rootCanvas->renderMode_ == RenderMode::ScreenSpaceCamera && camera == nullptr);
        entries.push_back({c, overlay ? 1 : 0, camera != nullptr ? camera->Depth() : 0.f,
                           c->EffectiveSortingLayerValue(), c->sortingOrder_, HierarchyPath(*c->GetSceneObject())});
    }
    // Camera and world canvases come before overlays, whatever their order: an overlay with order
    // 0 still draws over a camera canvas with order 100. Within a group a lower camera depth,
    // layer and order draw first. The hierarchy path decides the rest, so the unordered registry
    // does not show in the result.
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
    if (!IsActiveAndEnabled() || !IsSortingCanvas()) return {};
    // GraphicsOf returns a reference into the temporary list, and returning by value copies it
    // before the temporary ends. Each call collects the graphics of every canvas, so a caller that
    // needs several canvases should take AllGraphicsInOrder once and pick from it with GraphicsOf.
    return GraphicsOf(CollectGraphicsByCanvas(), this);
}

void Canvas::ForceUpdateCanvases() {
    // The roots are copied out so that no loop over the registry is open while they are being
    // placed.
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry()) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    }
    for (Canvas* c : roots) c->PlaceRoot();
    // Comes after the placing, so layouts are rebuilt with the root sizes already set.
    LayoutRebuilder::RebuildMarked();
}

uint64_t Canvas::GraphicsCulled() { return CulledCount(); }

Canvas::GraphicsByCanvas Canvas::AllGraphicsInOrder() { return CollectGraphicsByCanvas(); }

const std::vector<Graphic*>& Canvas::GraphicsOf(const GraphicsByCanvas& all, const Canvas* canvas) {
    // A canvas without graphics has no entry, and the returned reference still needs something
    // lasting to point to. Any other result is valid just as long as `all` is.
    static const std::vector<Graphic*> none;
    for (const auto& [c, graphics] : all) {
        if (c == canvas) return graphics;
    }
    return none;
}

namespace {

// The topmost enabled sorting group at or above the renderer that lies inside a canvas's tree; null
// when there is none.
SortingGroup* CanvasSortingGroup(const Renderer& renderer) {
    SortingGroup* found = nullptr;
    for (SceneObject* o = renderer.GetSceneObject(); o != nullptr; o = o->Parent()) {
        // Each match replaces the one before, so the topmost group remains. The canvas has to be
        // above the group's object; one on the same object does not count.
        if (SortingGroup* group = o->GetComponent<SortingGroup>(); group != nullptr && group->Enabled() &&
                                                                   CanvasAbove(*o) != nullptr) {
            found = group;
        }
    }
    return found;
}

// A renderer drawn by a canvas, with where it goes.
struct CanvasRenderer {
    Canvas* canvas;           // the sorting canvas it draws in
    std::vector<int> place;   // the hierarchy path of its sorting group's object
    int groupLayer, groupOrder, layer, order, index;
    SpriteRenderer* sprite;
};

std::vector<CanvasRenderer> CollectCanvasRenderers() {
    std::vector<CanvasRenderer> items;
    int index = 0;
    for (Renderer* renderer : Renderer::All()) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(renderer);
        SortingGroup* group = CanvasSortingGroup(*renderer);
        // Renderers without a sorting group inside a canvas are not drawn by a canvas;
        // DrawsRenderer answers the same question for other code.
        if (sprite == nullptr || group == nullptr || sprite->Sprite().empty()) continue;
        Canvas* canvas = CanvasAbove(*group->GetSceneObject());
        if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
        // The index counts kept renderers in the order of Renderer::All and settles ties in the
        // sort below.
        items.push_back({canvas->SortingCanvas(), HierarchyPath(*group->GetSceneObject()),
                         SortingLayer::ValueOf(group->SortingLayerName()), group->SortingOrder(),
                         SortingLayer::ValueOf(renderer->SortingLayerName()), renderer->SortingOrder(), index++, sprite});
    }
    // Place comes first because the merge in BuildDrawList needs ascending places. It also means
    // the hierarchy outranks the sorting values: a group at {0, 1} draws before one at {0, 2} even
    // if its order is higher. The renderer's own layer and order decide among sprites of the same
    // group.
    std::stable_sort(items.begin(), items.end(), [](const CanvasRenderer& a, const CanvasRenderer& b) {
        if (a.place != b.place) return a.place < b.place;
        if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
        if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    return items;
}

// The sprite as the world pass draws it, a quad facing the screen: its Size() times the object's scale
// (the sign of the scale flips it), placed by the sprite's pivot at the object's position, in the
// canvas's units.
void DrawCanvasSprite(const SpriteRenderer& sprite, const Camera* camera, DrawList& out) {
    const SceneObject& object = *sprite.GetSceneObject();
    const float alpha = CanvasGroup::EffectOn(object).alpha;
    if (alpha <= 0.f) return;
    const Transform& t = sprite.GetTransform();
    const glm::vec3 at = t.Position();
    const glm::vec2 screen = RectTransform::WorldToScreenPoint(camera, at);
    // Pixels covered by one world unit at the sprite's position, measured by projecting a second
    // point one unit along world x. This needs no separate case for each kind of camera.
    const float pixelsPerUnit = glm::length(RectTransform::WorldToScreenPoint(camera, at + glm::vec3(1.f, 0.f, 0.f)) - screen);
    const glm::vec3 scale = t.LossyScale();
    // The size uses the scale without its sign; a negative scale is expressed below by swapping
    // texture coordinates, so the corners keep their order.
    const glm::vec2 pixels = sprite.Size() * glm::vec2(std::fabs(scale.x), std::fabs(scale.y)) * pixelsPerUnit;
    if (pixels.x <= 0.f || pixels.y <= 0.f) return;
    glm::vec2 pivot(0.5f);
    if (std::optional<SpriteInfo> info = SpriteManifest::Find(sprite.Sprite())) pivot = info->pivot;
    // The pivot is a fraction of the size. A sprite of 40 x 20 pixels at (100, 100) with pivot
    // (0.5, 0) spans (80, 100) to (120, 120).
    const glm::vec2 lo = screen - pixels * pivot;
    const glm::vec2 hi = lo + pixels;
    glm::vec2 uvLo(0.f), uvHi(1.f);
    // The flip flag and a negative scale cancel each other, so the swap happens when exactly one
    // of them is set.
    if (sprite.FlipX() != (scale.x < 0.f)) std::swap(uvLo.x, uvHi.x);
    if (sprite.FlipY() != (scale.y < 0.f)) std::swap(uvLo.y, uvHi.y);
    glm::vec4 color = sprite.Color();
    color.a *= alpha;
    const DrawVertex bl{{lo.x, lo.y}, {uvLo.x, uvLo.y}, color}, br{{hi.x, lo.y}, {uvHi.x, uvLo.y}, color},
        tr{{hi.x, hi.y}, {uvHi.x, uvHi.y}, color}, tl{{lo.x, hi.y}, {uvLo.x, uvHi.y}, color};
    DrawCommand command;
    command.kind = DrawCommandKind::Triangles;
    command.sprite = sprite.Sprite();
    // Two triangles that share the diagonal from bottom left to top right.
    command.vertices = {bl, br, tr, bl, tr, tl};
    out.Add(std::move(command));
}

}  // namespace

bool Canvas::DrawsRenderer(const Renderer& renderer) { return CanvasSortingGroup(renderer) != nullptr; }

void Canvas::BuildDrawList(DrawList& out) {
    // Graphics and renderers are collected once for all canvases, since each collection walks
    // every graphic or renderer and its parents.
    const GraphicsByCanvas graphicsByCanvas = CollectGraphicsByCanvas();
    const std::vector<CanvasRenderer> canvasRenderers = CollectCanvasRenderers();
    for (Canvas* canvas : AllSortingCanvases()) {
        const Camera* camera = canvas->EventCamera();
        std::vector<const CanvasRenderer*> pending;  // this canvas's renderers, in drawing order
        for (const CanvasRenderer& item : canvasRenderers) {
            // Copying in order keeps the sort by place, which the single forward index below
            // depends on.
            if (item.canvas == canvas) pending.push_back(&item);
        }
        std::size_t nextRenderer = 0;
        // Draws the pending renderers whose place comes before `place` (all of them for null).
        const auto drawRenderersBefore = [&](const std::vector<int>* place) {
            // With graphics at {0, 0} and {0, 2}, a group at {0, 1} is drawn between them.
            // Graphics on children of the group's object, such as {0, 1, 0}, come after its
            // sprites. The index moves forward alone, so no sprite is drawn twice.
            while (nextRenderer < pending.size() && (place == nullptr || pending[nextRenderer]->place < *place)) {
                DrawCanvasSprite(*pending[nextRenderer]->sprite, camera, out);
                ++nextRenderer;
            }
        };
        for (Graphic* graphic : GraphicsOf(graphicsByCanvas, canvas)) {
            SceneObject& object = *graphic->GetSceneObject();
            // The path is built just while sprites are still waiting, which spares canvases
            // without any the walk up the hierarchy.
            if (nextRenderer < pending.size()) {
                const std::vector<int> place = HierarchyPath(object);
                drawRenderersBefore(&place);
            }
            const CanvasGroup::Effect group = CanvasGroup::EffectOn(object);
            if (group.alpha <= 0.f) continue;

            // Masks on the graphic's ancestors clip it; a mask hides its own graphic on request.
            DrawClip clip;
            bool hidden = false;
            for (Mask* own : object.GetComponents<Mask>()) {
                // Affects this graphic alone; the mask still clips the graphics below it. The loop
                // over ancestors starts at the parent, so a mask does not clip its own graphic.
                if (own->Enabled() && !own->ShowMaskGraphic()) hidden = true;
            }
            if (hidden) continue;
            for (SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
                Mask* mask = o->GetComponent<Mask>();
                if (mask == nullptr || !mask->Enabled()) continue;
                RectTransform* maskRect = RectTransform::Of(o);
                if (maskRect == nullptr) continue;
                const glm::vec4 box = ScreenBox(*maskRect, camera);
                // Nested masks narrow the clip: {0, 0, 100, 100} and {50, 0, 100, 100} leave {50,
                // 0, 50, 100}. The first mask sets the box outright, because the clip holds no
                // usable rect before that. A rotated mask clips to the box around it.
                clip.rect = clip.enabled ? Intersect(clip.rect, box) : box;
                clip.enabled = true;
            }
            if (clip.enabled) {
                // Wholly outside the masks: nothing of it would show, so its mesh is not even built.
                RectTransform* own = RectTransform::Of(&object);
                // An empty clip drops the graphic in any case. A graphic without a RectTransform
                // has no box to compare, so it is dropped for an empty clip alone.
                if (clip.rect.z <= 0.f || clip.rect.w <= 0.f ||
                    (own != nullptr && !Overlaps(ScreenBox(*own, camera), clip.rect))) {
                    ++CulledCount();
                    continue;
                }
            }

            UiMesh mesh = graphic->BuildMesh();
            const Transform& t = graphic->GetTransform();
            const glm::mat4 toWorld = t.LocalToWorldMatrix();
            // Mesh positions lie in the graphic's local plane at z = 0; they go through the world
            // to screen pixels, so draw commands carry no transform.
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
                    // Group alpha multiplies the vertex alpha: 0.5 in a group at 0.5 gives 0.25.
                    color.a *= group.alpha;
                    command.vertices.push_back({toScreen(v.position), v.uv, color});
                }
                out.Add(std::move(command));
            }
            // Text goes into a command of its own after the triangles, so in a mesh with both the
            // text lies on top.
            if (!mesh.runs.empty()) {
                DrawCommand command;
                command.kind = DrawCommandKind::Text;
                command.clip = clip;
                // Measured along the graphic's local y axis, so canvas and object scale are
                // included: font size 20 at 1.5 pixels per unit gives 30 pixels.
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
        // Draws the sprites placed after the last graphic, and all of them on a canvas that has no
        // graphics.
        drawRenderersBefore(nullptr);
    }
}

}  // namespace engine
