#pragma once
// [SECTION] UpgradeCostItem
// One price of the cost bar: the currency's icon and "<color=...>balance</color> /count", red while the
// account holds less than the price.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/game/GameEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UpgradeCostItem : public engine::Cloneable<UpgradeCostItem> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costTxt;

    // The balance is the account's coins, gems or hero experience (0 for any other currency).
    void Setup(int count, CurrencyType currencyType);

    // "<color={0}>{1}</color> /{2}": red when balance < count, else white; the balance shortened above
    // 9,999 ("12K"), the count in full.
    static std::string RichCurrencyTextFormat(int balance, int count);
    static std::string GetColorFormal(bool isEnough) { return isEnough ? "white" : "red"; }
    static int Balance(CurrencyType currencyType);
};
