/*
 * Turns rewards into flights towards the counters that show them. The list form passes its entries
 * one by one to the single form, which picks a currency and a target; CollectCurrency then picks
 * the animation. The completion callback belongs to the hero experience flight alone, so no caller
 * should wait on it for coins or gems.
 */
#include "meta/shop/AnimationCollector.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/tabs/TabBarController.h"

void AnimationCollector::Collect(const std::vector<RewardContext>& contexts, const std::function<void()>& onComplete) {
    // The entries share one callback: two hero experience entries that fly run it twice.
    for (const RewardContext& context : contexts) Collect(context, onComplete);
}

void AnimationCollector::Collect(const RewardContext& context, const std::function<void()>& onComplete) {
    if (context.storeType != StoreType::Currency) return;
    CurrencyType type = CurrencyType::None;
    std::optional<glm::vec3> to;
    if (context.rewardItemId == StoreItemKeys::Coins) {
        type = CurrencyType::Coins;
        to = TabBarController::CoinTargetPosition();
    } else if (context.rewardItemId == StoreItemKeys::Gems) {
        type = CurrencyType::Gems;
        to = TabBarController::GemTargetPosition();
    } else if (context.rewardItemId == StoreItemKeys::HeroExp) {
        type = CurrencyType::HeroExp;
        to = TabBarController::HeroBarTargetPosition();
    }
    // Drops ids that match no counter, and flights whose target has no position.
    if (type == CurrencyType::None || !to) return;
    CollectCurrency(type, context.rewardItemNum, glm::vec3(0.f), *to, onComplete);
}

void AnimationCollector::CollectCurrency(CurrencyType currencyType, int count, glm::vec3 from, glm::vec3 to,
                                         std::function<void()> onComplete) {
    if (count <= 0) return;
    switch (currencyType) {
        case CurrencyType::Coins:
        case CurrencyType::Gems:
            CoinCollectionAnim::Show(currencyType == CurrencyType::Coins, count, from, to);
            return;
        // Collect never passes Exp, so only a direct call brings it here.
        case CurrencyType::Exp:
        case CurrencyType::HeroExp: {
            engine::SceneObject* object = engine::SceneObject::Instantiate(HERO_EXP_TEMPLATE, nullptr);
            if (object == nullptr) return;
            engine::Transform& transform = object->GetTransform();
            transform.SetPosition(from);
            // Relative to the template's own scale: 2 shrinks to 1.2.
            const glm::vec3 scale = transform.LocalScale() * 0.6f;
            const engine::Ref<engine::SceneObject> ref(object);
            // Join runs the shrink beside the jump, so the sequence lasts one HERO_EXP_SECONDS,
            // not two.
            engine::Tweens::NewSequence()
                .Append(engine::TransformTweens::Jump(transform, to, 3.f, 1, HERO_EXP_SECONDS))
                .Join(engine::TransformTweens::Scale(transform, scale, HERO_EXP_SECONDS))
                .OnComplete([ref, onComplete = std::move(onComplete)] {
                    if (onComplete) onComplete();
                    // Tested after the callback, which may itself have removed the object.
                    if (ref) engine::SceneObject::Destroy(ref.Get());
                });
            return;
        }
        default: return;
    }
}
