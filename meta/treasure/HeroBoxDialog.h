#pragma once
// [SECTION] HeroBoxDialog
// One held treasure box: its kind and how many of that kind are held, the remaining cool-down on server
// time ("HeroBoxTime" in the countdown centre), the open-now price (10 gems per started 360 s for the
// super box, 1000 coins per started 720 s for the common box) or the kind's key when the bag holds one
// (item 101 opens the super box, 102 the common box), time cards (item 103, one hour each) and the
// rewarded-video count. Without a server time it shows its loading mark and asks for one.
//
// The dialog holds its box by id. A claim (cool-down over), a key or the shown price opens the box
// through TreasureManager::OpenBox: the reward, the payment and the box's removal are one commit, so a
// box opened twice pays once; the buttons are spent by the first opening and the dialog closes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/TreasureManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

class AnimEventHelper;
namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class HeroBoxDialogContext : public DialogContext {
public:
    std::function<void()> OnCloseAction;  // may be empty
    TreasureRewardModel rewardModel;
    int BoxCount = 0;
};

class HeroBoxDialog : public Dialog<HeroBoxDialogContext> {
public:
    static constexpr const char* NAME = "HeroBoxDialog";
    static constexpr const char* COUNTDOWN_KEY = "HeroBoxTime";
    static constexpr int TIME_CARD_SECONDS = 3600;
    static constexpr float LOOP_DELAY_SECONDS = 0.8f;

    // [SECTION] Template fields
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> needGems, Time, boxNum, titleText;
    engine::Ref<engine::SceneObject> timeObj;
    engine::Ref<engine::Image> boxIcon;
    std::vector<std::string> boxType;  // 0 super box, 1 common box
    engine::Ref<engine::SceneObject> openState, claimState;
    engine::Ref<engine::Image> costItem;
    std::vector<std::string> costIcon;  // by CurrencyType; 2 the common box's key, 3 the super box's
    engine::Ref<engine::SceneObject> adEnable;
    engine::Ref<engine::Transform> openBtn;
    engine::Ref<engine::Text> adTimesText;
    engine::Ref<engine::Animator> animtor;  // bool "IsLoop", enabled after a delay
    engine::Ref<engine::SceneObject> loadingObj;
    engine::Ref<engine::SceneObject> timeCardContainer, timeCardGroup, adTimeGroup;
    engine::Ref<engine::Text> timeCardCountText, keyCountText;
    engine::Ref<engine::Animator> boxAnimator;  // state "herobox_chuxian"
    engine::Ref<AnimEventHelper> boxAnimEventHelper;  // "BoxShake"
    std::vector<engine::Ref<engine::Image>> keyIconObject;
    std::vector<engine::Ref<engine::SceneObject>> keyOpenObjects, iapOpenObjects;
    engine::Ref<engine::Text> textAdReduce;
    engine::Ref<engine::Image> tip;
    engine::Ref<engine::Text> vipStatus;

    // [SECTION] State
    bool playCloseSound = true;
    int keyId = 0;
    TreasureRewardModel currRewardModel;
    int openBoxCost = 0;

    // Shows "HeroBoxDialog" with the box (banner hidden); null when it could not open.
    static HeroBoxDialog* ShowDialog(const TreasureRewardModel& rewardModel, int boxCount, std::function<void()> onCloseAction);

    using Dialog<>::Show;
    void Show() override;
    void OnEnable() override;
    void OnDisable() override;

    // [SECTION] Bound on the template
    void Open();          // the open-now button: with a key held, OnClickKey; else pays openBoxCost
    void OnClickKey();    // opens the box with one key
    void OnClaimClick();  // the claim button of a box whose cool-down is over
    void OnTimeCardClick();
    void VideoReward();
    void OnCloseDialog();

    // [SECTION] Steps (public for tests)
    void Init();
    void ChangeButtonState(TreasureState state);
    void ReduceTimeCallBack(int time);
    void InitAdState();
    void UpdateKeyState();
    void CollectCallBack1(bool isServerTime, int time);
    void VideoCallBack(bool isServerTime, int time);
    bool Spent() const { return spent_; }
    // The text a result of an opening shows as a tip (empty for an opening).
    static std::string RefusalText(TreasureOpenResult result);

private:
    bool IsSuper() const { return currRewardModel.TreasureType == static_cast<int>(TreasureType::Super); }
    int BagCount(int itemId) const;
    void SetCostItem();
    void UpdateTimeCardCount();
    void StartCountDown(int now);
    void StopCountDown();
    void OpenBy(TreasureOpening way);
    void RestartAfterSpeedUp();

    bool spent_ = false;
    bool shakeSet_ = false;
};
