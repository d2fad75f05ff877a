/*
 * Turns level numbers into enemy formations, and formations into coins. LoadConfig comes first,
 * because the chapter counts it stores decide which formation file is opened; LoadLevelData then
 * puts the parsed result into the shared static currentLevelData. The payout reads that same
 * formation, so the coins of a battle must be worked out before LevelFinished replaces it. Chapter
 * lists and formation texts are refused whole when bad, while the JSON form drops single entries.
 */
#include "battle/level/LevelManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "battle/services/BattleSeams.h"
#include "battle/slots/HeroPlaceholder.h"
#include "data/records/AccountRecordIterator.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "data/DatabaseHelper.h"
#include "data/io/CsvHelper.h"
#include "data/io/JsonNumbers.h"
#include "data/io/JsonTessel.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

namespace {

constexpr int CELLS_PER_LINE = 3;
constexpr int LINES_PER_BOARD = 3;

// A whole decimal integer (optional leading '-'), nothing around it.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end pointer is compared to
    // reject text such as "12a"; ec also reports a value too large for int.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "<hero id>-<level>": exactly two integers joined by one '-'.
bool ReadCell(std::string_view cell, int& heroId, int& lv) {
    // "34-5" splits into 34 and 5, and "-3-5" into -3 and 5. "1-2-3" splits at its first inner
    // dash and fails, because "2-3" is not a whole integer.
    const std::size_t dash = cell.find('-', 1);  // a leading '-' belongs to the first number
    if (dash == std::string_view::npos) return false;
    const auto id = ReadInt(cell.substr(0, dash));
    const auto level = ReadInt(cell.substr(dash + 1));
    if (!id || !level) return false;
    heroId = *id;
    lv = *level;
    return true;
}

// The level being fought is a plain static: it joins the process reset when the program starts.
const bool levelDataRegistered =
    engine::ProcessState::Register("battle.LevelManager.currentLevelData", [] { LevelManager::currentLevelData.reset(); });

}  // namespace

LevelManager::LevelManager() : starIncrementCoinsDict{{2, 40}, {3, 50}, {4, 60}, {5, 70}} {}

std::shared_ptr<Hero> LevelManager::LookUpHero(int heroId) const {
    // An installed lookup replaces the service entirely: its null answer is final and the service
    // is not asked.
    if (heroLookup) return heroLookup(heroId);
    return engine::Services::Get<IHeroLookup>().GetHero(heroId);
}

// [SECTION] Loading

void LevelManager::LoadConfig() {
    auto config = JsonTessel::ParseJsonFromRes<LevelConfig>("Levels/level_config");
    if (!config) {
        LOG_ERROR("LevelManager: no chapter list in Levels/level_config; every level counts from chapter 1");
        chapters.clear();
        return;
    }
    // A chapter of no level or of more levels than the game has would make every later level id
    // wrong (or overflow): such a file is refused whole, like a missing one.
    for (const Chapter& chapter : config->Chapters) {
        if (chapter.Count < 1 || chapter.Count > MAX_LEVEL_COUNT) {
            LOG_ERROR("LevelManager: Levels/level_config refused: chapter ", chapter.Id, " has ", chapter.Count,
                      " levels (1 to ", MAX_LEVEL_COUNT, " allowed); every level counts from chapter 1");
            chapters.clear();
            return;
        }
    }
    chapters = std::move(config->Chapters);
}

void LevelManager::LoadLevelData() {
    currentLevelData = std::make_shared<LevelData>(GetLevelData(AccountRecord::Instance().CurrentLevelByChapter));
}

LevelData LevelManager::GetLevelData(int level) {
    return GetLevelDataFromCsv(AccountRecord::Instance().CurrentChapter, level);
}

int LevelManager::GetLevelId(int chapter, int levelOrder) const {
    if (chapters.empty() && chapter > 1) {
        LOG_WARN("LevelManager: chapter list not loaded; level ", levelOrder, " of chapter ", chapter,
                 " is read as overall level ", levelOrder);
    }
    long long id = levelOrder;  // summed wide: a list from an older build may hold any counts
    // With counts 10, 20 and 30, chapter 3 and order 5 give 5 + 10 + 20 = 35. Chapter 1 adds
    // nothing, and a chapter past the end of the list adds just the counts that exist.
    for (int i = 0; i < chapter - 1 && i < static_cast<int>(chapters.size()); ++i) id += chapters[i].Count;
    return static_cast<int>(std::clamp(id, static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

LevelData LevelManager::GetLevelDataFromCsv(int chapter, int levelOrder) {
    const std::string path = "Levels/CSV/" + std::to_string(GetLevelId(chapter, levelOrder));
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        LOG_WARN("LevelManager: no formation file ", path, "; the level has no enemies");
        return LevelData();
    }
    auto data = ParseFormation(*text, path);
    return data ? std::move(*data) : LevelData();
}

// Works in three passes: the form and range of each cell, then hero rows and quality caps, then
// the records. No record is built before the first two passes succeed, so a new refusal rule
// belongs in one of those.
std::optional<LevelData> LevelManager::ParseFormation(std::string_view text, const std::string& resourcePath) const {
    const auto lines = CsvHelper::ReadLines(text);
    const int lineCount = static_cast<int>(lines.size());
    struct Placement {
        int slot, heroId, lv;
    };
    std::vector<Placement> placements;
    // First check the whole file, so a refused file places nothing.
    for (int r = 0; r < lineCount; ++r) {
        const auto& cells = lines[lineCount - 1 - r];
        const int lineNumber = lineCount - r;
        for (int j = 0; j < static_cast<int>(cells.size()); ++j) {
            const std::string& cell = cells[j];
            // This test must stay ahead of the two bounds checks below; otherwise a trailing comma
            // or an extra blank line would refuse the file.
            if (cell.empty()) continue;
            if (j >= CELLS_PER_LINE) {
                LOG_ERROR("LevelManager: ", resourcePath, " refused: line ", lineNumber, " has more than ",
                          CELLS_PER_LINE, " cells (\"", cell, "\" would take a slot of the next line)");
                return std::nullopt;
            }
            if (r >= LINES_PER_BOARD) {
                LOG_ERROR("LevelManager: ", resourcePath, " refused: line ", lineNumber,
                          " is beyond the board's three lines (counted from the end, the final line break included)");
                return std::nullopt;
            }
            int heroId = 0, lv = 0;
            if (!ReadCell(cell, heroId, lv)) {
                LOG_ERROR("LevelManager: ", resourcePath, " refused: line ", lineNumber, " cell ", j + 1, " \"",
                          cell, "\" is not <hero id>-<level>");
                return std::nullopt;
            }
            if (lv < 1 || lv > MAX_ENEMY_LEVEL) {
                LOG_ERROR("LevelManager: ", resourcePath, " refused: line ", lineNumber, " cell ", j + 1, " \"",
                          cell, "\" has level ", lv, " (1 to ", MAX_ENEMY_LEVEL, " allowed)");
                return std::nullopt;
            }
            // For r = 1 and j = 2 the slot is 1 * 3 + 2 = 5. The checks above keep r and j within
            // 0 to 2, so slots run from 0 to 8 and no two cells share one.
            placements.push_back({r * CELLS_PER_LINE + j, heroId, lv});
        }
    }
    std::vector<std::shared_ptr<Hero>> rows;
    for (const Placement& p : placements) {
        std::shared_ptr<Hero> row = LookUpHero(p.heroId);
        // The cap is known only once the row gives the hero's quality. A missing row passes here
        // and is stored as null, which keeps rows and placements matched by index; the last pass
        // then leaves that slot empty.
        if (row && p.lv > AccountRecordIterator::LevelCap(static_cast<int>(row->Quality))) {
            LOG_ERROR("LevelManager: ", resourcePath, " refused: hero ", p.heroId, " on enemy slot ", p.slot,
                      " has level ", p.lv, ", above its quality's cap of ",
                      AccountRecordIterator::LevelCap(static_cast<int>(row->Quality)));
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    LevelData data;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        std::shared_ptr<Hero> row = std::move(rows[i]);
        if (!row) {
            LOG_ERROR("LevelManager: ", resourcePath, ": hero ", p.heroId, " on enemy slot ", p.slot,
                      " has no hero row; the slot stays empty");
            continue;
        }
        auto record = std::make_shared<HeroData>();
        // Star is not set and stays 0, so enemies read from this format earn no star raise in
        // CalculateEnemyRewardCoins.
        record->HeroId = p.heroId;
        record->Lv = p.lv;
        record->Hero = std::move(row);
        data.Set(p.slot, std::move(record));
    }
    return data;
}

// Here a bad entry costs only itself, unlike in ParseFormation. nullopt means the document as a
// whole was unusable; a valid list whose entries are all skipped gives an empty formation instead.
std::optional<LevelData> LevelManager::GetLevelData(int chapter, int level) {
    const std::string path = "Levels/Chapter" + std::to_string(chapter) + "/" + std::to_string(level);
    const auto text = engine::Resources::LoadText(path);
    if (!text || text->empty()) return std::nullopt;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        LOG_ERROR("LevelManager: ", path, " is not JSON: ", e.what());
        return std::nullopt;
    }
    // On a value that is not an object, find returns end instead of throwing, so it may run before
    // the type test.
    const auto list = doc.find("enemyConfig");
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        LOG_ERROR("LevelManager: ", path, " has no enemyConfig list");
        return std::nullopt;
    }
    LevelData data;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object() || !entry.contains("Key") || !entry["Key"].is_number_integer() ||
            !entry.contains("Value") || !entry["Value"].is_object()) {
            LOG_ERROR("LevelManager: ", path, ": an enemyConfig entry is not {\"Key\": slot, \"Value\": hero}; skipped");
            continue;
        }
        const int slot = json_numbers::ToInt(entry["Key"]).value_or(-1);
        if (slot < 0 || slot >= BOARD_SLOTS) {
            LOG_ERROR("LevelManager: ", path, ": enemy slot ", slot, " is off the board (0 to 8); skipped");
            continue;
        }
        auto record = std::make_shared<HeroData>();
        try {
            from_json(entry["Value"], *record);
        } catch (const nlohmann::json::exception& e) {
            LOG_ERROR("LevelManager: ", path, ": enemy slot ", slot, " not read: ", e.what());
            continue;
        }
        // The row has to be in place before the level check, since the cap is derived from its
        // quality.
        record->Hero = LookUpHero(record->HeroId);
        if (!record->Hero) {
            LOG_ERROR("LevelManager: ", path, ": hero ", record->HeroId, " on enemy slot ", slot,
                      " has no hero row; skipped");
            continue;
        }
        const int cap = AccountRecordIterator::LevelCap(static_cast<int>(record->Hero->Quality));
        if (record->Lv < 1 || record->Lv > cap) {
            LOG_ERROR("LevelManager: ", path, ": hero ", record->HeroId, " on enemy slot ", slot, " has level ",
                      record->Lv, " (1 to ", cap, " allowed); skipped");
            continue;
        }
        // Set replaces, so when two entries name the same slot the later valid one wins.
        data.Set(slot, std::move(record));
    }
    return data;
}

// [SECTION] Battle end

void LevelManager::GameWin() {
    // The account must advance first, because LevelFinished loads the formation for the level the
    // account then stands on. A caller that has already saved the advance calls LevelFinished
    // directly, or the account would move on twice.
    AccountRecord::Instance().LevelFinish();
    LevelFinished();
}

void LevelManager::LevelFinished() {
    engine::Services::Get<IFailureGuideRecorder>().RecordWin();
    LoadLevelData();
}

int LevelManager::CalculateEnemyRewardCoins(const HeroData& heroData) const {
    // Worked out in 64 bits and saturated: a record of any level gives a sum that fits.
    long long coins = BASIC_REWARD_COINS + (static_cast<long long>(heroData.Lv) - 1) * ONE_LEVEL_INCREMENT_COINS;
    const auto raise = starIncrementCoinsDict.find(heroData.Star);
    // Rounded down: base x percent is a whole number, so integer division floors it for positive bases.
    if (raise != starIncrementCoinsDict.end()) coins += coins * raise->second / 100;
    return static_cast<int>(std::clamp(coins, static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

std::vector<RewardContext> LevelManager::GetCompleteRewards() const {
    std::vector<const HeroData*> survivors;
    // Without a battlefield the list stays empty, so the whole formation is paid out as killed.
    if (IBattleField* field = IBattleField::Current()) {
        for (const engine::Ref<HeroBase>& ref : field->Enemies()) {
            const HeroBase* unit = ref.Get();
            // A unit that is gone or has no record is left out, and so counts as killed.
            if (unit != nullptr && unit->heroData) survivors.push_back(unit->heroData.get());
        }
    }
    return GetCompleteRewards(survivors);
}

// The payout is the formation's total less the living, so no kills need to be tracked during the
// fight. Without a loaded formation the total is 0 and the entry carries 0 coins.
std::vector<RewardContext> LevelManager::GetCompleteRewards(const std::vector<const HeroData*>& survivors) const {
    long long full = 0;
    if (currentLevelData) {
        for (const LevelData::Entry& entry : currentLevelData->enemyConfig) {
            if (!entry.second) continue;
            // The formation has one record per slot but survivors come one per unit, hence the
            // factor. A record of 4 units worth 30 each adds 120; with two still standing, 60 is
            // taken off and 60 is paid.
            full += static_cast<long long>(entry.second->GetGridUnitCount()) * CalculateEnemyRewardCoins(*entry.second);
        }
    }
    long long alive = 0;
    for (const HeroData* record : survivors) {
        if (record != nullptr) alive += CalculateEnemyRewardCoins(*record);
    }
    // Units that were never part of the formation (clones a skill summoned) could make the survivors
    // outweigh it: the battle never takes coins away.
    const long long coins = std::clamp(full - alive, 0LL, static_cast<long long>(std::numeric_limits<int>::max()));
    return {RewardContext(StoreItemKeys::Coins, static_cast<int>(coins), StoreType::Currency)};
}
