#pragma once
// [SECTION] CanvasScaler
// Sets its root canvas's scale factor from the screen: a constant factor, or the ratio of the screen
// to a reference resolution. MatchWidthOrHeight blends the width and height ratios in log space
// (0 = width only, 1 = height only); Expand takes the smaller ratio, Shrink the larger.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float ScaleFactor() const { return scaleFactor_; }  // ConstantPixelSize
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.f ? factor : 1.f; }
    glm::vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(glm::vec2 resolution);  // components below 0.00001 are raised to it
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1

    // The factor for a canvas of this pixel size.
    float ComputeScaleFactor(glm::vec2 pixelSize) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.f;
    glm::vec2 reference_{800.f, 600.f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.f;
};

}  // namespace engine
