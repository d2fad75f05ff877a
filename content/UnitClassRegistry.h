#pragma once
// [SECTION] Unit classes by name
// The unit class a hero's template gets, keyed by the roster's UnitClass column, with the animation
// flavour each class binds to ("Animator", "Skeletal", "SkeletalGunman"). Classes are registered
// explicitly (RegisterGameClasses), not by static initialisers, which a static library drops.
//
// A roster class not registered falls back to the base class of its kind (the data lint refuses such a
// roster): for the animator, SoldierBase or ShooterAnimSoldier for soldier bodies and AnimHeroBase or
// ShooterAnimHero otherwise; for the skeleton, KnightHero (ShooterHero when ranged); for the gunman's
// skeleton, GunmanHero.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class HeroBase;
struct RosterEntry;

namespace engine {
class SceneObject;
}

class UnitClassRegistry {
public:
    using Maker = std::function<HeroBase*(engine::SceneObject&)>;
    struct Entry {
        std::string animKind;
        Maker make;
        // What the class casts on its main and secondary skill (empty: nothing of its own). A class that
        // casts something for a skill needs the hero's skill rows of that number.
        std::array<std::string, 2> skillClasses;
    };

    void Register(std::string unitClass, std::string animKind, Maker make, std::array<std::string, 2> skillClasses = {});
    const Entry* Find(std::string_view unitClass) const;  // null when not registered

    // The class a roster row's units get: its own when registered for the row's animation flavour, else
    // the base class of its kind (above).
    const Entry& For(const RosterEntry& entry) const;

    // The base classes, the skeletal classes and the per-hero classes of the game.
    void RegisterGameClasses();
    static UnitClassRegistry Game();  // a registry with RegisterGameClasses done

private:
    std::map<std::string, Entry, std::less<>> classes;
};
