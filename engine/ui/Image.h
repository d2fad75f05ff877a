#pragma once
// [SECTION] Image
// Draws a sprite of the manifest (by name) in its rect, tinted by its colour; without a sprite, a flat
// colour box (also a common invisible hit area at alpha 0).
//   Simple   the sprite stretched over the rect (preserveAspect fits it inside, aligned by the pivot)
//   Sliced   nine-slice with the sprite's border kept at its pixel size (shrunk when the rect is smaller)
//   Tiled    drawn as Simple
//   Filled   only part of the sprite, by fillAmount 0..1: horizontal or vertical from an edge, or
//            radial from a corner (90), an edge (180) or the centre (360), clockwise or not
// A sprite missing from the manifest is still drawn (as a labelled box, see SpriteManifest).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom,
    // 1 right, 2 top, 3 left.

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) {
        if (name == sprite_) return;
        sprite_ = std::move(name);
        SetLayoutDirty(*this);
    }
    Type GetType() const { return type_; }
    void SetType(Type type) {
        type_ = type;
        SetLayoutDirty(*this);
    }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) {
        preserveAspect_ = preserve;
        SetLayoutDirty(*this);
    }

    // The sprite's pixel size (0, 0 without a known sprite).
    glm::vec2 SpriteSize() const;
    // Sizes the rect to the sprite's pixel size (anchors joined at anchorMin). Nothing without a sprite.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    void PopulateSliced(UiMesh& mesh, const UiRect& rect) const;
    void PopulateFilled(UiMesh& mesh, const UiRect& rect) const;

    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
