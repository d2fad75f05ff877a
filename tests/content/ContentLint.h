#pragma once
// [SECTION] ContentLint
// Checks a resource folder laid out as res/ (CSV/Imports, CSV/HeroRoster.csv, CSV/UnitKinds.csv, Config,
// Levels, Languages) for the faults the game cannot recover from at run time: a reference to a row that does
// not exist, a key out of step with the row numbering of an auto-increment table, level files the battle
// would misread, chapter lists that disagree, language files without the English keys, costs that fall.
// Every check appends readable problems ("Skill.csv line 9: HeroId 99 is not a hero") instead of stopping,
// so one run lists everything wrong with a folder.

#include <map>
#include <optional>
#include <string>
#include <vector>

class ContentLint {
public:
    explicit ContentLint(std::string root);  // the folder that holds CSV/, Config/, Levels/, Languages/

    // [SECTION] checks (each may be run alone; all append to Problems())
    void CheckTables();        // headers, cell counts, numbers, enumeration ranges, ids = row positions
    void CheckReferences();    // skills -> heroes, heroes -> soldiers, rewards -> items/equipment/heroes, roster
    void CheckFixedIds();      // the ids the rules name (guide heroes, soldier heroes, group skills, items)
    void CheckChapters();      // ChapterConfig and level_config agree; themes
    void CheckLevels();        // every level file under the formation rules, hero ids resolve
    void CheckLanguages();     // 14 files, JSON objects of texts, every English key, every used key
    // The text keys the game looks up (key -> where it is used), which CheckLanguages then requires
    // of every language. See TextKeyLint for how they are collected.
    void RequireTextKeys(std::map<std::string, std::string> keys) { usedTextKeys_ = std::move(keys); }
    void CheckCurves();        // upgrade costs and enhancement points never decrease
    void CheckAll();

    const std::vector<std::string>& Problems() const { return problems_; }
    std::string Report() const;  // the problems, one a line

    // [SECTION] table access (loaded on first use; nullptr when the file is missing or unreadable)
    struct Table {
        std::string file;  // e.g. "Hero.csv"
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;  // cells trimmed
        std::vector<int> lines;                      // 1-based line of each row
        int Column(const std::string& name) const;   // -1 when absent
        std::string Cell(std::size_t row, const std::string& name) const;
    };
    const Table* Load(const std::string& relativePath);

private:
    void Problem(const std::string& text) { problems_.push_back(text); }
    std::optional<long long> Int(const Table& t, std::size_t row, const std::string& column, bool report = true);
    std::optional<double> Number(const Table& t, std::size_t row, const std::string& column, bool report = true);
    void CheckHeader(const Table& t, const std::vector<std::string>& expected);
    void CheckIdsArePositions(const Table& t, long long first);
    void CheckSkeletons(const Table& roster);
    void CheckRewardColumns(const Table& t);
    void CheckEnum(const Table& t, const std::string& column, long long lo, long long hi);
    std::vector<long long> Ids(const std::string& file, const std::string& column);

    std::string root_;
    std::map<std::string, std::optional<Table>> tables_;
    std::vector<std::string> problems_;
    std::map<std::string, std::string> usedTextKeys_;
};
