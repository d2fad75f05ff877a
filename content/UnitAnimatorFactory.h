#pragma once
// [SECTION] Unit animator controllers
// The animator controller every unit of one body kind plays, built from the kind's clip lengths and
// event times (UnitKindTable). It follows the unit animator contract of AnimHeroAnim:
//   parameters  "State" (0 idle, 1 approach, 2 run, 3 attack), "SkillIndex", "SkillStepLoop",
//               "RigidEnum" (0 none, 1 flinch, 2 sleep), "AttackSpeed", triggers "Win", "Loser", "Die"
//   states      "Idle" (tag Idle), "Approach" (raises "ApproachEnd" at its end), "Run", "Attack" (raises
//               "Attack" at the hit time and re-enters itself every pass: each pass is an attack loop
//               point), "Skill.EntryState" -> "Skill.Skill1" / "Skill.Skill2" (raise "Skill<n>" at the
//               hit time, then back to Idle), "Rigid.EntryState" -> "Rigid.Flinch" / "Rigid.Sleep" (tag
//               Rigid), "Win", "Loser", "Die" (from any state by their triggers)
// Every state carries the listener that reports entries and exits to the wrapper. A hero with clip events
// of its own (HeroClipEvents) gets a controller of its own whose skill states raise those events.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

struct HeroClipEvent;
struct UnitKind;

class UnitAnimatorFactory {
public:
    static constexpr float FLINCH_SECONDS = 0.3f;
    static constexpr float RUN_CLIP_SECONDS = 0.8f;

    static engine::AnimatorControllerDef Describe(const UnitKind& kind);
    static engine::AnimatorControllerDef Describe(const UnitKind& kind, const std::vector<HeroClipEvent>* heroEvents);
    // Built once per kind name and shared by every unit of that kind.
    static std::shared_ptr<const engine::AnimatorController> For(const UnitKind& kind);
    // The hero's own controller when it has clip events (built once per kind and hero), else the kind's.
    static std::shared_ptr<const engine::AnimatorController> For(const UnitKind& kind, int heroId,
                                                                 const std::vector<HeroClipEvent>* heroEvents);
};
