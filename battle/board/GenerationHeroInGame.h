#pragma once
// [SECTION] New-hero arrival
// A hero the player obtains during the formation phase flies in as a light from its card: to the first
// free board position (the line-up entry is written at once, the units appear when the light lands) or,
// with the board full, to the HUD's ascension button (the hero only joins the collection).
//
// While the light flies its position is reserved (BoardReservation): the team lists, a drop and other
// arrivals pass it over. The units land only when the battle is still in its formation phase and the
// line-up still puts this hero on that position; otherwise the line-up alone carries the hero into the
// next battle.
//
// One object per arriving hero; it may be dropped once ToBoard or TonBarrack returned (the flight keeps
// what it needs).

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

class BaseEffect;
class HeroStore;
struct HeroData;

class GenerationHeroInGame {
public:
    using Action = std::function<void()>;
    static constexpr const char* COLLECT_EFFECT = "collect_hero_effect";
    static constexpr float PAUSE_SECONDS = 0.3f;
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float JUMP_POWER = 2.f;

    explicit GenerationHeroInGame(std::shared_ptr<HeroData> heroData);

    std::shared_ptr<HeroData> heroData;
    HeroStore* heroStore = nullptr;  // the account's

    // `from` is a world point of the UI camera (the collected card). With no free position the light
    // goes to the ascension button instead (TonBarrack).
    void ToBoard(glm::vec3 from, Action onComplete);
    void TonBarrack(glm::vec3 from, Action onComplete);
    // The lowest position 0 to 8 neither in the line-up nor reserved; -1 when none.
    int CalculateEmptyHolder() const;
    // 0.3 s pause, then a jump of the collect effect to `to` (0.5 s); at the end the effect is recycled
    // and onComplete runs. Without the effect onComplete runs at once (logged).
    engine::Tween PlayAnimation(glm::vec3 from, glm::vec3 to, Action onComplete);
    BaseEffect* GetCollectEffect();

    // The UI-camera world point over own board position `position` (the battle camera's viewport point
    // of the slot, seen by the UI camera); `fallback` without cameras or slot.
    static glm::vec3 BoardPointInUi(int position, glm::vec3 fallback);

private:
    static void Land(int position, std::shared_ptr<HeroData> heroData, const Action& onComplete);
};
