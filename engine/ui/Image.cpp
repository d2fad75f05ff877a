/*
 * Builds the triangles for a sprite or flat colour box and reports its preferred size to layout.
 * PopulateMesh takes the rect, optionally narrows it to the sprite's proportions, then hands
 * sliced and filled images to their own builders; other cases end in one quad. Sprite sizes and
 * borders come from SpriteManifest by name. Positions and texture coordinates are computed
 * together, so a partial fill crops the sprite instead of squeezing it. Angles are in degrees,
 * counter-clockwise from the right, with y pointing up.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteManifest.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Where the ray from c at `degrees` leaves the rect (c inside or on its edge).
glm::vec2 RayExit(const UiRect& r, glm::vec2 c, float degrees) {
    // The direction has length 1, so t is a distance, and the nearest side the ray heads for wins.
    // From the centre of a 100 by 50 rect at 45 degrees, the top is reached at 35.4 before the
    // right side at 70.7, giving (75, 50).
    const glm::vec2 d(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    float t = 1e30f;
    // The tolerance matters for rays along an edge: the float cosine of 90 degrees is a tiny
    // nonzero number, which from a corner would otherwise give a distance of 0 and collapse the
    // ray.
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f) t = 0.f;
    return c + d * std::max(0.f, t);
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

glm::vec2 Image::SpriteSize() const {
    if (sprite_.empty()) return {0.f, 0.f};
    std::optional<SpriteInfo> info = SpriteManifest::Find(sprite_);
    // Zero stands for an unknown size; SetNativeSize and the aspect fit both test for it and then
    // leave the rect alone.
    return info ? info->size : glm::vec2(0.f);
}

void Image::SetNativeSize() {
    const glm::vec2 size = SpriteSize();
    if (size.x <= 0.f || size.y <= 0.f) return;
    RectTransform* rect = GetRectTransform();
    // With the anchors joined, the size delta is the full size rather than an addition to the
    // anchor span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

float Image::PreferredWidth() const {
    // These types ask just for room for their borders, left plus right here, because the middle
    // can stretch: borders of 10 and 12 give 22.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        std::optional<SpriteInfo> info = sprite_.empty() ? std::nullopt : SpriteManifest::Find(sprite_);
        return info ? info->border[0] + info->border[2] : 0.f;
    }
    return SpriteSize().x;
}

float Image::PreferredHeight() const {
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        std::optional<SpriteInfo> info = sprite_.empty() ? std::nullopt : SpriteManifest::Find(sprite_);
        return info ? info->border[1] + info->border[3] : 0.f;
    }
    return SpriteSize().y;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    mesh.sprite = sprite_;
    UiRect rect = RectTransform::Ensure(GetSceneObject())->Rect();
    if (preserveAspect_ && (type_ == Type::Simple || type_ == Type::Filled)) {
        const glm::vec2 size = SpriteSize();
        // All four sizes must be positive, as both ratios and the fit divide by them.
        if (size.x > 0.f && size.y > 0.f && rect.width > 0.f && rect.height > 0.f) {
            const float spriteRatio = size.x / size.y;
            const float rectRatio = rect.width / rect.height;
            const glm::vec2 pivot = RectTransform::Ensure(GetSceneObject())->Pivot();
            // A sprite wider in proportion keeps the width and loses height. A 200 by 100 sprite
            // in a 100 by 100 rect becomes 50 high, and a pivot y of 0.5 moves it up by 25.
            if (spriteRatio > rectRatio) {
                const float h = rect.width / spriteRatio;
                rect.y += (rect.height - h) * pivot.y;
                rect.height = h;
            } else {
                const float w = rect.height * spriteRatio;
                rect.x += (rect.width - w) * pivot.x;
                rect.width = w;
            }
        }
    }
    switch (type_) {
        case Type::Sliced:
            if (!sprite_.empty()) {
                PopulateSliced(mesh, rect);
                return;
            }
            break;
        // Returns even when the fill adds nothing, so an empty fill doesn't reach the full quad
        // below.
        case Type::Filled: PopulateFilled(mesh, rect); return;
        case Type::Simple:
        case Type::Tiled: break;
    }
    mesh.AddQuad(rect.Min(), rect.Max(), {0.f, 0.f}, {1.f, 1.f}, DrawColor());
}

void Image::PopulateSliced(UiMesh& mesh, const UiRect& rect) const {
    std::optional<SpriteInfo> info = SpriteManifest::Find(sprite_);
    // Without manifest data the border is zero, which leads to the single stretched quad.
    glm::vec4 border = info ? info->border : glm::vec4(0.f);  // left, bottom, right, top
    const glm::vec2 size = info ? info->size : glm::vec2(1.f);
    if (border == glm::vec4(0.f) || size.x <= 0.f || size.y <= 0.f) {
        mesh.AddQuad(rect.Min(), rect.Max(), {0.f, 0.f}, {1.f, 1.f}, DrawColor());
        return;
    }
    // Borders wider than the rect shrink in proportion.
    const float sx = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.f;
    // Each axis shrinks on its own: bottom and top borders of 30 in a height of 40 scale by 40 /
    // 60, to 20 each.
    const float sy = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.f;
    const float xs[4] = {rect.x, rect.x + border.x * sx, rect.x + rect.width - border.z * sx, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y * sy, rect.y + rect.height - border.w * sy, rect.y + rect.height};
    // Texture cuts use the unscaled border, so a shrunk border shows its whole artwork. A border
    // of 10 in a 100 pixel sprite cuts at 0.1 and 0.9.
    const float us[4] = {0.f, border.x / size.x, 1.f - border.z / size.x, 1.f};
    const float vs[4] = {0.f, border.y / size.y, 1.f - border.w / size.y, 1.f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            // Drops empty strips, such as a side without a border or a middle squeezed out by the
            // borders.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, DrawColor());
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const UiRect& rect) const {
    if (fillAmount_ <= 0.f) return;
    const glm::vec4 color = DrawColor();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 min = rect.Min(), max = rect.Max();
        glm::vec2 uvMin(0.f), uvMax(1.f);
        const float span = max[axis] - min[axis];
        // Origin 1 fills from the far end; any other value fills from the near one. At 0.3 over a
        // span of 200, origin 1 keeps the last 60 units and texture from 0.7 on.
        if (fillOrigin_ == 1) {
            min[axis] = max[axis] - span * fillAmount_;
            uvMin[axis] = 1.f - fillAmount_;
        } else {
            max[axis] = min[axis] + span * fillAmount_;
            uvMax[axis] = fillAmount_;
        }
        mesh.AddQuad(min, max, uvMin, uvMax, color);
        return;
    }
    // A full radial fill is just the rect; past this point the amount lies strictly between 0 and
    // 1.
    if (fillAmount_ >= 1.f) {
        mesh.AddQuad(rect.Min(), rect.Max(), {0.f, 0.f}, {1.f, 1.f}, color);
        return;
    }
    // Radial: a fan around the centre of the fill, swept from the start direction.
    const int origin = ((fillOrigin_ % 4) + 4) % 4;
    glm::vec2 center;
    float start = 0.f, span = 360.f;
    const glm::vec2 lo = rect.Min(), hi = rect.Max(), mid = rect.Center();
    if (fillMethod_ == FillMethod::Radial90) {
        span = 90.f;
        const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        const float clockwiseStart[4] = {90.f, 0.f, 270.f, 180.f};
        center = corners[origin];
        // Both directions cover the same quarter from opposite ends. From the bottom-left corner,
        // clockwise runs from 90 down to 0 and counter-clockwise from 0 up to 90.
        start = fillClockwise_ ? clockwiseStart[origin] : clockwiseStart[origin] - 90.f;
    } else if (fillMethod_ == FillMethod::Radial180) {
        span = 180.f;
        const glm::vec2 edges[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
        const float clockwiseStart[4] = {180.f, 90.f, 0.f, 270.f};
        center = edges[origin];
        start = fillClockwise_ ? clockwiseStart[origin] : clockwiseStart[origin] - 180.f;
    } else {
        const float startAngle[4] = {270.f, 0.f, 90.f, 180.f};
        center = mid;
        start = startAngle[origin];
    }
    const float sweep = span * fillAmount_ * (fillClockwise_ ? -1.f : 1.f);
    // Boundary points: the two ends and every rect corner the sweep passes.
    std::vector<float> angles{start};
    const glm::vec2 rectCorners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::vector<float> passed;
    for (const glm::vec2& corner : rectCorners) {
        const glm::vec2 d = corner - center;
        // In a 90 degree fill the centre is itself a corner and has no direction from there.
        if (std::fabs(d.x) < 1e-5f && std::fabs(d.y) < 1e-5f) continue;
        float a = glm::degrees(std::atan2(d.y, d.x));
        // Distance along the sweep direction from the start, in 0..360.
        float along = fillClockwise_ ? start - a : a - start;
        // The second fmod handles negatives: clockwise from 0, a corner at 45 gives -45, which
        // becomes 315.
        along = std::fmod(std::fmod(along, 360.f) + 360.f, 360.f);
        // Strict bounds leave out corners lying on either end, which are in the list already.
        if (along > 0.f && along < std::fabs(sweep)) passed.push_back(along);
    }
    // Corners were visited in a fixed order, but the fan needs them in sweep order.
    std::sort(passed.begin(), passed.end());
    for (float along : passed) angles.push_back(fillClockwise_ ? start - along : start + along);
    angles.push_back(start + sweep);
    const glm::vec2 size(std::max(rect.width, 1e-6f), std::max(rect.height, 1e-6f));
    const auto uv = [&](glm::vec2 p) { return (p - lo) / size; };
    // One triangle per neighbouring pair. With the corners included, each outer edge stays on one
    // side of the rect. A square filled 0.25 clockwise from the bottom uses 270, 225 and 180, so
    // two triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = RayExit(rect, center, angles[i]);
        const glm::vec2 b = RayExit(rect, center, angles[i + 1]);
        mesh.vertices.push_back({center, uv(center), color});
        mesh.vertices.push_back({a, uv(a), color});
        mesh.vertices.push_back({b, uv(b), color});
    }
}

}  // namespace engine
