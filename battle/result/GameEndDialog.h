#pragma once
// [SECTION] Battle result dialog ("Dialogs/GameEndDialog")
// Opened 2.5 s after a battle ends (through GameEndResultView, the battle's result view) with the
// outcome and the rewards the conductor has already granted: the win or the lose panel, one row per
// reward (coins and gems fly to their counters), and on a loss the advice list. It grants nothing.
//
// Continue (its button, an advice row, or the back key) leaves the battle once: to the home scene when
// the account stands at level 1 of a chapter above the first, otherwise to a fresh battle scene; then
// the dialog closes. Any later press does nothing.

#include <memory>
#include <vector>

#include "battle/manager/IBattleResultView.h"
#include "battle/result/FinishRewardItem.h"
#include "battle/result/GameEndFail.h"
#include "data/records/RewardContext.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialog/Dialog.h"

class GameEndDialogContext : public DialogContext {
public:
    GameEndDialogContext(bool isWin, std::vector<RewardContext> rewards)
        : IsWin(isWin), rewardContexts(std::move(rewards)) {}
    bool IsWin = false;
    std::vector<RewardContext> rewardContexts;
};

class GameEndDialog : public Dialog<GameEndDialogContext> {
public:
    static constexpr const char* NAME = "GameEndDialog";
    static constexpr float CONTENT_WIDTH = 708.f;
    static constexpr float CONTENT_HEIGHT = 751.f;
    static constexpr float CONTENT_OPEN_SECONDS = 0.5f;

    // [SECTION] Template fields
    engine::Ref<engine::SceneObject> winTran;
    engine::Ref<engine::SceneObject> loseTran;
    engine::Ref<engine::SceneObject> middle;
    engine::Ref<engine::RectTransform> coinTarget;
    engine::Ref<engine::RectTransform> gemsTarget;
    engine::Ref<engine::SceneObject> winContent;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> rewardContainer;
    engine::Ref<FinishRewardItem> finishRewardItemPrefab;  // an inactive row under the template
    engine::Ref<GameEndFail> gameEndFail;
    engine::Ref<engine::Button> continueBtn;

    // Nothing when a result dialog shows already; otherwise every open dialog closes (animated) and
    // this one opens. Returns the dialog opened, or null.
    static GameEndDialog* ShowDialog(bool isWin, std::vector<RewardContext> rewardContexts);

    using Dialog<>::Show;
    void Show() override;
    void ShowAppearance() override { FadeAppearance(); }
    using Dialog<>::ShowAppearance;
    // The back key continues, as the button does.
    bool HandleBackEvent() override;

    void SetContent();
    void DistributionRewards();
    void OnContinueClick();
    void OnClickFailureGuide(const FailureGuideModel& model);

    // The reward rows made by the last Show (tests, the play driver).
    const std::vector<engine::Ref<FinishRewardItem>>& RewardRows() const { return rewardRows; }
    bool Continued() const { return continued; }
    // Where continue leads for the account's progress: the home scene at level 1 of a chapter above
    // the first, the battle scene otherwise.
    static const char* ContinueScene(int chapter, int levelByChapter);

private:
    void RewardCoins();
    void RewardGems();
    void RewardHeroes();
    void RewardMisc();
    void AddRow(const RewardContext& reward, const std::shared_ptr<const SharedSprite>& icon);
    void Fly(bool isCoin, int amount, const engine::RectTransform* target);

    std::vector<engine::Ref<FinishRewardItem>> rewardRows;
    bool continued = false;
};

// The battle's result view: the conductor's outcome opens the result dialog.
class GameEndResultView : public IBattleResultView {
public:
    void ShowResult(bool win, const std::vector<RewardContext>& rewards) override {
        GameEndDialog::ShowDialog(win, rewards);
    }
};
