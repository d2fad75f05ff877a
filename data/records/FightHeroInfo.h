#pragma once
// [SECTION] FightHeroInfo
// One line-up entry: which owned hero (by record id) stands on which of the player's board slots.

#include "data/db/TableDescriptor.h"

struct FightHeroInfo {
    int Id = 0;             // the HeroData.Id of the hero on the board; a record is in the line-up once
    int boardPosition = 0;  // 0 to 8

    FightHeroInfo() = default;
    FightHeroInfo(int recordId, int position) : Id(recordId), boardPosition(position) {}

    static const TableDescriptor<FightHeroInfo>& Describe() {
        static const TableDescriptor<FightHeroInfo> table = TableDescriptor<FightHeroInfo>("FightHeroInfo")
                                                                .Key("Id", &FightHeroInfo::Id, KeyKind::Assigned)
                                                                .Column("boardPosition", &FightHeroInfo::boardPosition);
        return table;
    }
};
