#pragma once
// [SECTION] Soldier
// A soldier unit that heroes lead: every hero column (its own auto-increment Id included) plus its own
// id SoliderId (spelled as the data files spell it), by which soldier rows are looked up.

#include "data/tables/Hero.h"

struct Soldier : Hero {
    int SoliderId = 0;

    // A copy of a live-stat sheet with this soldier's attack range, attack speed and move speed. The
    // sheet is any value type with float members AtkRange, AtkSpeed and MoveSpeed; its copy shares
    // nothing with the source.
    template <class Sheet>
    Sheet CopyToHero(const Sheet& heroBattleHero) const {
        Sheet copy = heroBattleHero;
        copy.AtkRange = AtkRange;
        copy.AtkSpeed = AtkSpeed;
        copy.MoveSpeed = MoveSpeed;
        return copy;
    }

    static const TableColumns<Soldier>& Columns();
    static const TableDescriptor<Soldier>& Describe() { return Columns().Table(); }
    static const CsvFields<Soldier>& CsvTable() { return Columns().Csv(); }
};
