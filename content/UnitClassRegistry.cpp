/*
 * Maps class names to functions that add the matching hero component to a scene object, and picks
 * the entry for a roster row. RegisterGameClasses fills the map through Register, with Make
 * supplying the function for each type; For then looks up the row's class with Find and falls back
 * to a base class when the name or the flavour does not fit. The map must be filled before For is
 * asked, which Game takes care of.
 */
#include "content/UnitClassRegistry.h"

#include "content/UnitKindTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "skills/heroes/AlchemistHero.h"
#include "skills/heroes/AphlloHero.h"
#include "skills/heroes/ArcherHero.h"
#include "skills/heroes/ArchonHero.h"
#include "skills/heroes/BlackBeardHero.h"
#include "skills/heroes/ClockManHero.h"
#include "skills/heroes/DemonHero.h"
#include "skills/heroes/ElementMessengerHero.h"
#include "skills/heroes/FireMagicHero.h"
#include "skills/heroes/FrostBaronlHero.h"
#include "skills/heroes/Infantry.h"
#include "skills/heroes/IronGuideHero.h"
#include "skills/heroes/LittleDemon.h"
#include "skills/heroes/MachinistHero.h"
#include "skills/heroes/MeteorGolem.h"
#include "skills/heroes/NavyLeaderHero.h"
#include "skills/heroes/NecromancerHero.h"
#include "skills/heroes/OgreHero.h"
#include "skills/heroes/OxKing.h"
#include "skills/heroes/PoseidonHero.h"
#include "skills/heroes/RobinHoodHero.h"
#include "skills/heroes/SantaGiantHero.h"
#include "skills/heroes/SoulHunter.h"
#include "skills/heroes/SunWuKong.h"
#include "skills/heroes/ThunderKingHero.h"
#include "skills/heroes/TreeManHero.h"
#include "skills/heroes/UndeadSoldier.h"
#include "skills/heroes/WinterLordHero.h"
#include "skills/heroes/YaSha.h"
#include "skills/units/AnimHeroBase.h"
#include "skills/units/KelvarHeroBase.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"
#include "skills/units/SoldierBase.h"

namespace {

constexpr const char* SOLDIER_BODY = "Soldier";

// The returned function keeps the type T, so callers need nothing but the HeroBase pointer. T must
// derive from HeroBase for the pointer to convert.
template <class T>
UnitClassRegistry::Maker Make() {
    return [](engine::SceneObject& object) -> HeroBase* { return object.AddComponent<T>(); };
}

}  // namespace

void UnitClassRegistry::Register(std::string unitClass, std::string animKind, Maker make,
                                 std::array<std::string, 2> skillClasses) {
    // emplace leaves an existing entry untouched, so the order of registration decides. The
    // strings may already be moved from when it refuses, so the message does not use the name.
    if (!classes.emplace(std::move(unitClass), Entry{std::move(animKind), std::move(make), std::move(skillClasses)}).second) {
        LOG_WARN("UnitClassRegistry: a unit class registered twice; the first holds");
    }
}

// The map's std::less<> lets a string_view be looked up without making a string. Map nodes do not
// move, so the pointer stays valid as more classes are registered.
const UnitClassRegistry::Entry* UnitClassRegistry::Find(std::string_view unitClass) const {
    const auto it = classes.find(unitClass);
    return it != classes.end() ? &it->second : nullptr;
}

const UnitClassRegistry::Entry& UnitClassRegistry::For(const RosterEntry& entry) const {
    // The flavour has to match as well as the name: a ranged row naming ArcherHero, which is
    // registered for "Animator", but with the flavour "Skeletal" gets ShooterHero.
    if (const Entry* own = Find(entry.unitClass); own != nullptr && own->animKind == entry.animKind) return *own;
    const char* base = nullptr;
    // The skeletal flavours are tested before the body, so a soldier body with "Skeletal" gets
    // KnightHero or ShooterHero, not a soldier class. An unknown flavour is treated like the
    // animator.
    if (entry.animKind == "SkeletalGunman") {
        base = "GunmanHero";
    } else if (entry.animKind == "Skeletal") {
        base = entry.ranged ? "ShooterHero" : "KnightHero";
    } else if (entry.bodyKind == SOLDIER_BODY) {
        base = entry.ranged ? "ShooterAnimSoldier" : "SoldierBase";
    } else {
        base = entry.ranged ? "ShooterAnimHero" : "AnimHeroBase";
    }
    // Relies on all seven names above being registered; renaming one in RegisterGameClasses means
    // renaming it here.
    return *Find(base);
}

void UnitClassRegistry::RegisterGameClasses() {
    // These seven are the fallbacks of For. They list no skills of their own, so the skill names
    // stay at the default empty pair.
    Register("AnimHeroBase", "Animator", Make<AnimHeroBase>());
    Register("ShooterAnimHero", "Animator", Make<ShooterAnimHero>());
    Register("SoldierBase", "Animator", Make<SoldierBase>());
    Register("ShooterAnimSoldier", "Animator", Make<ShooterAnimSoldier>());
    Register("KnightHero", "Skeletal", Make<KnightHero>());
    Register("ShooterHero", "Skeletal", Make<ShooterHero>());
    Register("GunmanHero", "SkeletalGunman", Make<GunmanHero>());
    // The per-hero classes, with what each casts on its main and secondary skill.
    Register("AlchemistHero", "Animator", Make<AlchemistHero>(), {"AlchemyPoison", "AlchemyBody"});
    // The names must match the UnitClass column letter for letter, odd spellings included, or For
    // hands out a base class.
    Register("AphlloHero", "Animator", Make<AphlloHero>(), {"SunRain", "Skill2Bullet"});
    Register("ArcherHero", "Animator", Make<ArcherHero>(), {"Charged", "BattleHardened"});
    Register("ArchonHero", "Animator", Make<ArchonHero>(), {"FallingMeteor", "HolyLightHealing"});
    Register("BlackBeardHero", "Animator", Make<BlackBeardHero>(), {"QueenRevenge", "Terrorize"});
    Register("ClockManHero", "Animator", Make<ClockManHero>(), {"SpaceCage", "SpaceExile"});
    Register("DemonHero", "Animator", Make<DemonHero>(), {"DemonDive", "EvilSpiritPossession"});
    Register("ElementMessengerHero", "Animator", Make<ElementMessengerHero>(), {"ElementalStorm", "ElementalShield"});
    Register("FireMagicHero", "Animator", Make<FireMagicHero>(), {"BurningFlame", "SpellShot"});
    Register("FrostBaronlHero", "Animator", Make<FrostBaronlHero>(), {"SwordScourge", "FrostBlade"});
    // The empty second name means that only the main skill needs rows; the other units with
    // StrongAttack below follow the same pattern.
    Register("Infantry", "Animator", Make<Infantry>(), {"StrongAttack", ""});
    Register("IronGuideHero", "Animator", Make<IronGuideHero>(), {"WinABlow", "CopperWallIronWall"});
    Register("LittleDemon", "Animator", Make<LittleDemon>(), {"StrongAttack", ""});
    Register("MachinistHero", "Animator", Make<MachinistHero>(), {"LaserCutting", "SelfHealing"});
    Register("MeteorGolem", "Animator", Make<MeteorGolem>(), {"StrongAttack", ""});
    Register("NavyLeaderHero", "Animator", Make<NavyLeaderHero>(), {"VolleyMoment", "GunfireNegotiation"});
    Register("NecromancerHero", "Animator", Make<NecromancerHero>(), {"OdeToDeath", "DeathHarvest"});
    Register("OgreHero", "Animator", Make<OgreHero>(), {"RectAttackSkill", "HpBuff"});
    Register("OxKing", "Animator", Make<OxKing>(), {"WildBullCrash", "PowerOfNineCows"});
    Register("PoseidonHero", "Animator", Make<PoseidonHero>(), {"BigWaveMoment", "Preemptive"});
    Register("RobinHoodHero", "Animator", Make<RobinHoodHero>(), {"WindArrowRain", "ChargedShot"});
    Register("SantaGiantHero", "Animator", Make<SantaGiantHero>(), {"LandSlideSkill", "GiftForEveryOne"});
    Register("SoulHunter", "Animator", Make<SoulHunter>(), {"StrongAttack", ""});
    Register("SunWuKong", "Animator", Make<SunWuKong>(), {"Havoc", "KingKongNotBad"});
    Register("ThunderKingHero", "Animator", Make<ThunderKingHero>(), {"SkillAttack", "ThunderClap"});
    Register("TreeManHero", "Animator", Make<TreeManHero>(), {"Heal", "HealthRegen"});
    Register("UndeadSoldier", "Animator", Make<UndeadSoldier>(), {"StrongAttack", ""});
    Register("WinterLordHero", "Animator", Make<WinterLordHero>(), {"ShadowGhost", "FrostShield"});
    Register("YaSha", "Animator", Make<YaSha>(), {"StrongAttack", ""});
}

// Each call builds a new registry and returns it by value. What Find and For return belongs to
// that registry and must not outlive it.
UnitClassRegistry UnitClassRegistry::Game() {
    UnitClassRegistry registry;
    registry.RegisterGameClasses();
    return registry;
}
