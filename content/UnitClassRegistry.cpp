#include "content/UnitClassRegistry.h"

#include "content/UnitKindTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "skills/units/AnimHeroBase.h"
#include "skills/units/KelvarHeroBase.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"
#include "skills/units/SoldierBase.h"

namespace {

constexpr const char* SOLDIER_BODY = "Soldier";

template <class T>
UnitClassRegistry::Maker Make() {
    return [](engine::SceneObject& object) -> HeroBase* { return object.AddComponent<T>(); };
}

}  // namespace

void UnitClassRegistry::Register(std::string unitClass, std::string animKind, Maker make) {
    if (!classes.emplace(std::move(unitClass), Entry{std::move(animKind), std::move(make)}).second) {
        LOG_WARN("UnitClassRegistry: a unit class registered twice; the first holds");
    }
}

const UnitClassRegistry::Entry* UnitClassRegistry::Find(std::string_view unitClass) const {
    const auto it = classes.find(unitClass);
    return it != classes.end() ? &it->second : nullptr;
}

const UnitClassRegistry::Entry& UnitClassRegistry::For(const RosterEntry& entry) const {
    if (const Entry* own = Find(entry.unitClass); own != nullptr && own->animKind == entry.animKind) return *own;
    const char* base = nullptr;
    if (entry.animKind == "SkeletalGunman") {
        base = "GunmanHero";
    } else if (entry.animKind == "Skeletal") {
        base = entry.ranged ? "ShooterHero" : "KnightHero";
    } else if (entry.bodyKind == SOLDIER_BODY) {
        base = entry.ranged ? "ShooterAnimSoldier" : "SoldierBase";
    } else {
        base = entry.ranged ? "ShooterAnimHero" : "AnimHeroBase";
    }
    return *Find(base);
}

void UnitClassRegistry::RegisterGameClasses() {
    Register("AnimHeroBase", "Animator", Make<AnimHeroBase>());
    Register("ShooterAnimHero", "Animator", Make<ShooterAnimHero>());
    Register("SoldierBase", "Animator", Make<SoldierBase>());
    Register("ShooterAnimSoldier", "Animator", Make<ShooterAnimSoldier>());
    Register("KnightHero", "Skeletal", Make<KnightHero>());
    Register("ShooterHero", "Skeletal", Make<ShooterHero>());
    Register("GunmanHero", "SkeletalGunman", Make<GunmanHero>());
}

UnitClassRegistry UnitClassRegistry::Game() {
    UnitClassRegistry registry;
    registry.RegisterGameClasses();
    return registry;
}
