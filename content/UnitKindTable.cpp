#include "content/UnitKindTable.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cells;
}

// The data lines of a text: comments and blank lines dropped, CR removed; each with its line number.
std::vector<std::pair<int, std::string>> DataLines(std::string_view text) {
    std::vector<std::pair<int, std::string>> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') lines.emplace_back(number, std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::optional<float> ToFloat(const std::string& text) {
    float value = 0.f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Column name -> index of the header line.
std::map<std::string, std::size_t, std::less<>> Header(const std::string& line) {
    std::map<std::string, std::size_t, std::less<>> columns;
    const std::vector<std::string> names = SplitLine(line);
    for (std::size_t i = 0; i < names.size(); ++i) columns.emplace(names[i], i);
    return columns;
}

}  // namespace

bool UnitKindTable::Load() {
    const std::optional<std::string> rosterText = engine::Resources::LoadText("CSV/HeroRoster");
    const std::optional<std::string> kindsText = engine::Resources::LoadText("CSV/UnitKinds");
    if (!rosterText || !kindsText) {
        LOG_ERROR("UnitKindTable: missing ", !rosterText ? "CSV/HeroRoster" : "CSV/UnitKinds");
        return false;
    }
    return Parse(*rosterText, *kindsText, "CSV/HeroRoster", "CSV/UnitKinds");
}

bool UnitKindTable::Parse(std::string_view rosterText, std::string_view kindsText, const std::string& rosterName,
                          const std::string& kindsName) {
    roster.clear();
    kinds.clear();

    const auto kindLines = DataLines(kindsText);
    if (!kindLines.empty()) {
        const auto columns = Header(kindLines.front().second);
        const char* required[] = {"Kind", "AgentRadius", "AgentHeight", "AttackClip", "AttackHit", "SkillClip",
                                  "SkillHit", "Skill2Clip", "Skill2Hit", "DieClip"};
        bool complete = true;
        for (const char* name : required) {
            if (columns.find(name) == columns.end()) {
                LOG_ERROR(kindsName, ": no column ", name);
                complete = false;
            }
        }
        for (std::size_t i = 1; complete && i < kindLines.size(); ++i) {
            const auto& [number, line] = kindLines[i];
            const std::vector<std::string> cells = SplitLine(line);
            auto number_of = [&](const char* column) -> std::optional<float> {
                const auto it = columns.find(column);
                if (it == columns.end() || it->second >= cells.size()) return std::nullopt;
                return ToFloat(cells[it->second]);
            };
            UnitKind kind;
            const std::size_t kindColumn = columns.find("Kind")->second;
            kind.kind = kindColumn < cells.size() ? cells[kindColumn] : std::string();
            const auto radius = number_of("AgentRadius"), height = number_of("AgentHeight");
            const auto attackClip = number_of("AttackClip"), attackHit = number_of("AttackHit");
            const auto skillClip = number_of("SkillClip"), skillHit = number_of("SkillHit");
            const auto skill2Clip = number_of("Skill2Clip"), skill2Hit = number_of("Skill2Hit");
            const auto dieClip = number_of("DieClip");
            if (kind.kind.empty() || !radius || !height || !attackClip || !attackHit || !skillClip || !skillHit ||
                !skill2Clip || !skill2Hit || !dieClip || *radius <= 0.f || *height <= 0.f || *attackClip <= 0.f) {
                LOG_ERROR(kindsName, " line ", number, ": unreadable unit kind; skipped");
                continue;
            }
            kind.agentRadius = *radius;
            kind.agentHeight = *height;
            kind.attackClip = *attackClip;
            kind.attackHit = *attackHit;
            kind.skillClip = *skillClip;
            kind.skillHit = *skillHit;
            kind.skill2Clip = *skill2Clip;
            kind.skill2Hit = *skill2Hit;
            kind.dieClip = *dieClip;
            const auto approach = number_of("ApproachClip");
            kind.approachClip = approach && *approach > 0.f ? *approach : DEFAULT_APPROACH_SECONDS;
            kinds[kind.kind] = kind;
        }
    }

    const auto rosterLines = DataLines(rosterText);
    if (!rosterLines.empty()) {
        const auto columns = Header(rosterLines.front().second);
        const char* required[] = {"HeroId", "Name", "UnitClass", "AnimKind", "BodyKind", "Ranged", "SoldierId"};
        bool complete = true;
        for (const char* name : required) {
            if (columns.find(name) == columns.end()) {
                LOG_ERROR(rosterName, ": no column ", name);
                complete = false;
            }
        }
        for (std::size_t i = 1; complete && i < rosterLines.size(); ++i) {
            const auto& [number, line] = rosterLines[i];
            const std::vector<std::string> cells = SplitLine(line);
            auto cell = [&](const char* column) -> std::string {
                const std::size_t index = columns.find(column)->second;
                return index < cells.size() ? cells[index] : std::string();
            };
            RosterEntry entry;
            const auto id = ToInt(cell("HeroId"));
            const auto ranged = ToInt(cell("Ranged"));
            const auto soldier = ToInt(cell("SoldierId"));
            entry.name = cell("Name");
            entry.unitClass = cell("UnitClass");
            entry.animKind = cell("AnimKind");
            entry.bodyKind = cell("BodyKind");
            if (!id || *id <= 0 || !ranged || !soldier) {
                LOG_ERROR(rosterName, " line ", number, ": unreadable roster row; skipped");
                continue;
            }
            if (FindKind(entry.bodyKind) == nullptr) {
                LOG_ERROR(rosterName, " line ", number, ": hero ", *id, " has the unknown body kind \"", entry.bodyKind,
                          "\"; skipped");
                continue;
            }
            if (FindHero(*id) != nullptr) {
                LOG_ERROR(rosterName, " line ", number, ": hero ", *id, " is listed twice; the first row holds");
                continue;
            }
            entry.heroId = *id;
            entry.ranged = *ranged != 0;
            entry.soldierId = *soldier;
            roster.push_back(std::move(entry));
        }
    }
    if (roster.empty() || kinds.empty()) {
        LOG_ERROR("UnitKindTable: ", rosterName, " and ", kindsName, " give no usable unit");
        return false;
    }
    return true;
}

const RosterEntry* UnitKindTable::FindHero(int heroId) const {
    for (const RosterEntry& entry : roster) {
        if (entry.heroId == heroId) return &entry;
    }
    return nullptr;
}

const UnitKind* UnitKindTable::FindKind(std::string_view kind) const {
    const auto it = kinds.find(kind);
    return it != kinds.end() ? &it->second : nullptr;
}

const UnitKindTable& UnitKindTable::Game() {
    static const UnitKindTable table = [] {
        UnitKindTable loaded;
        loaded.Load();
        return loaded;
    }();
    return table;
}
