/*
 * Drives one card through its reveal. Setup leaves it closed with hidden effects; FlipCard shows
 * them and queues a sequence whose turn steps go to ApplyTurn and whose end goes to TryHideEffect.
 * The tier in quality picks the effects and decides whether the card shakes and whether the
 * effects fade by themselves. cardEffectState is shared by the show and hide methods, so that
 * hiding twice does nothing.
 */
#include "meta/tavern/DrawCardItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/game/GameHelper.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "platform/audio/SoundHelper.h"

namespace {

void Show(engine::Image* image, const HeroSpriteManager::Sprite& sprite) {
    if (image != nullptr) image->SetSprite(sprite ? sprite->path : std::string());
}

}  // namespace

// A tier beyond the list takes the last template: tier 2 with two templates uses index 1. An empty
// list gives no effect, and callers keep an empty Ref.
engine::SceneObject* DrawCardItem::MakeEffect(const std::vector<std::string>& templates, int tier, bool behind) {
    if (templates.empty()) return nullptr;
    const int k = std::clamp(tier, 0, static_cast<int>(templates.size()) - 1);
    engine::SceneObject* effect = engine::SceneObject::Instantiate(templates[static_cast<std::size_t>(k)], GetSceneObject());
    if (effect == nullptr) return nullptr;
    engine::Transform& t = effect->GetTransform();
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalEulerAngles(glm::vec3(0.f));
    t.SetLocalScale(glm::vec3(1.f));
    if (behind) t.SetSiblingIndex(0);
    // The effects cover the card, so their images must not take touches meant for it.
    for (auto* image : effect->GetComponentsInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
    effect->SetActive(false);
    return effect;
}

void DrawCardItem::Setup(const Hero& hero, const DrawCardItemAsset& asset) {
    resultHero = hero;
    drawCardItemAsset = asset;
    quality = GameHelper::GetResultQuality(hero.Quality);
    if (engine::Text* text = resultNameTxt.Get()) text->SetText(GameHelper::GetTextByQuality(hero.Name, hero.Quality, false));
    if (const HeroSpriteManager* sprites = HeroSpriteManager::Instance()) {
        Show(iconImage.Get(), sprites->GetHeroCardHeadById(hero.Id));
        Show(cardBg.Get(), sprites->GetCardBgSprite(hero.Quality));
        Show(bgImage.Get(), sprites->GetCardFrameBgSprite(hero.Quality));
        Show(nameBg.Get(), sprites->GetNameBgSprite(hero.Quality));
    }
    // A second Setup would otherwise leave the previous hero's effects on the card.
    for (auto* old : {behindEffect.Get(), frontEffect.Get()})
        if (old != nullptr) engine::SceneObject::Destroy(old);
    behindEffect = engine::Ref<engine::SceneObject>(MakeEffect(asset.behindEffects, quality, true));
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp needs its bounds in
    // order, and -1 would break that.
    const int front = std::clamp(quality, 0, std::max(0, static_cast<int>(asset.frontEffects.size()) - 1));
    frontEffect = engine::Ref<engine::SceneObject>(MakeEffect(asset.frontEffects, front, false));
    cardEffectState = CardEffectState::Closed;
    turned = false;
    if (engine::Image* back = cardBack.Get()) back->GetSceneObject()->SetActive(true);
    if (engine::SceneObject* f = face.Get()) f->SetActive(false);
}

void DrawCardItem::SetEffectsActive(bool active) {
    for (auto* effect : {behindEffect.Get(), frontEffect.Get()}) {
        if (effect == nullptr) continue;
        effect->SetActive(active);
        // FadeHideEffect leaves the images at alpha 0, so showing the effects again has to restore
        // it.
        if (active)
            for (auto* image : effect->GetComponentsInChildren<engine::Image>(true)) image->SetAlpha(1.f);
    }
}

void DrawCardItem::ApplyTurn(float degrees) {
    engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles({0.f, degrees, 0.f});
    // The swap happens once, on the first step at or past 90: a step at 75 changes nothing but the
    // angle, one at 96 swaps back and face.
    if (turned || degrees < 90.f) return;
    turned = true;
    if (engine::Image* back = cardBack.Get()) back->GetSceneObject()->SetActive(false);
    if (engine::SceneObject* f = face.Get()) f->SetActive(true);
    t.SetLocalScale({-1.f, 1.f, 1.f});  // turned half round: mirrored back so the face reads right
}

// At 30 fps the shake of tier 2 takes 0.67 s, the turn 0.23 s to 75 degrees and 0.27 s on to 180,
// then a 0.3 s pause. fps is a divisor and must stay above zero.
void DrawCardItem::FlipCard(bool playNormalSound, bool playLegendSound) {
    cardEffectState = CardEffectState::Open;
    SetEffectsActive(true);
    const engine::Ref<DrawCardItem> self(this);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetTarget(&GetTransform());
    if (quality >= 2) {
        s.Append(engine::TransformTweens::ShakePosition(GetTransform(), 20.f / fps, glm::vec3(1.f), 10, 90.f, false, false)
                     .SetEase(engine::Ease::InSine));
    }
    if (playNormalSound && !playLegendSound) s.AppendCallback([] { SoundHelper::TenCardNormal(); });
    // With both flags the normal sound plays at once, while the legend sound waits in the sequence
    // until any shake is over.
    if (playLegendSound) {
        s.AppendCallback([] { SoundHelper::TenCardLegend(); });
        if (playNormalSound) SoundHelper::TenCardNormal();
    }
    auto turn = [self](float degrees) {
        if (self) self->ApplyTurn(degrees);
    };
    s.Append(engine::Tweens::Virtual(0.f, 75.f, 7.f / fps, turn).SetEase(engine::Ease::Linear));
    s.Append(engine::Tweens::Virtual(75.f, 180.f, 8.f / fps, turn).SetEase(engine::Ease::Linear));
    s.AppendInterval(0.3f);
    s.AppendCallback([self] {
        if (self) self->TryHideEffect();
    });
}

// Higher tiers keep their effects until HideEffect or FadeHideEffect is called.
void DrawCardItem::TryHideEffect() {
    if (quality == 0) FadeHideEffect(1.f);
}

// The state turns Closed when the fade starts, not when it ends, and the effect objects stay
// active at alpha 0. A HideEffect after this therefore does nothing.
void DrawCardItem::FadeHideEffect(float duration) {
    if (cardEffectState == CardEffectState::Closed) return;
    cardEffectState = CardEffectState::Closed;
    for (auto* effect : {behindEffect.Get(), frontEffect.Get()}) {
        if (effect == nullptr) continue;
        for (auto* image : effect->GetComponentsInChildren<engine::Image>(true)) engine::UiTweens::Fade(*image, 0.f, duration);
    }
}

void DrawCardItem::HideEffect() {
    if (cardEffectState == CardEffectState::Closed) return;
    cardEffectState = CardEffectState::Closed;
    SetEffectsActive(false);
}

// Tier 0 is left out, so a Common card's effects do not come back once faded.
void DrawCardItem::TryShowEffect() {
    if (quality > 0 && cardEffectState == CardEffectState::Closed) {
        cardEffectState = CardEffectState::Open;
        SetEffectsActive(true);
    }
}
