/*
 * Numbers the quest series and campaign goal kinds and pairs each value with its text name through
 * an EnumNames specialisation.
 */
#pragma once
// [SECTION] QuestEnums
// Quest series and the kinds of campaign goals.

#include <string_view>
#include <utility>

#include "data/io/EnumNames.h"

enum class QuestSeries : int { Dailies = 0, Weeklies = 1, Campaign = 2 };
template <>
struct EnumNames<QuestSeries> {
    static constexpr std::pair<std::string_view, QuestSeries> VALUES[] = {
        {"Dailies", QuestSeries::Dailies}, {"Weeklies", QuestSeries::Weeklies}, {"Campaign", QuestSeries::Campaign}};
};

// CompleteStage is 0, so a value-initialised QuestType, as in a fresh CampaignConfig, already
// reads as that goal and cannot be told from an unset one.
enum class QuestType : int {
    CompleteStage = 0,
    CompleteChapter = 1,
    AcquireHeroes = 2,
    AcquireEliteHeroes = 3,
    AccumulateCoins = 4,
    ReachLevelForHero = 5
};
template <>
struct EnumNames<QuestType> {
    // The names do not follow from the enum, so a new goal kind must be added in both places.
    static constexpr std::pair<std::string_view, QuestType> VALUES[] = {
        {"CompleteStage", QuestType::CompleteStage},
        {"CompleteChapter", QuestType::CompleteChapter},
        {"AcquireHeroes", QuestType::AcquireHeroes},
        {"AcquireEliteHeroes", QuestType::AcquireEliteHeroes},
        {"AccumulateCoins", QuestType::AccumulateCoins},
        {"ReachLevelForHero", QuestType::ReachLevelForHero}};
};
