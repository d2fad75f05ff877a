// The hero roster and unit kinds ("CSV/HeroRoster", "CSV/UnitKinds"). The input is both files joined
// by one NUL byte (no NUL: the roster alone, with no kinds).
#include <cmath>

#include "content/UnitKindTable.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(unit_kinds) {
    const std::string_view text = fuzz::Text(data, size);
    const std::size_t split = text.find('\0');
    const std::string_view roster = text.substr(0, split);
    const std::string_view kinds = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    UnitKindTable table;
    table.Parse(roster, kinds, "CSV/HeroRoster", "CSV/UnitKinds");
    for (const RosterEntry& entry : table.Roster()) {
        FUZZ_CHECK(table.FindHero(entry.heroId) != nullptr);
        if (const UnitKind* kind = table.FindKind(entry.bodyKind)) {
            FUZZ_CHECK(std::isfinite(kind->attackClip) && std::isfinite(kind->attackHit));
        }
    }
    return 0;
}
