#pragma once
// [SECTION] CurrencyCanvas
// One counter of a top bar (coins, gems or hero experience). It shows the balance when it starts and
// follows UPDATE_CURRENCY: a risen balance counts up over 2 s, a fallen one jumps, both after 0.2 s.
// A change while a count runs kills that count and starts the next from the amount shown, so the
// counter always ends on the latest balance; the count dies with the counter. Amounts above 9999 read
// as whole thousands and "K".
//
// A tap closes every dialog and leads to the shop: in battle the home scene is loaded and asked for
// the shop page; at home the tab bar goes to page 0.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/game/GameEnums.h"

namespace engine {
class Text;
}

class CurrencyCanvas : public engine::Cloneable<CurrencyCanvas> {
public:
    static constexpr float DELAY_SECONDS = 0.2f;
    static constexpr float RISE_SECONDS = 2.f;

    engine::Ref<engine::Text> uiText;
    CurrencyType currencyType = CurrencyType::Coins;
    bool isAnim = true;
    int curAmount = 0;

    void Start() override;
    void OnDestroy() override;

    void UpdateAmountText(bool isStart);
    static std::string GetFormatString(int count);
    void OnClickEvent();
    bool IsCounting() const { return tween_.IsActive(); }

private:
    void OnUpdateCurrency(AppEvent&) { UpdateAmountText(false); }
    void WriteText();
    engine::Tween tween_;
    EventListener listener_;
};
