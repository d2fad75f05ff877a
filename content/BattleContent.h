#pragma once
// [SECTION] Battle content
// Registers the battle scene template, the effect pool asset and every unit template of the roster.
// Safe to call again (the
// registrations are replaced).

class BattleContent {
public:
    // False (logged) when the roster could not be read; the scene is registered in any case.
    static bool Register();
};
