#pragma once
// [SECTION] Unit classes by name
// The unit class a hero's template gets, keyed by the roster's UnitClass column, with the animation
// flavour each class binds to ("Animator", "Skeletal", "SkeletalGunman"). Classes are registered
// explicitly (RegisterGameClasses), not by static initialisers, which a static library drops.
//
// A roster class not registered yet (a per-hero class still to come) falls back to the base class of
// its kind: for the animator, SoldierBase or ShooterAnimSoldier for soldier bodies and AnimHeroBase or
// ShooterAnimHero otherwise; for the skeleton, KnightHero (ShooterHero when ranged); for the gunman's
// skeleton, GunmanHero.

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
    };

    void Register(std::string unitClass, std::string animKind, Maker make);
    const Entry* Find(std::string_view unitClass) const;  // null when not registered

    // The class a roster row's units get: its own when registered for the row's animation flavour, else
    // the base class of its kind (above).
    const Entry& For(const RosterEntry& entry) const;

    // The base classes and the skeletal classes of the game.
    void RegisterGameClasses();
    static UnitClassRegistry Game();  // a registry with RegisterGameClasses done

private:
    std::map<std::string, Entry, std::less<>> classes;
};
