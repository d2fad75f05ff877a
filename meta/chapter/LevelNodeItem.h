#pragma once
// [SECTION] LevelNodeItem
// One level of the home page's level strip: "chapter-level" and a passed, current or locked look. A
// node with no level (id -1: past the chapter's last level, or a chapter the configuration lacks)
// shows empty and locked.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelNodeItem : public engine::Cloneable<LevelNodeItem> {
public:
    enum State { Passed = 0, Current = 1, Locked = 2 };
    static constexpr int NO_LEVEL = -1;

    engine::Ref<engine::Text> levelIdTxt;
    engine::Ref<engine::Image> nodeImg, lightImg;
    std::vector<std::string> nodeImgSprites;  // passed, current, locked
    std::vector<glm::vec4> nodeTxtColors;     // same order
    int id = 0, chapterId = 0;
    State state = Locked;

    void SetUp(int chapter, int level, const std::function<void()>& comingSoon);
};
