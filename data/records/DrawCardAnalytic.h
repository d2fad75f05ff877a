#pragma once
// [SECTION] DrawCardAnalytic
// The record of one card pool: free draws in stock, the time of the last daily free draw and the draw
// counts. One row per pool.

#include <string_view>
#include <utility>

#include "data/db/TableDescriptor.h"
#include "data/io/EnumNames.h"
#include "data/tables/TableEntity.h"

enum class CardPoolType : int { Common = 0, Super = 1 };
template <>
struct EnumNames<CardPoolType> {
    static constexpr std::pair<std::string_view, CardPoolType> VALUES[] = {{"Common", CardPoolType::Common},
                                                                           {"Super", CardPoolType::Super}};
};

struct DrawCardAnalytic : TableEntity {
    int Id = 0;
    CardPoolType cardPoolType{};
    int freeChance = 0;  // never below 0
    int commonDrawCardCount = 0;
    int connectDrawCardCount = 0;  // ten-draws made
    int totalDrawCardCount = 0;    // heroes drawn in all
    int autoFreeChanceTime = 0;    // server Unix seconds of the last daily free draw; 0 = never

    DrawCardAnalytic() = default;
    explicit DrawCardAnalytic(CardPoolType type) : cardPoolType(type) {}

    bool IsHasFreeChance() const { return freeChance > 0; }

    static const TableDescriptor<DrawCardAnalytic>& Describe() {
        static const TableDescriptor<DrawCardAnalytic> table =
            TableDescriptor<DrawCardAnalytic>("DrawCardAnalytic")
                .Key("Id", &DrawCardAnalytic::Id, KeyKind::AutoIncrement)
                .Column("cardPoolType", &DrawCardAnalytic::cardPoolType)
                .Column("freeChance", &DrawCardAnalytic::freeChance)
                .Column("commonDrawCardCount", &DrawCardAnalytic::commonDrawCardCount)
                .Column("connectDrawCardCount", &DrawCardAnalytic::connectDrawCardCount)
                .Column("totalDrawCardCount", &DrawCardAnalytic::totalDrawCardCount)
                .Column("autoFreeChanceTime", &DrawCardAnalytic::autoFreeChanceTime);
        return table;
    }
};
