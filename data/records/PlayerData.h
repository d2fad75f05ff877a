#pragma once
// [SECTION] PlayerData
// The legacy JSON save "PlayerData.json": the owned hero cards and the old line-up. Read once by the
// legacy migration; every member is optional in the file.

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/game/GameEnums.h"

struct RoleCardData {
    int id = 0;
    int heroId = 0;
    int soldierId = 0;
    int heroLv = 0;
    HeroQuality quality{};
    std::vector<int> skillLv;
};

struct PlayerData {
    std::vector<RoleCardData> ownedHeroCards;
    std::map<int, int> heroesForBattle;  // the old line-up; not taken over
};

// Reading fails (nlohmann's type error) when a member has the wrong form.
void from_json(const nlohmann::json& j, RoleCardData& card);
void from_json(const nlohmann::json& j, PlayerData& data);
void to_json(nlohmann::json& j, const RoleCardData& card);
void to_json(nlohmann::json& j, const PlayerData& data);
