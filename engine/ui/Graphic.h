#pragma once
// [SECTION] Graphic
// Base of everything a canvas draws (Image, Text). A graphic builds its mesh in its RectTransform's
// local space; the canvas maps it to the screen. The colour is the one set on the template or in code;
// a selectable's transition tints on top of it without changing it (Tint).
//
// raycastTarget decides whether pointers stop at this graphic; a CanvasGroup that does not block
// raycasts overrides it for its subtree.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class RectTransform;

struct UiVertex {
    glm::vec2 position{0.f};  // local units
    glm::vec2 uv{0.f};
    glm::vec4 color{1.f};
};

struct UiTextRun {
    std::string text;        // one line
    glm::vec2 topLeft{0.f};  // local units
    float fontSize = 14.f;   // local units
    glm::vec4 color{1.f};
    bool bold = false;
    bool italic = false;
};

struct UiMesh {
    std::string sprite;              // "" = flat colour
    std::vector<UiVertex> vertices;  // triangle list
    std::vector<UiTextRun> runs;

    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
    void Clear();
};

// Changes a graphic's mesh after it is built (Shadow, Outline); on the graphic's object.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

class Graphic : public Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Multiplier from a selectable's transition; white by default.
    glm::vec4 Tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }

    RectTransform* GetRectTransform() const;  // swapped in at Awake when missing
    Canvas* GetCanvas() const;                // nearest enabled canvas at or above; null outside a canvas

    // The mesh with the modifiers of the object applied (local space).
    UiMesh BuildMesh();
    // Whether a local point stops a pointer here (inside the rect by default).
    virtual bool IsRaycastLocationValid(glm::vec2 localPoint) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Graphic() override;

    // Every graphic that is enabled and active in its hierarchy, in no particular order (what the
    // canvases sort into drawing order; the walk costs nothing for rects without graphics).
    static const std::vector<Graphic*>& AllActive();

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;
    virtual void PopulateMesh(UiMesh& mesh) const;  // default: a quad of the rect in the colour

    glm::vec4 DrawColor() const { return color_ * tint_; }

private:
    glm::vec4 color_{1.f};
    glm::vec4 tint_{1.f};
    bool raycastTarget_ = true;
};

}  // namespace engine
