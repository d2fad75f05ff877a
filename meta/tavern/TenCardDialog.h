#pragma once
// [SECTION] TenCardDialog
// The reveal of a ten-draw: the ten cards are dealt from below the middle of the screen to their
// places, then turned one after another (card i at 1 + i(i+1)/60 s after the deal began); then the
// buttons fade in and take touches. Collect sends the cards flying to the home tab bar's hero tab
// (outside the home scene they stay) and closes; open again (shown when the balance covers another
// ten-draw) closes and runs the context's open-again action. One press of either acts; later presses
// do nothing. The cost of drawing again shows the scroll icon and the count when the scrolls left pay
// for it, else the currency icon and the price. Template "Dialogs/TenCardDialog" (content/tavern).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/tavern/DrawCardItem.h"
#include "meta/tavern/TavernCardPool.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class TenCardDialog : public Dialog<TenCardDialogContext> {
public:
    static constexpr const char* NAME = "TenCardDialog";
    static constexpr int CARDS = 10;
    static constexpr std::array<float, CARDS> DEAL_X{113, -113, 30, 108, 65, 42, 60, 60, 95, -50};
    static constexpr std::array<float, CARDS> DEAL_TILT{12, -12, 10, 6, -9, 20, 4, -12, 23, -18};

    // [SECTION] Template fields
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> openAgainText;
    engine::Ref<engine::SceneObject> openAgainBtn;
    engine::Ref<engine::CanvasGroup> cardContainer;
    engine::Ref<engine::CanvasGroup> buttonContainer;
    std::vector<engine::Ref<DrawCardItem>> drawCardItems;
    std::vector<std::string> behindEffects;  // effect templates by tier
    std::vector<std::string> frontEffects;

    // [SECTION] State
    engine::Sequence cardFlyOutSeq;  // the running deal
    engine::Sequence revealSeq;
    bool isClickLock = false;
    std::vector<Hero> shownResults;  // what the cards show, in card order

    // True until the first ten-draw reveal of the run (it waits a moment longer).
    static bool& isFirstOpen();

    static TenCardDialog* ShowDialog(std::shared_ptr<TenCardDialogContext> context);

    using Dialog<>::Show;
    void Show() override;
    void ShowAppearance() override { isAnimationTranslate = false; }  // the deal is its appearance
    void OpenSound() override {}
    void CloseSound() override {}
    bool HandleBackEvent() override { return true; }

    void OnCollectBtnClick();
    void OnOpenNextClick();

private:
    std::vector<glm::vec3> InitCardAnim();
    void StartShowCardAnim(const std::vector<glm::vec3>& origins);
    void ShowCardAnim(const std::vector<glm::vec3>& origins);
    void FlipAnimationComplete();
    void PlayCollectAnimation(Action onComplete);
    void FlyCard(int index, Action onLanded);
    void CloseAndOpen();
};
