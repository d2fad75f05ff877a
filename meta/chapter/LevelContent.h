#pragma once
// [SECTION] LevelContent
// The home page's level strip: a window of n levels of the current chapter, the current level in the
// middle once past the first page, never past the chapter's last level, and a progress bar filled to
// (c - headLevel + 1) / (n + 1). The first node is level 1 at least; nodes past the chapter's last
// level (a short chapter, or one the configuration lacks: 0 levels) show empty.
//
// progressScroll is a horizontally filled image whose fill is the bar's size (0..1).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class LevelNodeItem;

class LevelContent : public engine::Cloneable<LevelContent> {
public:
    std::vector<engine::Ref<LevelNodeItem>> levelNodeItems;
    engine::Ref<engine::Image> progressScroll;
    engine::Ref<engine::Text> comingSoon;
    int chapter = 0, headLevel = 0, currentLevelByChapter = 0, totalNodeCount = 0;

    void Start() override { ResetBottomLevelId(); }
    void ResetBottomLevelId();
    float ProgressSize() const;  // the bar's size
};
