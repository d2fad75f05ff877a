#pragma once
// [SECTION] LevelManager
// How the levels are grouped into chapters ("Levels/level_config"), the enemy formation of the level
// the account is on ("Levels/CSV/<overall level>"), the coins of a finished battle and the level
// advance after a win. The start-up calls LoadConfig, then LoadLevelData; every win reloads the
// formation, a loss keeps it.
//
// Formation files. The text is cut into lines at CR LF, CR or LF and each line at every ',', without
// header, quotes or trimming. Lines are taken from the last to the first: the r-th line from the end
// owns enemy slots 3r, 3r+1 and 3r+2 (an empty line, also the one a final line break makes, still
// takes its three slots). A cell is empty (no enemy) or "<hero id>-<level>".
// A file that would put an enemy off the board or on a neighbour's slot, or that holds a cell that is
// not two integers joined by '-', or whose level lies outside 1 to the hero's level cap, is refused whole
// (logged with the file's name) and gives an empty formation: a non-empty fourth cell of a line, or a non-empty cell on a fourth line counted from the
// end. Empty cells and lines there place nothing and are accepted. A cell whose hero id has no hero row
// is skipped (logged); the rest of the file is kept.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/level/LevelData.h"
#include "data/records/RewardContext.h"
#include "data/tables/LevelConfig.h"
#include "foundation/singleton/ClassSingleton.h"

struct Hero;
struct HeroData;

class LevelManager : public ClassSingleton<LevelManager> {
public:
    static constexpr int MAX_CHAPTER_COUNT = 9;
    static constexpr int MAX_LEVEL_COUNT = 280;
    static constexpr int BASIC_REWARD_COINS = 30;
    static constexpr int ONE_LEVEL_INCREMENT_COINS = 2;
    static constexpr int BOARD_SLOTS = 9;
    // The highest level any hero can reach (a Mythic's cap); formation cells outside 1 to this are
    // refused before their hero row is looked up, and above the row's own quality cap after.
    static constexpr int MAX_ENEMY_LEVEL = 120;

    // The hero row of a hero id, or null. The game database by default; tests give their own rows.
    using HeroLookup = std::function<std::shared_ptr<Hero>(int heroId)>;

    LevelManager();

    // The formation of the level the account is on; never null after LoadLevelData. Held by shared
    // pointer so a battle keeps the one it was built from when a win replaces it.
    static inline std::shared_ptr<LevelData> currentLevelData;

    std::vector<Chapter> chapters;        // of "Levels/level_config", in file order
    std::map<int, int> starIncrementCoinsDict;  // enemy star -> coin raise in percent

    // [SECTION] Loading
    void LoadConfig();     // the chapter list; before any formation
    void LoadLevelData();  // currentLevelData for the account's chapter and level (empty when none)
    void Init() {
        LoadConfig();
        LoadLevelData();
    }
    LevelData GetLevelData(int level);  // the account's current chapter
    // levelOrder plus the level counts of the chapters before `chapter` (as many as the list has).
    int GetLevelId(int chapter, int levelOrder) const;
    // The formation file of that level; empty when the file is missing or refused.
    LevelData GetLevelDataFromCsv(int chapter, int levelOrder);
    // The JSON form "Levels/Chapter<chapter>/<level>" ({"enemyConfig": [{"Key", "Value"}]}); nullopt
    // when the text is missing, empty or not such a document. Slots outside 0..8 and heroes without a
    // row are skipped (logged). The battle flow does not use it.
    std::optional<LevelData> GetLevelData(int chapter, int level);

    // Reads formation text (see the class comment). `resourcePath` names the file in log lines.
    // nullopt when the file is refused.
    std::optional<LevelData> ParseFormation(std::string_view text, const std::string& resourcePath) const;

    // [SECTION] Battle end
    // A win: the account moves to the next level (saved), the first-failure tip is recorded as seen,
    // and the new level's formation is loaded.
    void GameWin();
    // What follows a win once the account's advance is saved (the battle's end commits the advance
    // with its payout): the tip is recorded as seen and the new level's formation loaded.
    void LevelFinished();
    // Exactly one coin entry: the coins of every enemy unit killed, that is the whole formation's worth
    // minus what the enemy units still in the battle are worth (0 coins still gives the entry).
    std::vector<RewardContext> GetCompleteRewards() const;
    // The same with the survivors given (the records of the enemy units still fighting, one per unit).
    std::vector<RewardContext> GetCompleteRewards(const std::vector<const HeroData*>& survivors) const;
    // 2 x Lv + 28, raised by the star's percent (2: 40, 3: 50, 4: 60, 5: 70), rounded down.
    int CalculateEnemyRewardCoins(const HeroData& heroData) const;

    // [SECTION] Services
    void SetHeroLookup(HeroLookup lookup) { heroLookup = std::move(lookup); }  // null: the seam IHeroLookup
    // What a win does besides the level advance goes through the seam IFailureGuideRecorder.

private:
    std::shared_ptr<Hero> LookUpHero(int heroId) const;

    HeroLookup heroLookup;
};
