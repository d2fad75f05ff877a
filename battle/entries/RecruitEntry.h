#pragma once
// [SECTION] Recruit entry
// The formation HUD's recruit button: the price of a common draw (white when it can be drawn now, red
// otherwise), "Free" while a free draw is there, or only its title once the big recruit screen is
// open. It pops in when a free draw is waiting and refreshes after every draw (RecruitHero).

#include "battle/entries/QuickEntry.h"

class AppEvent;

namespace engine {
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine

class RecruitEntry : public QuickEntry {
public:
    static constexpr const char* FREE_KEY = "board_recruit_free";
    static constexpr glm::vec4 AFFORDABLE{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 SHORT{1.f, 0.2f, 0.2f, 1.f};

    // [SECTION] Template settings
    engine::Ref<engine::SceneObject> costObject;
    engine::Ref<engine::Text> costNumText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::ParticleSystem> openParticle;

    void OnEnable() override;
    void OnDisable() override;
    void PlayAnimation() override;
    void Refresh() override;
    void RecruitHero(AppEvent& e);
};
