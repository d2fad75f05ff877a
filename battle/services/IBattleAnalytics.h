#pragma once
// [SECTION] Battle analytics
// The battle core's analytics reports, filled by the platform layer (its level tag and event words).
// Each is called at the moment the report belongs to: LevelEnd after the level advance of a win, so the
// tag names the progress after it.

#include <string>

struct HeroData;

class IBattleAnalytics {
public:
    static constexpr const char* kSeamName = "battle.Analytics";
    virtual ~IBattleAnalytics() = default;

    // A battle started ("level_enter").
    virtual void LevelEnter() {}
    // A battle ended: won ("level_finish") or lost ("level_fail").
    virtual void LevelEnd(bool /*win*/) {}
    // A hero levelled up on the board; `additional` is where it came from ("game_drag_merge", ...).
    virtual void UpgradeHero(const HeroData& /*heroData*/, const std::string& /*additional*/) {}
};
