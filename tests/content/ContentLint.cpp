/*
 * Checks the shipped data files as plain text and JSON and collects each fault as a line of text
 * instead of stopping at the first. Load parses a CSV once and keeps it, so the sections can ask
 * for the same table again at no cost and a file that cannot be read is reported once. CheckAll
 * runs the sections in turn: the shape of each table, references between tables, ids fixed in the
 * game, chapters, level boards, languages and cost curves. Later sections often read cells
 * silently because an earlier one has reported the unreadable ones. Report joins the collected
 * lines.
 */
#include "tests/content/ContentLint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/io/CsvHelper.h"

namespace {

// The order matters: CheckTables reads the columns from index 8, Hp, to the end as numbers, so a
// text column must go before Hp. Soldier.csv is held to the same list plus SoliderId.
const std::vector<std::string> HERO_COLUMNS = {
    "Id", "Title", "Name", "HeroType", "AttributeType", "Faction", "Quality", "SoldierId", "Hp", "Atk", "Def",
    "AtkSpeed", "AtkRange", "MoveSpeed", "CritRating", "Accuracy", "Dodge", "Haste", "Recovery", "MagicResist",
    "PhysicalResist", "LifeLeech"};
// CheckTables reads each of these as a number except SkillName, so another text column would need
// an exception there as well.
const std::vector<std::string> SKILL_COLUMNS = {
    "Id", "HeroId", "SkillName", "OperationType", "SkillNum", "Lv", "UnlockAtLv", "CD", "Range", "ReleaseRange",
    "Radius", "Duration", "Units", "DamageType", "Damage", "RealDamage", "DefCoefficient", "StackedTimes",
    "BuffSeries", "BuffDuration", "BuffHp", "BuffAtk", "BuffDef", "BuffHaste", "BuffAtkSpeed", "BuffMoveSpeed",
    "BuffRecovery", "DeBuffReduce", "DamageReduce"};
// The skill columns that must be whole numbers; the others may carry decimals. A name counts only
// if it stands in SKILL_COLUMNS too, since that is the list the check walks.
const std::vector<std::string> SKILL_INT_COLUMNS = {"Id", "HeroId", "OperationType", "SkillNum", "Lv", "UnlockAtLv",
                                                    "Units", "DamageType", "RealDamage", "StackedTimes", "BuffSeries",
                                                    "BuffHp", "DeBuffReduce", "DamageReduce"};
// Here the numeric stats begin at index 5, Hp, and CheckTables relies on that position.
const std::vector<std::string> EQUIPMENT_COLUMNS = {
    "Id", "Name", "Type", "Quality", "AttributeType", "Hp", "Atk", "Def", "CritRating", "Accuracy", "Dodge", "Haste",
    "Recovery", "MagicResist", "PhysicalResist", "LifeLeech", "AtkSpeed", "MoveSpeed"};
const std::vector<std::string> ENHANCE_COLUMNS = {"Id", "EquipmentQuality", "CanUpgrade", "HasPoints",
                                                  "UpgradePoints1", "UpgradePoints2", "UpgradePoints3"};
// Shared by the level, chapter and campaign rewards; the campaign files add QuestType and Target.
const std::vector<std::string> REWARD_COLUMNS = {"Id", "QuestId", "Coins", "Gems", "Exp", "HeroExp", "ItemId",
                                                 "ItemQuantity", "Equipment", "EquipmentQuantity", "Hero",
                                                 "HeroQuantity"};
// The order is part of the data: entry f is paired with CAMPAIGN_TYPES[f], and the row ids run on
// from one file to the next in this order.
const std::vector<std::string> CAMPAIGN_FILES = {"Campaign_CompleteStage", "Campaign_CompleteChapter",
                                                 "Campaign_AcquireHeroes", "Campaign_AccumulateCoins",
                                                 "Campaign_ReachLevelForHero"};
// The QuestType expected in the campaign file at the same index; the fourth file, for example,
// must carry 4, as type 3 has no file.
const std::vector<int> CAMPAIGN_TYPES = {0, 1, 2, 4, 5};
const std::vector<std::string> LANGUAGES = {"en", "es", "fr", "pt", "ru", "de", "kr",
                                            "tw", "zh", "jp", "tr", "vn", "ar", "th"};
// Keys the game looks up by name (dialogs of the treasure boxes, network errors).
const std::vector<int> FIXED_HEROES = {6, 9, 10, 11, 12, 13, 29, 31, 32, 34};
const std::vector<int> FIXED_ITEMS = {1, 2, 3, 4, 5, 6, 7, 101, 102, 103};
// The unit classes a hero template can carry, each with the animation wrapper it binds to; every class
// should be fielded by one hero at least, or its code can never run.
const std::vector<std::pair<std::string, std::string>> UNIT_CLASSES = {
    {"AlchemistHero", "Animator"}, {"AphlloHero", "Animator"}, {"ArcherHero", "Animator"},
    {"ArchonHero", "Animator"}, {"BlackBeardHero", "Animator"}, {"ClockManHero", "Animator"},
    {"DemonHero", "Animator"}, {"ElementMessengerHero", "Animator"}, {"FireMagicHero", "Animator"},
    {"FrostBaronlHero", "Animator"}, {"Infantry", "Animator"}, {"IronGuideHero", "Animator"},
    {"LittleDemon", "Animator"}, {"MachinistHero", "Animator"}, {"MeteorGolem", "Animator"},
    {"NavyLeaderHero", "Animator"}, {"NecromancerHero", "Animator"}, {"OgreHero", "Animator"},
    {"OxKing", "Animator"}, {"PoseidonHero", "Animator"}, {"RobinHoodHero", "Animator"},
    {"SantaGiantHero", "Animator"}, {"SoulHunter", "Animator"}, {"SunWuKong", "Animator"},
    {"ThunderKingHero", "Animator"}, {"TreeManHero", "Animator"}, {"UndeadSoldier", "Animator"},
    {"WinterLordHero", "Animator"}, {"YaSha", "Animator"},
    {"KnightHero", "Skeletal"}, {"ShooterHero", "Skeletal"}, {"GunmanHero", "SkeletalGunman"},
    {"SoldierBase", "Animator"}, {"ShooterAnimSoldier", "Animator"}};
constexpr int HIGHEST_LEVEL_CAP = 120;  // Mythic heroes
// Fixes the number of LevelRewards rows, the number of board files under Levels/CSV and the sum of
// the chapters' level counts, so adding a level means changing all of them together.
constexpr int MAX_LEVEL = 280;
constexpr int MAX_CHAPTER = 9;

// Uses the line number the parser kept for the row rather than the row index, so the message
// points at the real line of the file.
std::string Where(const ContentLint::Table& t, std::size_t row) {
    return t.file + " line " + std::to_string(t.lines[row]);
}

// Accepts a whole number only if the entire text is used up: "12" and "+12" give 12, while "",
// "12a", "3.0" and a value too large for long long give nothing.
std::optional<long long> ParseInt(std::string_view text) {
    std::string_view s = text;
    // from_chars does not accept a leading plus, so it is taken off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::istringstream in(text);
    // The classic locale keeps the decimal point a point, whatever locale the process runs under.
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    // Without the end-of-text test "1.5x" would pass as 1.5.
    if (in.fail() || !in.eof() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Splits a list cell and trims the pieces: "1, 2" gives "1" and "2", and an empty text gives no
// pieces at all.
std::vector<std::string> CutAt(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, sep)) out.push_back(CsvTrim(piece));
    // getline yields nothing after a final separator, so the empty last piece is added by hand:
    // "1,2," counts as three entries, and the blank one is then reported as not an integer.
    if (!text.empty() && text.back() == sep) out.emplace_back();
    return out;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    // Binary mode keeps the line breaks as they are in the file, which the checks on the final
    // break and on the board's line count depend on.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Writes to error only on failure, so the text belongs to the latest failed read and has to be
// used before the next one. Parser exceptions end here and become that text.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path, std::string& error) {
    auto text = ReadText(path);
    if (!text) {
        error = "missing";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace

// Gives -1 for an unknown name, which Cell turns into an empty text.
int ContentLint::Table::Column(const std::string& name) const {
    auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

// An unknown column, a row past the end and a row cut short all read as an empty cell, so callers
// need no bounds checks of their own, but cannot tell these from a blank cell.
std::string ContentLint::Table::Cell(std::size_t row, const std::string& name) const {
    int c = Column(name);
    if (c < 0 || row >= rows.size() || static_cast<std::size_t>(c) >= rows[row].size()) return {};
    return rows[row][c];
}

ContentLint::ContentLint(std::string root) : root_(std::move(root)) {}

// Returns the parsed table, or null if the file is missing or empty. Callers hold several of these
// pointers at once, as CheckReferences does with the roster, the kinds and the heroes, so loading
// another table must not move or drop the ones already stored.
const ContentLint::Table* ContentLint::Load(const std::string& relativePath) {
    auto it = tables_.find(relativePath);
    if (it != tables_.end()) return it->second ? &*it->second : nullptr;
    // The slot is made before the file is read. If reading fails it stays empty, and the next
    // request finds it and returns null without reporting the file again.
    std::optional<Table>& slot = tables_[relativePath];
    auto text = ReadText(std::filesystem::path(root_) / relativePath);
    if (!text || text->empty()) {
        Problem(relativePath + ": missing or empty");
        return nullptr;
    }
    if (text->back() == '\n') Problem(relativePath + ": ends with a line break (data files end with their last row)");
    const CsvHelper::Parsed parsed = CsvHelper::Parse(*text, '#');
    Table t;
    t.file = std::filesystem::path(relativePath).filename().string();
    t.header = parsed.header;
    t.lines = parsed.lineNumbers;
    for (const auto& cells : parsed.rows) {
        std::vector<std::string> trimmed;
        for (const std::string& c : cells) trimmed.push_back(CsvTrim(c));
        t.rows.push_back(std::move(trimmed));
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        // A row of the wrong length is reported but kept, so the row positions the id checks count
        // on do not shift.
        if (t.rows[r].size() != t.header.size()) {
            Problem(Where(t, r) + ": " + std::to_string(t.rows[r].size()) + " cells for " +
                    std::to_string(t.header.size()) + " columns");
        }
    }
    slot = std::move(t);
    return &*slot;
}

// Reads a cell as a whole number, with nothing for a blank or unreadable one. Callers pass false
// for report where another check already names the bad cell, so it is not listed twice.
std::optional<long long> ContentLint::Int(const Table& t, std::size_t row, const std::string& column, bool report) {
    auto v = ParseInt(t.Cell(row, column));
    if (!v && report) Problem(Where(t, row) + ": " + column + " '" + t.Cell(row, column) + "' is not an integer");
    return v;
}

std::optional<double> ContentLint::Number(const Table& t, std::size_t row, const std::string& column, bool report) {
    auto v = ParseNumber(t.Cell(row, column));
    if (!v && report) Problem(Where(t, row) + ": " + column + " '" + t.Cell(row, column) + "' is not a number");
    return v;
}

// Compares both ways: an expected column the file lacks, and a column of the file that is not
// expected, such as a misspelt header, which therefore shows up twice.
void ContentLint::CheckHeader(const Table& t, const std::vector<std::string>& expected) {
    for (const std::string& name : expected) {
        if (t.Column(name) < 0) Problem(t.file + ": no column " + name);
    }
    for (const std::string& name : t.header) {
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
            Problem(t.file + ": column '" + name + "' is read by nothing");
        }
    }
}

// Row r must carry Id first + r. Other checks lean on this and find a row by its id minus 1. The
// campaign files pass a first above 1: after 50 rows in the files before it, a file has to start
// at 51.
void ContentLint::CheckIdsArePositions(const Table& t, long long first) {
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        auto id = Int(t, r, "Id");
        long long expected = first + static_cast<long long>(r);
        if (id && *id != expected) {
            Problem(Where(t, r) + ": Id " + std::to_string(*id) + " but the database numbers this row " +
                    std::to_string(expected));
        }
    }
}

// Both bounds are allowed values. A cell that is not an integer is reported by Int and not
// compared.
void ContentLint::CheckEnum(const Table& t, const std::string& column, long long lo, long long hi) {
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        auto v = Int(t, r, column);
        if (v && (*v < lo || *v > hi)) {
            Problem(Where(t, r) + ": " + column + " " + std::to_string(*v) + " is outside " + std::to_string(lo) +
                    ".." + std::to_string(hi));
        }
    }
}

// Skips unreadable cells silently. If the file cannot be loaded the list is empty, and then all
// references into that table are reported as unknown.
std::vector<long long> ContentLint::Ids(const std::string& file, const std::string& column) {
    std::vector<long long> ids;
    const Table* t = Load(file);
    if (!t) return ids;
    for (std::size_t r = 0; r < t->rows.size(); ++r) {
        if (auto v = ParseInt(t->Cell(r, column))) ids.push_back(*v);
    }
    return ids;
}

// [SECTION] tables

void ContentLint::CheckTables() {
    // Each table is looked at on its own here; whether its ids point at real rows elsewhere is
    // left to CheckReferences. A table that does not load is skipped.
    const std::string dir = "CSV/Imports/";
    if (const Table* t = Load(dir + "Hero.csv")) {
        CheckHeader(*t, HERO_COLUMNS);
        CheckIdsArePositions(*t, 1);
        CheckEnum(*t, "HeroType", 0, 1);
        CheckEnum(*t, "AttributeType", 1, 3);
        CheckEnum(*t, "Faction", 1, 4);
        CheckEnum(*t, "Quality", 1, 5);
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            // Starts at Hp, index 8 of HERO_COLUMNS, and only wants readable numbers; the result
            // is not needed.
            for (std::size_t c = 8; c < HERO_COLUMNS.size(); ++c) Number(*t, r, HERO_COLUMNS[c]);
            for (const char* positive : {"Hp", "Atk", "AtkSpeed", "AtkRange", "MoveSpeed"}) {
                // Silent, because the loop above has reported these cells if they are unreadable.
                auto v = Number(*t, r, positive, false);
                if (v && *v <= 0) Problem(Where(*t, r) + ": " + positive + " must be above 0");
            }
            if (t->Cell(r, "Name").empty()) Problem(Where(*t, r) + ": no Name");
        }
    }
    if (const Table* t = Load(dir + "Soldier.csv")) {
        std::vector<std::string> columns = HERO_COLUMNS;
        columns.push_back("SoliderId");
        CheckHeader(*t, columns);
        CheckIdsArePositions(*t, 1);
        CheckEnum(*t, "Faction", 1, 4);
        CheckEnum(*t, "Quality", 1, 5);
        std::set<long long> seen;
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            auto sid = Int(*t, r, "SoliderId");
            // insert reports through second whether the value was new, so the repeat is flagged on
            // the later row.
            if (sid && !seen.insert(*sid).second) Problem(Where(*t, r) + ": SoliderId " + std::to_string(*sid) + " repeats");
        }
    }
    if (const Table* t = Load(dir + "Skill.csv")) {
        CheckHeader(*t, SKILL_COLUMNS);
        CheckIdsArePositions(*t, 1);
        CheckEnum(*t, "OperationType", 0, 3);
        CheckEnum(*t, "DamageType", 1, 2);
        CheckEnum(*t, "BuffSeries", 0, 1);
        CheckEnum(*t, "SkillNum", 1, 2);
        // A skill row is identified by hero, skill number and level together; the same hero may
        // have many rows as long as one of the three differs.
        std::set<std::tuple<long long, long long, long long>> seen;
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            for (const std::string& c : SKILL_COLUMNS) {
                if (c == "SkillName") continue;
                bool isInt = std::find(SKILL_INT_COLUMNS.begin(), SKILL_INT_COLUMNS.end(), c) != SKILL_INT_COLUMNS.end();
                if (isInt) Int(*t, r, c);
                else Number(*t, r, c);
            }
            // If one of the three parts is unreadable the row cannot be compared and is left out
            // of the repeat check.
            auto h = Int(*t, r, "HeroId", false), n = Int(*t, r, "SkillNum", false), lv = Int(*t, r, "Lv", false);
            if (h && n && lv && !seen.insert({*h, *n, *lv}).second) {
                Problem(Where(*t, r) + ": a second row of hero " + std::to_string(*h) + " skill " +
                        std::to_string(*n) + " level " + std::to_string(*lv));
            }
        }
    }
    if (const Table* t = Load(dir + "Equipment.csv")) {
        CheckHeader(*t, EQUIPMENT_COLUMNS);
        CheckIdsArePositions(*t, 1);
        CheckEnum(*t, "Type", 1, 4);
        CheckEnum(*t, "Quality", 1, 11);
        CheckEnum(*t, "AttributeType", 1, 3);
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            for (std::size_t c = 5; c < EQUIPMENT_COLUMNS.size(); ++c) Number(*t, r, EQUIPMENT_COLUMNS[c]);
        }
    }
    if (const Table* t = Load(dir + "EquipmentEnhance.csv")) {
        CheckHeader(*t, ENHANCE_COLUMNS);
        CheckIdsArePositions(*t, 1);
        CheckEnum(*t, "EquipmentQuality", 1, 11);
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            for (const std::string& c : ENHANCE_COLUMNS) Int(*t, r, c);
        }
    }
    if (const Table* t = Load(dir + "OfflineRewards.csv")) {
        CheckHeader(*t, {"Id", "CoinCoefficient", "HeroExpCoefficient"});
        CheckIdsArePositions(*t, 1);  // the key is the chapter, 1..9
        // The rows are found by chapter number, so the count has to match as well as the ids.
        if (t->rows.size() != MAX_CHAPTER) Problem(t->file + ": one row per chapter 1.." + std::to_string(MAX_CHAPTER));
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            for (const char* c : {"CoinCoefficient", "HeroExpCoefficient"}) {
                auto v = Number(*t, r, c);
                if (v && *v < 0) Problem(Where(*t, r) + ": " + c + " below 0");
            }
        }
    }
    if (const Table* t = Load(dir + "UpgradeHeroCost.csv")) {
        CheckHeader(*t, {"Id", "Coins", "HeroExp"});
        // Id is a hero level here and need not equal the row position, so only repeats are looked
        // for. Gaps are found in CheckFixedIds.
        std::set<long long> seen;
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            auto id = Int(*t, r, "Id");
            if (id && !seen.insert(*id).second) Problem(Where(*t, r) + ": level " + std::to_string(*id) + " repeats");
            Int(*t, r, "Coins");
            Int(*t, r, "HeroExp");
        }
    }
    for (const char* name : {"LevelRewards.csv", "ChapterRewards.csv"}) {
        if (const Table* t = Load(dir + name)) {
            CheckHeader(*t, REWARD_COLUMNS);
            CheckIdsArePositions(*t, 1);
            CheckRewardColumns(*t);
        }
    }
    // The two reward files share the checks above but not the row count: one row per level here,
    // one per chapter below.
    if (const Table* t = Load(dir + "LevelRewards.csv"); t && t->rows.size() != MAX_LEVEL) {
        Problem(t->file + ": " + std::to_string(t->rows.size()) + " rows for " + std::to_string(MAX_LEVEL) + " levels");
    }
    if (const Table* t = Load(dir + "ChapterRewards.csv"); t && t->rows.size() != MAX_CHAPTER) {
        Problem(t->file + ": " + std::to_string(t->rows.size()) + " rows for " + std::to_string(MAX_CHAPTER) + " chapters");
    }
    if (const Table* t = Load(dir + "StoreItem.csv")) {
        CheckHeader(*t, {"Id", "Name", "MiscType", "StoreType"});
        CheckIdsArePositions(*t, 1);
        CheckEnum(*t, "MiscType", 0, 1);
        CheckEnum(*t, "StoreType", 0, 4);
    }
    // The campaign files fill one auto-increment table in turn: the ids run on from file to file.
    long long next = 1;
    // Walks the files in their list order. A file that cannot be loaded adds nothing to next, so
    // the files after it are compared with too low a start and get reported as well.
    for (std::size_t f = 0; f < CAMPAIGN_FILES.size(); ++f) {
        const Table* t = Load(dir + CAMPAIGN_FILES[f] + ".csv");
        if (!t) continue;
        std::vector<std::string> columns = REWARD_COLUMNS;
        columns.push_back("QuestType");
        columns.push_back("Target");
        CheckHeader(*t, columns);
        CheckIdsArePositions(*t, next);
        CheckRewardColumns(*t);
        // Made anew for each file: a QuestId may return in another campaign file, but not within
        // one.
        std::set<long long> questIds;
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            auto type = Int(*t, r, "QuestType");
            if (type && *type != CAMPAIGN_TYPES[f]) {
                Problem(Where(*t, r) + ": QuestType " + std::to_string(*type) + " in the file of type " +
                        std::to_string(CAMPAIGN_TYPES[f]));
            }
            auto q = Int(*t, r, "QuestId");
            if (q && !questIds.insert(*q).second) Problem(Where(*t, r) + ": QuestId " + std::to_string(*q) + " repeats");
            auto target = Int(*t, r, "Target");
            if (target && *target <= 0) Problem(Where(*t, r) + ": Target must be above 0");
        }
        // Moves the expected start past this file's rows, whether or not they passed the checks.
        next += static_cast<long long>(t->rows.size());
    }
}

// Checks the plain amounts and the three pairs of lists in a reward row. An id and its amount are
// matched by position, so ItemId "1,2" with ItemQuantity "5" is reported, while surplus amounts
// are let through.
void ContentLint::CheckRewardColumns(const Table& t) {
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        for (const char* c : {"QuestId", "Coins", "Gems", "Exp", "HeroExp"}) {
            auto v = Int(t, r, c);
            if (v && *v < 0) Problem(Where(t, r) + ": " + c + " below 0");
        }
        for (auto [ids, amounts] : {std::pair{"ItemId", "ItemQuantity"}, std::pair{"Equipment", "EquipmentQuantity"},
                                    std::pair{"Hero", "HeroQuantity"}}) {
            const std::string idText = t.Cell(r, ids), amountText = t.Cell(r, amounts);
            // No ids means no reward of this kind, and its amounts are not looked at.
            if (idText.empty()) continue;
            std::vector<std::string> idList = CutAt(idText, ','), amountList = CutAt(amountText, ',');
            if (amountText.empty() || amountList.size() < idList.size()) {
                Problem(Where(t, r) + ": " + amounts + " has fewer entries than " + ids);
                // Leaves only this pair; the other kinds of reward in the row are still checked.
                continue;
            }
            for (const std::string& piece : idList) {
                if (!ParseInt(piece)) Problem(Where(t, r) + ": " + ids + " entry '" + piece + "' is not an integer");
            }
            for (const std::string& piece : amountList) {
                if (!ParseInt(piece)) Problem(Where(t, r) + ": " + amounts + " entry '" + piece + "' is not an integer");
            }
        }
    }
}

// [SECTION] references

void ContentLint::CheckReferences() {
    const std::string dir = "CSV/Imports/";
    // The known ids are gathered into sets first, and the tables that point at them are compared
    // afterwards. Soldiers are known by SoliderId, since that is what a hero's SoldierId names.
    const std::vector<long long> heroIds = Ids(dir + "Hero.csv", "Id");
    const std::set<long long> heroes(heroIds.begin(), heroIds.end());
    const std::vector<long long> soldierList = Ids(dir + "Soldier.csv", "SoliderId");
    const std::set<long long> soldiers(soldierList.begin(), soldierList.end());
    const std::vector<long long> itemList = Ids(dir + "StoreItem.csv", "Id");
    const std::set<long long> items(itemList.begin(), itemList.end());
    const std::vector<long long> equipmentList = Ids(dir + "Equipment.csv", "Id");
    const std::set<long long> equipment(equipmentList.begin(), equipmentList.end());

    if (const Table* t = Load(dir + "Hero.csv")) {
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            auto sid = Int(*t, r, "SoldierId", false);
            if (sid && !soldiers.count(*sid)) Problem(Where(*t, r) + ": SoldierId " + std::to_string(*sid) + " is not a soldier");
        }
    }
    if (const Table* t = Load(dir + "Skill.csv")) {
        std::map<long long, std::set<long long>> firstSkill;  // hero -> unlock levels of skill 1
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            auto h = Int(*t, r, "HeroId", false);
            if (!h) continue;
            if (!heroes.count(*h)) Problem(Where(*t, r) + ": HeroId " + std::to_string(*h) + " is not a hero");
            // An unlock level that cannot be read is stored as -1: the hero then counts as having
            // skill 1, but not from level 1.
            if (ParseInt(t->Cell(r, "SkillNum")) == 1) firstSkill[*h].insert(ParseInt(t->Cell(r, "UnlockAtLv")).value_or(-1));
        }
        // Skeletal units raise no skill events: rows of theirs would give the skill bar a cell that does
        // nothing. Every other hero needs skill 1 from level 1: a hero's skill list is ordered by skill
        // number and cut by its level, so without it skill 2 would stand in the main skill's place.
        std::set<long long> skeletal;
        if (const Table* roster = Load("CSV/HeroRoster.csv")) {
            for (std::size_t r = 0; r < roster->rows.size(); ++r) {
                // rfind with position 0 is a prefix test, so it takes in both Skeletal and
                // SkeletalGunman.
                if (roster->Cell(r, "AnimKind").rfind("Skeletal", 0) == 0) {
                    if (auto h = ParseInt(roster->Cell(r, "HeroId"))) skeletal.insert(*h);
                }
            }
        }
        // In the check for the other heroes, count(1) asks for unlock level 1, not for skill
        // number 1. A hero without any skill 1 row gets an empty set from the lookup and is
        // reported too.
        for (long long h : heroes) {
            if (skeletal.count(h)) {
                if (firstSkill.count(h)) Problem("Skill.csv: hero " + std::to_string(h) + " is skeletal and cannot use skill rows");
            } else if (!firstSkill[h].count(1)) {
                Problem("Skill.csv: hero " + std::to_string(h) + " has no skill 1 from level 1");
            }
        }
    }
    std::vector<std::string> rewardFiles = {"LevelRewards", "ChapterRewards"};
    rewardFiles.insert(rewardFiles.end(), CAMPAIGN_FILES.begin(), CAMPAIGN_FILES.end());
    for (const std::string& name : rewardFiles) {
        const Table* t = Load(dir + name + ".csv");
        if (!t) continue;
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            // Each entry ties a column to the set its ids must be in and to the words for the
            // message. Pieces that are not integers are passed over, as CheckRewardColumns reports
            // those.
            for (auto [column, known, what] : {std::tuple{"ItemId", &items, "an item"},
                                               std::tuple{"Equipment", &equipment, "an equipment"},
                                               std::tuple{"Hero", &heroes, "a hero"}}) {
                const std::string text = t->Cell(r, column);
                if (text.empty()) continue;
                for (const std::string& piece : CutAt(text, ',')) {
                    auto id = ParseInt(piece);
                    if (id && !known->count(*id)) {
                        Problem(Where(*t, r) + ": " + column + " " + std::to_string(*id) + " is not " + what);
                    }
                }
            }
        }
    }
    // The roster: one row per hero with the hero's soldier id and a known body kind.
    const Table* kinds = Load("CSV/UnitKinds.csv");
    // Filled from UnitKinds.csv so that the BodyKind column of the roster can be compared with it
    // further down.
    std::set<std::string> kindNames;
    if (kinds) {
        CheckHeader(*kinds, {"Kind", "AgentRadius", "AgentHeight", "AttackClip", "AttackHit", "SkillClip", "SkillHit",
                             "Skill2Clip", "Skill2Hit", "DieClip", "ApproachClip"});
        for (std::size_t r = 0; r < kinds->rows.size(); ++r) {
            kindNames.insert(kinds->Cell(r, "Kind"));
            for (const char* c : {"AgentRadius", "AgentHeight"}) {
                auto v = Number(*kinds, r, c);
                if (v && *v <= 0) Problem(Where(*kinds, r) + ": " + c + " must be above 0");
            }
            auto clip = Number(*kinds, r, "AttackClip"), hit = Number(*kinds, r, "AttackHit");
            // The hit has to fall after the start of the clip and no later than its end: with a
            // clip of 1.2, a hit at 1.2 passes, while 0 and 1.3 do not.
            if (clip && hit && (*hit <= 0 || *hit > *clip)) Problem(Where(*kinds, r) + ": AttackHit outside the clip");
        }
    }
    const Table* roster = Load("CSV/HeroRoster.csv");
    const Table* heroTable = Load(dir + "Hero.csv");
    // The roster rows are compared cell by cell with the hero table, so both must be there.
    if (roster && heroTable) {
        CheckHeader(*roster, {"HeroId", "Name", "UnitClass", "AnimKind", "BodyKind", "Ranged", "SoldierId"});
        std::set<long long> listed;
        std::set<std::string> usedClasses;
        for (std::size_t r = 0; r < roster->rows.size(); ++r) {
            auto h = Int(*roster, r, "HeroId");
            if (!h) continue;
            // A repeated hero is reported and its row still goes through the checks below.
            if (!listed.insert(*h).second) Problem(Where(*roster, r) + ": hero " + std::to_string(*h) + " listed twice");
            if (!heroes.count(*h)) {
                Problem(Where(*roster, r) + ": HeroId " + std::to_string(*h) + " is not a hero");
                // The checks below use the hero id to find a row of Hero.csv, which makes sense
                // only for a known hero.
                continue;
            }
            const std::string unitClass = roster->Cell(r, "UnitClass");
            const std::string anim = roster->Cell(r, "AnimKind");
            auto known = std::find_if(UNIT_CLASSES.begin(), UNIT_CLASSES.end(),
                                      [&](const auto& c) { return c.first == unitClass; });
            if (known == UNIT_CLASSES.end()) {
                Problem(Where(*roster, r) + ": UnitClass '" + unitClass + "' is not a unit class");
            } else {
                // Remembered so that the loop after the rows can name the classes that no hero
                // uses.
                usedClasses.insert(unitClass);
                // The class fixes the wrapper: a KnightHero row with AnimKind Animator is
                // reported, because that class needs Skeletal.
                if (known->second != anim) {
                    Problem(Where(*roster, r) + ": " + unitClass + " binds to the " + known->second + " wrapper, not " + anim);
                }
            }
            // Ids start at 1 and rows at 0. The size test below covers a table whose ids do not
            // follow the row positions.
            const std::size_t row = static_cast<std::size_t>(*h - 1);
            const bool soldierClass = unitClass == "SoldierBase" || unitClass == "ShooterAnimSoldier";
            // Reported when just one side holds: a soldier class needs HeroType 1, and HeroType 1
            // needs a soldier class.
            if (row < heroTable->rows.size() && soldierClass != (heroTable->Cell(row, "HeroType") == "1")) {
                Problem(Where(*roster, r) + ": hero " + std::to_string(*h) +
                        (soldierClass ? " has a soldier class but is not of type Solider" : " is of type Solider without a soldier class"));
            }
            // Skipped when the kinds could not be loaded; otherwise each roster row would be
            // reported for one missing file.
            if (kinds && !kindNames.count(roster->Cell(r, "BodyKind"))) {
                Problem(Where(*roster, r) + ": BodyKind '" + roster->Cell(r, "BodyKind") + "' is not in UnitKinds.csv");
            }
            const std::size_t heroRow = static_cast<std::size_t>(*h - 1);
            // Compared as text, so the two files must write the number the same way: "07" and "7"
            // would differ.
            if (heroRow < heroTable->rows.size() && roster->Cell(r, "SoldierId") != heroTable->Cell(heroRow, "SoldierId")) {
                Problem(Where(*roster, r) + ": SoldierId differs from Hero.csv");
            }
        }
        // The opposite direction to the row loop: a hero of Hero.csv that the roster leaves out.
        for (long long h : heroes) {
            if (!listed.count(h)) Problem("HeroRoster.csv: hero " + std::to_string(h) + " has no row");
        }
        for (const auto& [unitClass, anim] : UNIT_CLASSES) {
            if (!usedClasses.count(unitClass)) Problem("HeroRoster.csv: no hero fields the unit class " + unitClass);
        }
        CheckSkeletons(*roster);
    }
}

// Skeletal heroes: every role of their animations with a length and the attack event within the attack; no
// other hero has skeleton rows. (That they have no skill rows is a reference check.)
void ContentLint::CheckSkeletons(const Table& roster) {
    const Table* skeletons = Load("CSV/HeroSkeletons.csv");
    if (skeletons == nullptr) {
        Problem("CSV/HeroSkeletons.csv is missing");
        return;
    }
    CheckHeader(*skeletons, {"HeroId", "Role", "Animation", "Duration", "Event", "EventTime"});
    // Taken from the roster by hero id; it decides which heroes may have skeleton rows, and in the
    // last loop which heroes must.
    std::map<long long, std::string> animKinds;
    for (std::size_t r = 0; r < roster.rows.size(); ++r) {
        if (auto h = Int(roster, r, "HeroId", false)) animKinds[*h] = roster.Cell(r, "AnimKind");
    }
    // The roles seen for each skeletal hero, used first to catch a repeated role and at the end to
    // find the absent ones.
    std::map<long long, std::set<std::string>> roles;
    for (std::size_t r = 0; r < skeletons->rows.size(); ++r) {
        auto h = Int(*skeletons, r, "HeroId");
        auto duration = Number(*skeletons, r, "Duration");
        if (!h) continue;
        const auto kind = animKinds.find(*h);
        if (kind == animKinds.end() || kind->second.rfind("Skeletal", 0) != 0) {
            Problem(Where(*skeletons, r) + ": hero " + std::to_string(*h) + " is not a skeletal hero");
            // Rows of other heroes stop here, so roles is filled by skeletal heroes only.
            continue;
        }
        const std::string role = skeletons->Cell(r, "Role");
        if (!roles[*h].insert(role).second) Problem(Where(*skeletons, r) + ": a second " + role + " row");
        if (skeletons->Cell(r, "Animation").empty()) Problem(Where(*skeletons, r) + ": no animation name");
        if (duration && *duration <= 0) Problem(Where(*skeletons, r) + ": Duration must be above 0");
        const bool attack = role == "Atk";
        // The two sides are equal in both faulty cases: an Atk row without an event, and any other
        // role with one.
        if (attack == skeletons->Cell(r, "Event").empty()) {
            Problem(Where(*skeletons, r) + (attack ? ": the attack has no hit event" : ": only the attack has an event"));
        }
        // Read for all roles, so the cell must hold a number even where there is no event; only
        // the attack's time is then compared with its length.
        auto time = Number(*skeletons, r, "EventTime");
        if (attack && time && duration && (*time <= 0 || *time > *duration)) {
            Problem(Where(*skeletons, r) + ": EventTime outside the attack");
        }
    }
    for (const auto& [hero, kind] : animKinds) {
        if (kind.rfind("Skeletal", 0) != 0) continue;
        // Each skeletal hero needs these eight roles, and a SkeletalGunman needs AtkAim as a
        // ninth. A hero without a single row is reported once for each role.
        std::vector<std::string> needed = {"Approach", "Idle", "Run", "Atk", "Die", "Win", "Loser", "Injure"};
        if (kind == "SkeletalGunman") needed.push_back("AtkAim");
        for (const std::string& role : needed) {
            if (!roles[hero].count(role)) {
                Problem("HeroSkeletons.csv: skeletal hero " + std::to_string(hero) + " has no " + role + " row");
            }
        }
    }
}

// [SECTION] fixed ids

void ContentLint::CheckFixedIds() {
    const std::string dir = "CSV/Imports/";
    const Table* hero = Load(dir + "Hero.csv");
    if (hero) {
        for (int id : FIXED_HEROES) {
            // With ids running from 1 without gaps, a hero exists exactly when its id is not above
            // the row count.
            if (static_cast<std::size_t>(id) > hero->rows.size()) Problem("Hero.csv: no hero " + std::to_string(id));
        }
        for (int id : {11, 12}) {
            // A table too short for hero 11 or 12 has been reported by the loop above, since both
            // stand in FIXED_HEROES.
            if (static_cast<std::size_t>(id) <= hero->rows.size() && hero->Cell(id - 1, "HeroType") != "1") {
                Problem("Hero.csv: hero " + std::to_string(id) + " must be of type Solider (1): its soldiers share a group skill");
            }
        }
        bool eliteIntelligence = false, common = false;
        for (std::size_t r = 0; r < hero->rows.size(); ++r) {
            const long long id = static_cast<long long>(r) + 1;
            // Heroes 22 to 27 do not count as drawable: 21 and 28 could satisfy the rule, 22 and
            // 27 could not. The id is taken from the row position.
            const bool drawable = id < 1000 && (id < 22 || id > 27);
            if (drawable && hero->Cell(r, "Quality") == "3" && hero->Cell(r, "AttributeType") == "2") eliteIntelligence = true;
            // The Common hero may be any row; the drawable range is not applied to it.
            if (hero->Cell(r, "Quality") == "1") common = true;
        }
        if (!eliteIntelligence) Problem("Hero.csv: no drawable Elite Intelligence hero for the first super recruit");
        if (!common) Problem("Hero.csv: no Common hero for the draw fallback");
    }
    if (const Table* skill = Load(dir + "Skill.csv")) {
        // These skills are tied to a row number, not only to a hero: row 61 has to be skill 1 of
        // hero 11 and row 67 skill 1 of hero 12. Inserting a row higher up in Skill.csv shifts
        // them and is caught here.
        for (auto [row, heroId] : {std::pair{61, 11}, std::pair{67, 12}}) {
            if (static_cast<std::size_t>(row) > skill->rows.size()) {
                Problem("Skill.csv: no row " + std::to_string(row));
                continue;
            }
            if (skill->Cell(row - 1, "HeroId") != std::to_string(heroId) || skill->Cell(row - 1, "SkillNum") != "1") {
                Problem("Skill.csv: row " + std::to_string(row) + " must be skill 1 of hero " + std::to_string(heroId) +
                        " (its soldiers' group skill)");
            }
        }
    }
    if (const Table* store = Load(dir + "StoreItem.csv")) {
        for (int id : FIXED_ITEMS) {
            if (static_cast<std::size_t>(id) > store->rows.size()) Problem("StoreItem.csv: no item " + std::to_string(id));
        }
        // Stops at the end of a short table; the items it lacks were reported just above.
        for (int id = 1; id <= 4 && static_cast<std::size_t>(id) <= store->rows.size(); ++id) {
            if (store->Cell(id - 1, "StoreType") != "1") Problem("StoreItem.csv: item " + std::to_string(id) + " is a currency (StoreType 1)");
        }
    }
    if (const Table* enhance = Load(dir + "EquipmentEnhance.csv")) {
        std::map<long long, int> perQuality;
        for (std::size_t r = 0; r < enhance->rows.size(); ++r) {
            if (auto q = ParseInt(enhance->Cell(r, "EquipmentQuality"))) perQuality[*q]++;
        }
        // Asks for exactly one row per quality. The lookup gives 0 for a quality never seen, so an
        // absent one is reported as "0 rows" and a doubled one as "2 rows".
        for (long long q = 1; q <= 11; ++q) {
            if (perQuality[q] != 1) {
                Problem("EquipmentEnhance.csv: " + std::to_string(perQuality[q]) + " rows for quality " + std::to_string(q));
            }
        }
    }
    if (const Table* cost = Load(dir + "UpgradeHeroCost.csv")) {
        std::set<long long> levels;
        for (std::size_t r = 0; r < cost->rows.size(); ++r) {
            if (auto v = ParseInt(cost->Cell(r, "Id"))) levels.insert(*v);
        }
        // Looks for gaps from level 2 up to the highest cap, 120. Level 1 is not asked for, and
        // rows above the cap are allowed.
        for (long long lv = 2; lv <= HIGHEST_LEVEL_CAP; ++lv) {
            if (!levels.count(lv)) Problem("UpgradeHeroCost.csv: no cost for level " + std::to_string(lv));
        }
    }
}

// [SECTION] chapters and levels

void ContentLint::CheckChapters() {
    std::string error;
    auto chapterConfig = ReadJson(std::filesystem::path(root_) / "Config/ChapterConfig.json", error);
    if (!chapterConfig) Problem("Config/ChapterConfig.json: " + error);
    auto levelConfig = ReadJson(std::filesystem::path(root_) / "Levels/level_config.json", error);
    if (!levelConfig) Problem("Levels/level_config.json: " + error);
    // Turns either file into a list of id and level count pairs. The two files name their array
    // and keys differently, so the names are passed in and the results can be compared directly.
    auto counts = [this](const std::optional<nlohmann::json>& doc, const char* file, const char* list, const char* id,
                         const char* count) {
        std::vector<std::pair<long long, long long>> out;
        // An unreadable file was reported above, so it gives an empty list without a second
        // message.
        if (!doc) return out;
        if (!doc->is_object() || !doc->contains(list) || !(*doc)[list].is_array()) {
            Problem(std::string(file) + ": no array '" + list + "'");
            return out;
        }
        for (const auto& e : (*doc)[list]) {
            // The contains tests have to come before the lookups: e is const, and reading an
            // absent key from a const json object is undefined.
            if (!e.is_object() || !e.contains(id) || !e.contains(count) || !e[id].is_number_integer() ||
                !e[count].is_number_integer()) {
                Problem(std::string(file) + ": an entry without integer '" + id + "' and '" + count + "'");
                continue;
            }
            out.emplace_back(e[id].get<long long>(), e[count].get<long long>());
        }
        return out;
    };
    auto a = counts(chapterConfig, "Config/ChapterConfig.json", "allChapterData", "id", "levelCount");
    auto b = counts(levelConfig, "Levels/level_config.json", "Chapters", "Id", "Count");
    // Compares order, ids and counts at once, and only if both files were read, as an empty list
    // would differ from the other for the wrong reason.
    if (chapterConfig && levelConfig && a != b) Problem("ChapterConfig.json and level_config.json list different chapters");
    long long total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Entry 0 has to be chapter 1, entry 1 chapter 2, and so on; the position carries meaning.
        if (a[i].first != static_cast<long long>(i) + 1) Problem("Config/ChapterConfig.json: chapters out of order at entry " + std::to_string(i + 1));
        if (a[i].second <= 0) Problem("Config/ChapterConfig.json: chapter " + std::to_string(a[i].first) + " has no levels");
        total += a[i].second;
    }
    // The 9 and 280 in the message are plain text, so they have to be edited along with
    // MAX_CHAPTER and MAX_LEVEL.
    if (chapterConfig && (a.size() != MAX_CHAPTER || total != MAX_LEVEL)) {
        Problem("Config/ChapterConfig.json: " + std::to_string(a.size()) + " chapters of " + std::to_string(total) +
                " levels; the account advances through 9 chapters and 280 levels");
    }
    auto themes = ReadJson(std::filesystem::path(root_) / "Config/tme_actcfg.json", error);
    if (!themes) {
        Problem("Config/tme_actcfg.json: " + error);
        return;
    }
    if (!themes->is_object() || !themes->contains("context") || !(*themes)["context"].is_array()) {
        Problem("Config/tme_actcfg.json: no array 'context'");
        return;
    }
    std::set<long long> ids;
    for (const auto& e : (*themes)["context"]) {
        if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) {
            Problem("Config/tme_actcfg.json: a theme without an integer id");
            continue;
        }
        long long id = e["id"].get<long long>();
        if (!ids.insert(id).second) Problem("Config/tme_actcfg.json: theme " + std::to_string(id) + " repeats");
        // An absent themeType becomes a null value, which fits neither form below and is reported.
        const auto type = e.value("themeType", nlohmann::json());
        // The type may be given by name or by number, but the number must be a JSON integer: 1
        // passes and the text "1" does not.
        bool typeOk = (type.is_string() && (type == "GrassArena" || type == "SnowArena")) ||
                      (type.is_number_integer() && (type == 1 || type == 2));
        if (!typeOk) Problem("Config/tme_actcfg.json: theme " + std::to_string(id) + " has no GrassArena/SnowArena type");
    }
    if (!ids.count(1)) Problem("Config/tme_actcfg.json: no theme 1 (the fallback theme)");
}

void ContentLint::CheckLevels() {
    const std::vector<long long> heroIds = Ids("CSV/Imports/Hero.csv", "Id");
    const std::set<long long> heroes(heroIds.begin(), heroIds.end());
    for (int n = 1; n <= MAX_LEVEL; ++n) {
        const std::string file = "Levels/CSV/" + std::to_string(n) + ".csv";
        // Read directly and not through Load, because a board file has no header row and its blank
        // cells and lines stand for empty slots.
        auto text = ReadText(std::filesystem::path(root_) / file);
        if (!text) {
            Problem(file + ": missing");
            continue;
        }
        // The battle reads the lines from the last to the first, three slots each, an empty line included.
        const auto lines = CsvHelper::ReadLines(*text);
        if (lines.size() > 3) Problem(file + ": " + std::to_string(lines.size()) + " lines (a line break at the end counts); the board has 3 rows");
        int enemies = 0;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            if (lines[l].size() > 3) Problem(file + " line " + std::to_string(l + 1) + ": " + std::to_string(lines[l].size()) + " cells; a row has 3 slots");
            for (const std::string& cell : lines[l]) {
                if (cell.empty()) continue;
                // Splits at the first dash: "12-30" is hero 12 at level 30. "12" has no dash and
                // "-30" has no hero, so neither can be read.
                const std::size_t dash = cell.find('-');
                auto id = dash == std::string::npos ? std::nullopt : ParseInt(std::string_view(cell).substr(0, dash));
                auto lv = dash == std::string::npos ? std::nullopt : ParseInt(std::string_view(cell).substr(dash + 1));
                if (!id || !lv) {
                    Problem(file + " line " + std::to_string(l + 1) + ": cell '" + cell + "' is not <heroId>-<level>");
                    continue;
                }
                if (!heroes.count(*id)) Problem(file + ": hero " + std::to_string(*id) + " is not a hero");
                if (*lv < 1) Problem(file + ": level " + std::to_string(*lv) + " below 1");
                // A cell with an unknown hero or a level below 1 still counts as an enemy, so such
                // a board is not reported as empty on top of that.
                ++enemies;
            }
        }
        if (enemies == 0) Problem(file + ": no enemy (the battle could not be won)");
    }
    // Looks for the next number only, 281, the file that appears when levels are added without
    // raising MAX_LEVEL.
    if (std::filesystem::exists(std::filesystem::path(root_) / ("Levels/CSV/" + std::to_string(MAX_LEVEL + 1) + ".csv"))) {
        Problem("Levels/CSV: a file past level " + std::to_string(MAX_LEVEL));
    }
}

// [SECTION] languages

void ContentLint::CheckLanguages() {
    std::string error;
    auto english = ReadJson(std::filesystem::path(root_) / "Languages/en.json", error);
    // The other languages are compared with the English texts, so without them the whole section
    // ends here.
    if (!english || !english->is_object()) {
        Problem("Languages/en.json: " + (english ? std::string("not an object") : error));
        return;
    }
    // English is in the list too and goes through the same checks; only the comparison with itself
    // can find nothing.
    for (const std::string& code : LANGUAGES) {
        const std::string file = "Languages/" + code + ".json";
        auto doc = ReadJson(std::filesystem::path(root_) / file, error);
        if (!doc || !doc->is_object()) {
            Problem(file + ": " + (doc ? std::string("not an object") : error));
            continue;
        }
        // Every key the code or a template looks up has a text in every language.
        for (const auto& [key, where] : usedTextKeys_) {
            // usedTextKeys_ maps a key to the place that uses it and has to be filled before this
            // runs; while it is empty, this loop checks nothing.
            auto it = doc->find(key);
            if (it == doc->end() || !it->is_string() || it->get<std::string>().empty()) {
                Problem(file + ": no text for '" + key + "' (used by " + where + ")");
            }
        }
        for (const auto& [key, value] : doc->items()) {
            // Walks the language's own keys, so an empty text is found even under a key that
            // English does not have.
            if (!value.is_string() || value.get<std::string>().empty()) Problem(file + ": '" + key + "' is not a text");
        }
        for (const auto& [key, value] : english->items()) {
            if (!doc->contains(key)) {
                Problem(file + ": no text for '" + key + "'");
                // The lookup below would insert a null under an absent key, so this key ends here.
                continue;
            }
            // A placeholder of the English text must survive translation, or Format drops the number.
            if (value.is_string() && (*doc)[key].is_string()) {
                const std::string en = value.get<std::string>(), tr = (*doc)[key].get<std::string>();
                // Covers {0} to {4} and compares only whether a mark is present, in both
                // directions: a {1} that only the translation has is reported as well, but a mark
                // used twice is not.
                for (int i = 0; i < 5; ++i) {
                    const std::string mark = "{" + std::to_string(i) + "}";
                    if ((en.find(mark) != std::string::npos) != (tr.find(mark) != std::string::npos)) {
                        Problem(file + ": '" + key + "' does not carry " + mark + " as the English text does");
                    }
                }
            }
        }
    }
}

// [SECTION] curves

void ContentLint::CheckCurves() {
    const std::string dir = "CSV/Imports/";
    if (const Table* t = Load(dir + "UpgradeHeroCost.csv")) {
        std::vector<std::tuple<long long, long long, long long>> rows;  // level, coins, hero exp
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            auto id = ParseInt(t->Cell(r, "Id")), coins = ParseInt(t->Cell(r, "Coins")), exp = ParseInt(t->Cell(r, "HeroExp"));
            if (id && coins && exp) rows.emplace_back(*id, *coins, *exp);
        }
        // The file need not be in level order; the tuples sort by level first, so each row can be
        // compared with the one before it.
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 1; i < rows.size(); ++i) {
            auto [lv, coins, exp] = rows[i];
            auto [plv, pcoins, pexp] = rows[i - 1];
            // An equal cost is allowed. Where a level is absent, the comparison is with the
            // nearest lower one.
            if (coins < pcoins) Problem("UpgradeHeroCost.csv: level " + std::to_string(lv) + " costs fewer coins than level " + std::to_string(plv));
            if (exp < pexp) Problem("UpgradeHeroCost.csv: level " + std::to_string(lv) + " lists less hero experience than level " + std::to_string(plv));
        }
        // A separate pass, because the loop above starts at the second row and would never look at
        // the first one's own values.
        for (auto [lv, coins, exp] : rows) {
            if (coins < 0 || exp < 0) Problem("UpgradeHeroCost.csv: level " + std::to_string(lv) + " has a negative cost");
        }
    }
    if (const Table* t = Load(dir + "EquipmentEnhance.csv")) {
        std::vector<std::pair<long long, std::vector<long long>>> rows;  // quality, points
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            std::vector<long long> v;
            // Index 0 holds the material points and indexes 1 to 3 the costs of the three grades,
            // with 0 for an unreadable cell. Both checks below use these positions.
            for (const char* c : {"HasPoints", "UpgradePoints1", "UpgradePoints2", "UpgradePoints3"}) v.push_back(ParseInt(t->Cell(r, c)).value_or(0));
            auto q = ParseInt(t->Cell(r, "EquipmentQuality"));
            if (q) rows.emplace_back(*q, v);
            const bool upgradable = t->Cell(r, "CanUpgrade") == "1";
            // The first grade has to cost something, and later ones may stay level but not fall:
            // 10, 10, 20 passes, while 0, 10, 20 and 10, 5, 20 are reported. Rows that cannot be
            // upgraded are exempt.
            if (upgradable && !(v[1] > 0 && v[1] <= v[2] && v[2] <= v[3])) {
                Problem(Where(*t, r) + ": grade costs must be above 0 and grow from grade 1 to grade 3");
            }
        }
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 1; i < rows.size(); ++i) {
            for (std::size_t k = 0; k < 4; ++k) {
                // Compares each of the four values with the next lower quality. This includes rows
                // that cannot be upgraded, so their grade costs must not drop either.
                if (rows[i].second[k] < rows[i - 1].second[k]) {
                    Problem("EquipmentEnhance.csv: quality " + std::to_string(rows[i].first) + " has fewer " +
                            (k == 0 ? std::string("material points") : "points for grade " + std::to_string(k)) +
                            " than quality " + std::to_string(rows[i - 1].first));
                }
            }
        }
    }
}

// Each section runs whatever the ones before it found. The order also serves the report: the shape
// faults of a table come before the faults that may follow from them.
void ContentLint::CheckAll() {
    CheckTables();
    CheckReferences();
    CheckFixedIds();
    CheckChapters();
    CheckLevels();
    CheckLanguages();
    CheckCurves();
}

// One problem per line in the order found; an empty text means that nothing was reported.
std::string ContentLint::Report() const {
    std::string out;
    for (const std::string& p : problems_) out += p + "\n";
    return out;
}
