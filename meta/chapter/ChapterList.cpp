/*
 * Places the chapter map's flags and animates the jumping one. Init has to run first: it stores
 * the chapter indices that JumpSeconds and FlagJump read. Those indices are 1-based chapter
 * numbers, so each vector access subtracts 1. When the current chapter has no node, Init leaves
 * the indices as they were, and at their starting 0 there is no jump.
 */
#include "meta/chapter/ChapterList.h"

#include <glm/geometric.hpp>

#include "data/records/AccountRecord.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/chapter/ConquestLevelNode.h"

void ChapterList::Init(bool win, std::function<void()> onCloseMap) {
    isWin = win;
    const int current = AccountRecord::Instance().CurrentChapter;
    for (std::size_t i = 0; i < levelNodes.size(); ++i) {
        ConquestLevelNode* node = levelNodes[i].Get();
        if (node == nullptr) continue;
        const int id = static_cast<int>(i) + 1;
        node->SetUp(id, onCloseMap);
        if (id != current) continue;
        curChapterIndex = id;
        lastChapterIndex = id - 1;
        const glm::vec3 at = node->GetTransform().LocalPosition();
        if (locationTag) {
            locationTag->GetTransform().SetLocalPosition(at);
            locationTag->GetTransform().SetLocalScale(glm::vec3(flagScale));
        }
        if (!jumpLocationTag) continue;
        if (!isWin) {
            jumpLocationTag->SetLocalPosition(at);
            // After a win the flag waits on the previous node, so that FlagJump has a way to go.
            // Chapter 1 has no element i - 1, hence the test for 2.
            jumpLocationTag->SetLocalScale(glm::vec3(flagScale));
        } else if (curChapterIndex >= 2 && levelNodes[i - 1]) {
            jumpLocationTag->SetLocalPosition(levelNodes[i - 1]->GetTransform().LocalPosition());
            jumpLocationTag->SetLocalScale(glm::vec3(flagScale));
        }
    }
}

float ChapterList::JumpSeconds() const {
    // Nodes 600 units apart give 600 / 400 = 1.5 s; a missing node gives 0.
    if (curChapterIndex <= 1 || static_cast<std::size_t>(curChapterIndex) > levelNodes.size()) return 0.f;
    const auto& node = levelNodes[static_cast<std::size_t>(curChapterIndex - 1)];
    const auto& last = levelNodes[static_cast<std::size_t>(lastChapterIndex - 1)];
    if (!node || !last) return 0.f;
    return glm::distance(node->GetTransform().LocalPosition(), last->GetTransform().LocalPosition()) / JUMP_SPEED;
}

void ChapterList::FlagJump(std::function<void(ConquestLevelNode&)> jumpComplete) {
    if (curChapterIndex <= 1 || static_cast<std::size_t>(curChapterIndex) > levelNodes.size() || !jumpLocationTag) return;
    const engine::Ref<ConquestLevelNode> node = levelNodes[static_cast<std::size_t>(curChapterIndex - 1)];
    if (!node) return;
    // An earlier jump still running would move the same flag against the new one.
    jump_.Kill();
    jump_ = engine::Tweens::NewSequence();
    jump_.Append(engine::TransformTweens::LocalJump(*jumpLocationTag, node->GetTransform().LocalPosition(), JUMP_POWER, 1, JumpSeconds())
                     .SetEase(engine::Ease::Linear));
    jump_.AppendInterval(AFTER_JUMP_SECONDS);
    // Runs only after the jump and the pause, so the node is tested again before use.
    jump_.OnComplete([node, jumpComplete] {
        if (node && jumpComplete) jumpComplete(*node);
    });
}
