/*
 * Maps a canvas's pixel size to a scale factor from the stored settings alone; the setters keep
 * the divisor positive and the blend weight within 0..1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    reference_ = glm::max(resolution, glm::vec2(0.00001f));
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.f, 1.f); }

float CanvasScaler::ComputeScaleFactor(glm::vec2 pixelSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (pixelSize.x <= 0.f || pixelSize.y <= 0.f) return 1.f;
    const float wRatio = pixelSize.x / reference_.x;
    const float hRatio = pixelSize.y / reference_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand: return std::min(wRatio, hRatio);
        case ScreenMatchMode::Shrink: return std::max(wRatio, hRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Ratios 2 and 0.5 at match 0.5 give logs 1 and -1, which blend to 0 and so to factor
            // 1; a plain average would give 1.25.
            const float logW = std::log2(wRatio);
            const float logH = std::log2(hRatio);
            return std::exp2(logW + (logH - logW) * match_);
        }
    }
}

}  // namespace engine
