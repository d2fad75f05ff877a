#pragma once
// [SECTION] DrawCardButton
// One draw button of the tavern: its caption ("Recruit", "Recruit x10" or "Free"), and the cost group
// (the currency icon with the price, or the scroll icon with the draw count), hidden for a free draw.
// Setup takes the draw's static set-up, Refresh its live state.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/tavern/TavernCardPool.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class DrawCardButton : public engine::Component {
public:
    static constexpr int FONT_SIZE = 40;
    static constexpr int FREE_FONT_SIZE = 56;
    static constexpr float ICON_SCALE = 0.4f;

    // [SECTION] Template fields
    engine::Ref<engine::Image> iapIcon;
    engine::Ref<engine::SceneObject> iapGroup;   // the cost icon and price
    engine::Ref<engine::SceneObject> saleGroup;  // the sale mark
    engine::Ref<engine::Text> drawCardTxt;
    engine::Ref<engine::Text> iapPriceTxt;

    DrawCardInitContext initContext;

    void Setup(const DrawCardInitContext& context) { initContext = context; }
    void Refresh(const DrawCardButtonRefreshContext& context);
    void ResetState();
};
