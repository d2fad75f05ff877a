#pragma once
// [SECTION] ConquestLevelNode
// One chapter on the chapter map: its number, "Chapter N", a locked or unlocked picture. Only the
// current chapter's node answers a tap: it closes the map.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ConquestLevelNode : public engine::Cloneable<ConquestLevelNode> {
public:
    engine::Ref<engine::Text> chapterIdTxt, chapterTxt;
    engine::Ref<engine::Image> chapterImg;
    std::string lockSprite, unLockSprite;
    int chapterId = 0;
    std::function<void()> onCloseMap;

    void SetUp(int id, std::function<void()> closeMap);
    void OnClickLevelNode();
};
