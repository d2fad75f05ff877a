/*
 * Reads two CSV texts into memory: the body kinds with their sizes and clip times, and the roster
 * of heroes that refer to them. Load fetches the texts and passes them to Parse, which fills the
 * kinds first because roster rows are checked against them. Unreadable rows are logged and left
 * out, so one typing error does not cost the whole table. Game holds one shared copy, and FindHero
 * and FindKind answer null for what is not there.
 */
#include "content/UnitKindTable.h"

#include "content/CsvTable.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

bool UnitKindTable::Load() {
    const std::optional<std::string> rosterText = engine::Resources::LoadText("CSV/HeroRoster");
    const std::optional<std::string> kindsText = engine::Resources::LoadText("CSV/UnitKinds");
    // Returns before Parse clears anything, so a missing text leaves the earlier content in place.
    if (!rosterText || !kindsText) {
        LOG_ERROR("UnitKindTable: missing ", !rosterText ? "CSV/HeroRoster" : "CSV/UnitKinds");
        return false;
    }
    return Parse(*rosterText, *kindsText, "CSV/HeroRoster", "CSV/UnitKinds");
}

bool UnitKindTable::Parse(std::string_view rosterText, std::string_view kindsText, const std::string& rosterName,
                          const std::string& kindsName) {
    // Cleared first, so a second Parse replaces the content instead of adding to it; pointers from
    // earlier lookups end here.
    roster.clear();
    kinds.clear();

    const auto kindLines = csvtable::DataLines(kindsText);
    if (!kindLines.empty()) {
        const auto columns = csvtable::Header(kindLines.front().second);
        // ApproachClip is not required: it is read further down and has a default.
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
            const std::vector<std::string> cells = csvtable::SplitCells(line);
            // A missing column, a row that is too short and an unreadable number all come out as
            // none.
            auto number_of = [&](const char* column) -> std::optional<float> {
                const auto it = columns.find(column);
                if (it == columns.end() || it->second >= cells.size()) return std::nullopt;
                return csvtable::Number<float>(cells[it->second]);
            };
            UnitKind kind;
            const std::size_t kindColumn = columns.find("Kind")->second;
            kind.kind = kindColumn < cells.size() ? cells[kindColumn] : std::string();
            const auto radius = number_of("AgentRadius"), height = number_of("AgentHeight");
            const auto attackClip = number_of("AttackClip"), attackHit = number_of("AttackHit");
            const auto skillClip = number_of("SkillClip"), skillHit = number_of("SkillHit");
            const auto skill2Clip = number_of("Skill2Clip"), skill2Hit = number_of("Skill2Hit");
            const auto dieClip = number_of("DieClip");
            // The skill and death clips may be 0, but the attack clip must be positive: the
            // animator's skill states fall back on its length when a kind has no skill clip.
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
            // A later row of the same kind replaces the earlier one, while in the roster the first
            // row holds.
            kinds[kind.kind] = kind;
        }
    }

    const auto rosterLines = csvtable::DataLines(rosterText);
    if (!rosterLines.empty()) {
        const auto columns = csvtable::Header(rosterLines.front().second);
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
            const std::vector<std::string> cells = csvtable::SplitCells(line);
            // The column lookup needs no check because the loop only runs when all of them exist;
            // a short row gives empty text.
            auto cell = [&](const char* column) -> std::string {
                const std::size_t index = columns.find(column)->second;
                return index < cells.size() ? cells[index] : std::string();
            };
            RosterEntry entry;
            const auto id = csvtable::Number<int>(cell("HeroId"));
            const auto ranged = csvtable::Number<int>(cell("Ranged"));
            const auto soldier = csvtable::Number<int>(cell("SoldierId"));
            entry.name = cell("Name");
            entry.unitClass = cell("UnitClass");
            entry.animKind = cell("AnimKind");
            entry.bodyKind = cell("BodyKind");
            // The id must be positive; Ranged and SoldierId may be 0 but have to read as numbers,
            // or the row is dropped.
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
    // One empty table is enough to fail. Without kinds the roster is empty too, since each row's
    // body kind is then unknown.
    if (roster.empty() || kinds.empty()) {
        LOG_ERROR("UnitKindTable: ", rosterName, " and ", kindsName, " give no usable unit");
        return false;
    }
    return true;
}

// A linear search; Parse also uses it to spot repeated ids while the list grows.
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

// Loaded on the first call and kept for the whole process. The result of Load is not passed on: a
// failure shows in the log, and no second try is made.
const UnitKindTable& UnitKindTable::Game() {
    static const UnitKindTable table = [] {
        UnitKindTable loaded;
        loaded.Load();
        return loaded;
    }();
    return table;
}
