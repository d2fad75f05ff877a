#pragma once
// [SECTION] QuestCell
// One campaign quest in the quest dialog: goal, progress text and bar, the claim button (its sprite
// and caption follow whether the quest is finished) and the reward rows. A tap on a finished quest
// collects it through QuestManager, refreshes the whole dialog and plays the claim animation; a tap on
// an unfinished one shows "Quest is Incomplete".
//
// The claim animation may copy the cell; a copy is marked and takes no taps, and every copy is
// destroyed when its sequence ends or is killed (the sequence dies with the cell).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/quest/Campaign.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class QuestRewardItem;

class QuestCell : public engine::Cloneable<QuestCell> {
public:
    static constexpr float SLIDE_DISTANCE = 1080.f;

    // [SECTION] Template fields
    engine::Ref<engine::Text> descTxt, progressTxt, claimBtnText;
    engine::Ref<engine::Image> progressImg;  // filled horizontally by Progress / Target
    engine::Ref<engine::Image> buttonImg;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Transform> rewardContent;
    std::string rewardItemPrefab;           // template path of a QuestRewardItem row
    std::vector<std::string> buttonSprites;  // 0 not finished, 1 finished

    // [SECTION] State
    QuestPtr quest, lastQuest;
    std::function<void()> refreshCallback;
    std::vector<engine::Ref<QuestRewardItem>> rewardItems;
    engine::Sequence mainTween;
    bool isCopy = false;  // an animation's copy: takes no taps

    void Setup(std::function<void()> refreshCallback);
    void Refresh(QuestPtr quest);  // null or an ended quest hides the cell
    void OnClickEvent();

    void OnDestroy() override;

private:
    engine::SceneObject* MakeCopy(engine::SceneObject* parent);
    engine::Sequence HideToBottom(engine::SceneObject& item, bool destroyItem);
    void PlayClaimAnimation(bool sameObject);
};
