#pragma once
// [SECTION] OfflineRewardDialog
// What the player earned while away: coins and hero experience on offer (OfflineRewardsManager), with
// the rates per minute; the hero-experience row hides when its rate rounds down to 0 a minute.
//
// Collecting is judged on server time: without one the toast "network error!" shows and the offer
// stays. With one the amounts are worked out again for that moment, shown, paid and stamped in one
// commit (OfflineRewardsManager::ClaimAt); the button is spent by the first collect, so a tap during
// the close never pays twice. A collect of something empties the idle chest.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class OfflineRewardDialogContext : public DialogContext {
public:
    std::function<void()> OnCollectAction;  // may be empty
};

class OfflineRewardDialog : public Dialog<OfflineRewardDialogContext> {
public:
    static constexpr const char* NAME = "OfflineRewardDialog";
    static constexpr const char* NO_SERVER_TIME = "network error!";

    // [SECTION] Template fields
    engine::Ref<engine::Text> coinsText, gemsText, coinRewardMin, heroExpRewardMin;
    engine::Ref<engine::SceneObject> gemsObj;
    engine::Ref<engine::Button> collectBtn;

    // [SECTION] State
    float timeCoins = 0.f;
    float heroExp = 0.f;

    static OfflineRewardDialog* ShowDialog(std::function<void()> onCollectAction);

    using Dialog<>::Show;
    void Show() override;
    void OnCollectClick();
    bool Collected() const { return collected_; }

    // "+{0}/m"
    static std::string PerMinute(int amount);

private:
    void ShowAmounts();
    bool collected_ = false;
};
