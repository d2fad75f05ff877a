#pragma once
// [SECTION] TavernDialog
// The recruitment screen: the strip of pool tiles, the current pool's scroll count (a tap shows the
// scroll tip), its single and ten-draw buttons with what each will cost, and the probability panel.
// It opens on the last pool that can be drawn now (every pool is asked, so the day's free draw is
// granted on opening). The draws are TavernDraws'; a single draw's result closes this dialog when its
// hero has landed. Template "Dialogs/TavernDialog" (content/tavern) sets the fields.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "data/records/DrawCardAnalytic.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/game/GameEnums.h"
#include "ui/dialog/Dialog.h"

class DrawCardButton;
class DrawCardScrollTips;
class ProbabilityDetailContent;
class TavernCardPool;
class TavernMainContent;
namespace engine {
class Image;
class Text;
}  // namespace engine

class TavernDialogContext : public DialogContext {
public:
    std::function<void()> onCloseCallback;  // may be empty
};

class TavernDialog : public Dialog<TavernDialogContext> {
public:
    static constexpr const char* NAME = "TavernDialog";

    // [SECTION] Template fields
    engine::Ref<DrawCardButton> singleDrawButton;
    engine::Ref<DrawCardButton> connectDrawButton;
    engine::Ref<engine::Image> scrollIcon;
    engine::Ref<engine::Image> scrollCurrencyIcon;
    engine::Ref<engine::Text> scrollNumTxt;
    engine::Ref<engine::Text> scrollCurrencyTxt;
    engine::Ref<DrawCardScrollTips> drawCardScrollTips;
    engine::Ref<ProbabilityDetailContent> probabilityDetailContent;
    engine::Ref<TavernMainContent> mainContent;

    CardPoolType cardPool = CardPoolType::Common;  // the current pool

    // Shows the dialog and reports "draw_card"/"show_content".
    static TavernDialog* ShowDialog(std::function<void()> onCloseCallback);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    void ShowAppearance() override { isAnimationTranslate = false; }  // no appearance animation
    void Close(Action onComplete, bool isCloseAnim) override;
    float BgAlpha() const override { return 1.f; }

    // [SECTION] Bound to the template's controls
    void CommonDrawCard();
    void ConnectDrawCard(bool isAgainOpen);
    void OnScrollClick();

    void RefreshContext(CardPoolType pool);  // the strip's choice
    void PreChangedAction();
    void NextChangeAction();

    TavernCardPool* CurrentPool() const;

    // Every draw (also one confirmed later, or made elsewhere) refreshes the panel.
    void Awake() override;
    void OnDestroy() override;

private:
    EventListener recruitListener_;
    void RefreshMainCardPanel();
    void SwitchBy(int step);
    bool closeCallbackRun_ = false;
};
