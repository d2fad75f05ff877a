#pragma once
// [SECTION] Unit templates
// One object template per hero of the roster, registered as "Prefabs/Hero/" plus the hero id padded to
// three digits. A unit is built of:
//   the unit object   the unit class of its kind (below), a navigation agent with the kind's radius and
//                     height
//   "Model"           the animator playing the kind's controller, and the animator wrapper
//   "StatusBar"       the status bar: HP and energy bars, faction icon and level label (UnitStatusBarParts)
//   "BulletPoint"     for ranged units: where bullets start; their bullet template is shared by every
//                     unit of the hero and kept across battles (bullets are pooled by its name)
// Skeletal heroes (AnimKind "Skeletal", "SkeletalGunman") have instead on "Model" the skeleton of their
// skeleton rows (HeroSkeletonTable) and the skeletal wrapper, and a "ShootPoint" when their class aims;
// they shoot no bullets.
// Unit classes: the class named by the roster's UnitClass column when the unit-class registry has it,
// else the base class of its kind (UnitClassRegistry). A per-hero class gets the parts it reads as
// placeholders: its particle systems (inactive children of "Model"), Apollo's second bullet template,
// the Machinist's roll material, Robin Hood's "upPos" above it, the Santa Giant's inactive "skillFx1",
// and the wrapper's particle bundles "skill1" (Archer) and "xuli" (Robin Hood).
//
// Steering: units keep apart by the crowd's separation and collision only, without velocity-obstacle
// sampling. Sampling (Detour's default, 66 velocities per agent and step) costs about 34 x a
// nearest-opponent search over a full board, and it treats a unit's own target as an obstacle: two
// melee units then circle each other just outside their reach instead of closing in (bench/battle has
// the figures).

#include <string>

#include "engine/nav/NavTypes.h"

class HeroSkeletonTable;
class UnitClassRegistry;
class UnitKindTable;

class HeroTemplates {
public:
    static constexpr engine::ObstacleAvoidanceType UNIT_AVOIDANCE = engine::ObstacleAvoidanceType::None;
    static constexpr float AGENT_ACCELERATION = 40.f;
    static constexpr float AGENT_ANGULAR_SPEED = 720.f;

    static std::string PathOf(int heroId);  // "Prefabs/Hero/007"
    // Registers every roster hero's template; returns how many were registered.
    static int Register(const UnitKindTable& table);  // the game's classes and skeletons
    static int Register(const UnitKindTable& table, const UnitClassRegistry& classes, const HeroSkeletonTable& skeletons);
};
