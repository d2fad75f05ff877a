#pragma once
// [SECTION] DrawCardItem
// One card of the ten-draw reveal. Setup fills its face from the drawn hero and makes its own copies
// of the tier's behind and front effects (hidden). FlipCard turns it about its vertical axis; past the
// quarter turn the back hides and the face shows, mirrored back so it reads the right way. Legend and
// Mythic cards shake before turning; a Common card's effects fade out 1 s after it turned.
//
// The tier (GameHelper::GetResultQuality): Common 0, Rare and Elite 1, Legend and Mythic 2.

#include <string>
#include <vector>

#include "data/tables/Hero.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// The effect templates of the dialog, by tier.
struct DrawCardItemAsset {
    std::vector<std::string> behindEffects;
    std::vector<std::string> frontEffects;
};

enum class CardEffectState : int { Open = 0, Closed = 1 };

class DrawCardItem : public engine::Component {
public:
    // [SECTION] Template fields
    engine::Ref<engine::RectTransform> itemRect;  // what the deal moves
    engine::Ref<engine::Text> resultNameTxt;
    engine::Ref<engine::Image> cardBack;
    engine::Ref<engine::SceneObject> face;  // shown once the card has turned
    engine::Ref<engine::Image> cardBg;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> nameBg;
    float fps = 30.f;  // the turn is counted in frames of this rate

    // [SECTION] State
    engine::Ref<engine::SceneObject> behindEffect;
    engine::Ref<engine::SceneObject> frontEffect;
    Hero resultHero;
    DrawCardItemAsset drawCardItemAsset;
    CardEffectState cardEffectState = CardEffectState::Closed;
    int quality = 0;  // the result tier
    bool turned = false;

    void Setup(const Hero& hero, const DrawCardItemAsset& asset);
    void FlipCard(bool playNormalSound, bool playLegendSound);
    void HideEffect();
    void FadeHideEffect(float duration);
    void TryHideEffect();
    void TryShowEffect();

private:
    void ApplyTurn(float degrees);
    engine::SceneObject* MakeEffect(const std::vector<std::string>& templates, int tier, bool behind);
    void SetEffectsActive(bool active);
};
