#pragma once
// [SECTION] ChapterList
// The chapter map's nodes (element i is chapter i + 1), the location flag on the current chapter and
// the flag that jumps from the chapter just passed to the current one. The jump's sequence dies with
// this component.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class ConquestLevelNode;

class ChapterList : public engine::Cloneable<ChapterList> {
public:
    static constexpr float FLAG_SCALE = 192.f;
    static constexpr float JUMP_POWER = 150.f;
    static constexpr float JUMP_SPEED = 400.f;  // local units per second
    static constexpr float AFTER_JUMP_SECONDS = 0.8f;

    std::vector<engine::Ref<ConquestLevelNode>> levelNodes;
    engine::Ref<engine::SceneObject> locationTag;
    engine::Ref<engine::Transform> jumpLocationTag;
    int curChapterIndex = 0, lastChapterIndex = 0;
    bool isWin = false;
    float flagScale = FLAG_SCALE;  // the flags' local scale (the template's units)

    void Init(bool win, std::function<void()> onCloseMap);
    // The flag's jump from the previous chapter's node to the current one, then 0.8 s, then
    // jumpComplete(node). Nothing (and no completion) on chapter 1.
    void FlagJump(std::function<void(ConquestLevelNode&)> jumpComplete);
    float JumpSeconds() const;  // distance / 400 of the jump FlagJump makes; 0 when there is none

    void OnDestroy() override { jump_.Kill(); }

private:
    engine::Sequence jump_;
};
