#pragma once
// [SECTION] ChapterRewardDialog
// "Dialogs/ChapterRewardDialog": the reward for finishing a chapter (coins always shown, gems and hero
// experience when above 0; account experience is granted but not shown). The claim disables both
// buttons, then grants the rewards and records the chapter as paid in one transaction; a refused claim
// gives the buttons back and flies nothing. After a claim the coins (and gems) fly to the counters and
// the dialog closes when the coin flight ends, or after MAX_FLIGHT_SECONDS if it never reports; then
// guideAct runs.
//
// A chapter already paid is never paid again (ChapterRewardRecord).

#include <functional>
#include <vector>

#include "data/records/RewardContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class ChapterRewardDialogContext : public DialogContext {
public:
    std::vector<RewardContext> rewardContexts;
    std::function<void()> guideAct;
    int chapter = 0;  // the chapter paid for (0: the one before the current chapter)
};

class ChapterRewardDialog : public Dialog<ChapterRewardDialogContext> {
public:
    static constexpr const char* NAME = "ChapterRewardDialog";
    static constexpr float MAX_FLIGHT_SECONDS = 3.f;

    engine::Ref<engine::Text> coinText, gemText, expText;
    engine::Ref<engine::SceneObject> coinContainer, diamondContainer, expContainer;
    engine::Ref<engine::Button> claimBtn, closeBtn;
    int coinCount = 0, gemCount = 0, expCount = 0;

    static ChapterRewardDialog* ShowDialog(std::vector<RewardContext> rewardContexts, std::function<void()> guideAct,
                                           int chapter = 0);

    using Dialog<>::Show;
    void Show() override;
    void OnClickClaim();
    bool Claimed() const { return claimed_; }

private:
    void SetButtons(bool enabled);
    void FinishClose();
    engine::Routine CloseAfterFlight();
    bool claimed_ = false;
    bool closingAfterFlight_ = false;
};
