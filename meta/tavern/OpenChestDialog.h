#pragma once
// [SECTION] OpenChestDialog
// The compact recruit screen the battle board opens once the super pool is unlocked: one block per
// pool (in the order of the pool list) with its single-draw button ("Free" or the price) and a tip
// button that shows the pool's probability panel beside it. The common block counts down to the next
// UTC midnight on the server clock while no free draw is in stock; at 0 it grants the new day's draw.
// A tap on the dim background closes the dialog. Template "Dialogs/OpenChestDialog" (content/tavern).

#include <functional>
#include <string>
#include <vector>

#include "data/records/DrawCardAnalytic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ostrel/CountDownCenter.h"
#include "ui/dialog/Dialog.h"

class ProbabilityDetailContent;
namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class OpenChestContent : public engine::Component {
public:
    engine::Ref<engine::Text> keyText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Image> openChestButton;
    engine::Ref<engine::Transform> tipButton;
    std::string freeButtonSprite;
    std::string spendButtonSprite;
    CardPoolType cardPool = CardPoolType::Common;
    std::function<void(engine::Transform*)> onTipClick;

    virtual void Setup(CardPoolType pool, std::function<void(engine::Transform*)> onTip);
    virtual void RefreshContext();
    virtual void OnOpenChestClick();  // the block's button: the pool's single draw
    void OnTipClick();                // the tip button
};

class CommonChestContent : public OpenChestContent {
public:
    engine::Ref<engine::SceneObject> countDownObject;
    engine::Ref<engine::Text> countDownText;
    bool isCountDownEnable = false;

    void Setup(CardPoolType pool, std::function<void(engine::Transform*)> onTip) override;
    void RefreshContext() override;
    void OnDestroy() override;

    void OnCountDown(int secondsLeft);

private:
    void SetCountDown(bool on);
    Ostrel::CountDownCenter::Listener listener_;
};

class OpenChestDialogContext : public DialogContext {
public:
    std::function<void()> onCloseCallback;
};

class OpenChestDialog : public Dialog<OpenChestDialogContext> {
public:
    static constexpr const char* NAME = "OpenChestDialog";

    engine::Ref<ProbabilityDetailContent> probabilityDetailContent;
    std::vector<engine::Ref<OpenChestContent>> openChestContents;

    static OpenChestDialog* ShowDialog(std::function<void()> onCloseCallback);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    void Close(Action onComplete, bool isCloseAnim) override;

    // The pool's probability panel beside the tip button.
    void ShowTip(CardPoolType pool, engine::Transform* tipButton);

private:
    bool closeCallbackRun_ = false;
};
