#pragma once
// [SECTION] WindArrowRain
// Robin Hood's main skill: one bullet of the hero's bullet template flies from its bullet point up to
// `upPos` in 0.2 s (no parent, no arrival action); 0.03 s later, on the battle's clock, "arrow_rain"
// opens at the aim point as one damage wave over GetAllEnemy with a skill record made then. Without
// `upPos` the bullet is skipped and the rain still falls; with the caster gone by then, no rain.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "skills/bullets/BulletEmitter.h"
#include "skills/skill/SkillBase.h"

class Bullet;

namespace HeroSkill::RobinHood {

class WindArrowRain : public SkillBase {
public:
    static constexpr float FLIGHT_SECONDS = 0.2f;
    static constexpr float RAIN_DELAY = 0.03f;

    WindArrowRain(HeroBase* heroBase, const Skill* skill, Bullet* bullet, engine::Transform* upPos)
        : SkillBase(heroBase, skill), bulletEmitter(std::make_unique<BulletEmitter>(bullet)), upPos(upPos) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    std::unique_ptr<BulletEmitter> bulletEmitter;
    engine::Ref<engine::Transform> upPos;

private:
    static void Rain(const engine::Ref<HeroBase>& self, const Skill& row, glm::vec3 point);
};

}  // namespace HeroSkill::RobinHood
