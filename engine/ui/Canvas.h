#pragma once
// [SECTION] Canvas
// The root of a tree of UI elements, and the unit of drawing order for the UI.
//   ScreenSpaceOverlay  the canvas covers the screen; its world units are screen pixels (times the
//                       scale factor); drawn over everything.
//   ScreenSpaceCamera   the canvas is placed planeDistance in front of worldCamera and sized to fill its
//                       view, so the camera's conversions work for UI points; without a camera it acts
//                       as an overlay.
//   WorldSpace          the canvas stays where its transform puts it; seen through worldCamera (or the
//                       main camera) for pointer events.
// A canvas below another canvas draws inside its parent's order unless it overrides sorting: then it
// sorts by its own sorting layer and order. Disabling a Canvas component hides its whole tree.
//
// Order of canvases, back to front: camera and world canvases before overlays; then camera depth,
// sorting layer, sorting order, and last the order in which they are met in the hierarchy. Inside a
// canvas, elements draw in hierarchy order (parent before child, siblings in order). Pointer raycasts
// take the same order reversed.
//
// World renderers inside a canvas: a renderer under a SortingGroup whose object lies inside a canvas's
// tree (a hero model in a dialog) is drawn by that canvas, not by the world pass: a sprite facing the
// screen as the world pass draws it (in the canvas's units), at the group's place in the hierarchy
// among the canvas's graphics (after the graphics of the objects before it, before those after it). Renderers of one group sort by their
// own layer and order. The world pass leaves them out when given DrawsRenderer as its filter.
//
// ForceUpdateCanvases places root canvases, applies their scalers and lays out what changed since the
// last call (LayoutRebuilder); the event system runs it before handling input and the drawing before
// it draws. Canvases and graphics are found through the lists of enabled ones, so objects without a
// graphic (a long list's empty rows) cost nothing per frame; the drawing leaves out graphics that lie
// wholly outside the masks above them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Camera;
class DrawList;
class Graphic;
class RectTransform;
class Renderer;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;
    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // [SECTION] Settings
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Canvas units to pixels (set by a CanvasScaler, 1 otherwise); root canvases only.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // [SECTION] Hierarchy
    bool IsRootCanvas() const;
    Canvas* RootCanvas();               // itself when root
    Canvas* SortingCanvas();            // the canvas whose order this one draws in (itself when sorting)
    bool IsSortingCanvas() const;       // root, or overrides sorting
    int EffectiveSortingLayerValue();   // of the sorting canvas
    int EffectiveSortingOrder();
    // The camera that turns screen points into this canvas's space; null for overlays.
    const Camera* EventCamera();

    // [SECTION] Frame
    static std::vector<Canvas*> AllSortingCanvases();  // drawing order, back to front
    // The graphics of a sorting canvas in drawing order (nested non-sorting canvases included).
    std::vector<Graphic*> GraphicsInOrder();
    // The graphics of every sorting canvas at once (cheaper than GraphicsInOrder per canvas).
    using GraphicsByCanvas = std::vector<std::pair<Canvas*, std::vector<Graphic*>>>;
    static GraphicsByCanvas AllGraphicsInOrder();
    static const std::vector<Graphic*>& GraphicsOf(const GraphicsByCanvas& all, const Canvas* canvas);
    static void ForceUpdateCanvases();
    // Adds every canvas's drawing to `out` (after ForceUpdateCanvases), back to front.
    static void BuildDrawList(DrawList& out);
    // True for a renderer the canvas pass draws (see above): the world pass's filter.
    static bool DrawsRenderer(const Renderer& renderer);
    // Graphics BuildDrawList left out because a mask clips them whole (counted since start-up).
    static uint64_t GraphicsCulled();

    // Places this root canvas for the current screen (size, scale, and for camera canvases position).
    void PlaceRoot();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.f;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
};

}  // namespace engine
