#pragma once
// [SECTION] One skill-bar cell
// Cools down for its entry's cool-down (scaled time: nothing advances while the battle is frozen or
// paused), then is ready: with the conductor's auto-skill on it releases at once, otherwise a tap (or a
// drag starting on it) hands the entry to the aiming mode. A release restarts the cool-down. When
// every caster of the entry is gone or dead the cell freezes for good (grey portrait, full fill).
//
//   Cooling -> ReadyOn (cool-down done) -> Cooling (released)
//   Cooling | ReadyOn -> Freeze (no living caster; final)
//
// The cell binds its own release handler to the entry; the entry drops it when the cell is gone.

#include <memory>

#include "battle/aim/MoInformation.h"
#include "battle/services/SkillStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

class BattleSkillCell : public engine::Cloneable<BattleSkillCell, engine::Component>,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler {
public:
    static constexpr glm::vec4 GREY{0.45f, 0.45f, 0.45f, 1.f};

    // [SECTION] Template fields
    engine::Ref<engine::Image> skillIconImage;
    engine::Ref<engine::Image> sourceHero;
    engine::Ref<engine::Image> cdImage;
    engine::Ref<engine::ParticleSystem> readyEffect;
    engine::Ref<engine::ParticleSystem> releaseEffect;

    SkillStatus skillStatus = SkillStatus::Cooling;
    std::shared_ptr<MoInformation> moInformation;

    void SetData(std::shared_ptr<MoInformation> info);
    void OnUpdate();
    void ReleaseSkill();
    // A tap or a drag start: only when ready and a caster can release.
    void DoUseSkill();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& /*eventData*/) override {}  // dragging further does nothing

private:
    void Freeze();
};
