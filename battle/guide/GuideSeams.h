#pragma once
// [SECTION] What the guides need of the home layer
// The free-hero guide draws from the common card pool and shows the hero detail dialog, both above
// this layer: it reaches them through IFreeHeroGuide, installed by the composition root.

#include <memory>

#include "data/records/HeroData.h"

class IFreeHeroGuide {
public:
    static constexpr const char* kSeamName = "battle.FreeHeroGuide";
    virtual ~IFreeHeroGuide() = default;
    // The last overall level a free hero was given at, as the game database holds it next to the
    // hero (0: none, or nothing installed).
    virtual int GivenLevel() { return 0; }
    // Draws one hero from the common card pool and adds it at level 1 with its quality, the level it
    // is given at written with it in one transaction. The stored hero, or null when nothing was added
    // (no hero to draw, or the database refused; then nothing changed).
    virtual std::shared_ptr<HeroData> GiveFreeHero(int level) {
        (void)level;
        return nullptr;
    }
    // The hero in the hero detail dialog's new-hero mode.
    virtual void ShowNewHero(std::shared_ptr<HeroData> hero) { (void)hero; }
};
