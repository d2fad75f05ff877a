#pragma once
// [SECTION] Currency fly animation
// A small flock of coin or gem icons pops up near a point, scatters and flies to the counter of the
// home screen's top bar ("Prefabs/UI/CoinCollection", "Prefabs/UI/GemCollection", each with a
// CoinCollectionAnim on its root). Icons are spawned 0.1 s apart, 1 to 15 of them, and every random
// draw comes from the presentation stream, so a flight never moves a battle's draws.
//
// Every icon of a flight counts as arrived exactly once: when it lands, and also when it cannot fly
// (no template), when it is destroyed before it lands (its scene went away) and when the spawner dies
// with the current scene before spawning it. So onComplete runs once for every flight, after onBegin.
// Main thread only; scaled time.
#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// The caller's hooks: the first icon arrived, an icon arrived (always 0), the last one arrived.
struct CoinCallBack {
    CoinCallBack(std::function<void()> beginAct, std::function<void(int)> anyAct, std::function<void()> completeAct)
        : onBegin(std::move(beginAct)), onAny(std::move(anyAct)), onComplete(std::move(completeAct)) {}
    std::function<void()> onBegin;
    std::function<void(int)> onAny;
    std::function<void()> onComplete;
};

class CoinCollectionAnim : public engine::Cloneable<CoinCollectionAnim> {
public:
    static constexpr int minCount = 1;
    static constexpr int maxCount = 15;
    static constexpr const char* COIN_TEMPLATE = "Prefabs/UI/CoinCollection";
    static constexpr const char* GEM_TEMPLATE = "Prefabs/UI/GemCollection";

    engine::Ref<engine::SpriteRenderer> _coinSprite;  // the icon; its object carries the icon's animator
    std::function<void()> RecycleEvent;               // run at the end of the alternative flight

    // A flight of `totalCount` (clamped to 1..15) icons from around `from` to `to` (world positions).
    static void Show(bool isCoin, int totalCount, glm::vec3 from, glm::vec3 to,
                     std::shared_ptr<CoinCallBack> coinCallBack = nullptr);
    // The same to the home screen's coin or gem counter. Without a live home screen nothing flies and
    // the callbacks run at once (begin, complete, any), so the caller never waits for a flight.
    static void ShowToCounter(bool isCoin, int totalCount, glm::vec3 from, std::shared_ptr<CoinCallBack> coinCallBack = nullptr);
    // The icon group of icon i of n: about three groups.
    static int CoinIndex(int i, int n) { return i / std::max(1, n / 3); }

    void PlayAnim(glm::vec3 from, glm::vec3 to, int i, float posIndex, std::function<void()> coinCallBack, bool isCoin);
    void PlayAnim2(glm::vec2 from, glm::vec2 to, int coinIndex, std::function<void()> onComplete);

    void OnDestroy() override;

private:
    static CoinCollectionAnim* SpawnOne(bool isCoin, glm::vec3 from, glm::vec3 to, int coinIndex,
                                        std::function<void()> onArrival);
    void Arrive();

    engine::Sequence sequence_;
    std::function<void()> arrival_;  // until the icon has counted as arrived
};
