#pragma once
// [SECTION] Hero roster and unit kinds
// What the unit templates are made of, read from two data files of the resources:
//   "CSV/HeroRoster"  hero id -> unit class, animation kind, body kind, ranged flag, soldier id
//   "CSV/UnitKinds"   body kind -> navigation agent radius and height, clip lengths and hit times
// Lines starting with '#' are comments; the first other line names the columns. A row that cannot be
// read is skipped with a log line naming the file and line, so one bad row never takes the others.
// The optional column "ApproachClip" gives the length of the approach animation (the moment its
// "ApproachEnd" event fires); without it every kind approaches for DEFAULT_APPROACH_SECONDS.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UnitKind {
    std::string kind;
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float approachClip = 0.f;
    float attackClip = 1.f;
    float attackHit = 0.5f;
    float skillClip = 1.f;
    float skillHit = 0.5f;
    float skill2Clip = 1.f;
    float skill2Hit = 0.5f;
    float dieClip = 1.f;
};

struct RosterEntry {
    int heroId = 0;
    std::string name;
    std::string unitClass;  // the per-hero class; the templates use the base class of its kind for now
    std::string animKind;   // "Animator", "Skeletal", "SkeletalGunman"
    std::string bodyKind;   // a UnitKind
    bool ranged = false;
    int soldierId = 0;
};

class UnitKindTable {
public:
    static constexpr float DEFAULT_APPROACH_SECONDS = 0.5f;

    // Reads both files from the resources; false (logged) when either is missing or holds no row.
    bool Load();
    // The same from texts (tests); `rosterName` and `kindsName` name the files in log lines.
    bool Parse(std::string_view rosterText, std::string_view kindsText, const std::string& rosterName = "roster",
               const std::string& kindsName = "kinds");

    const std::vector<RosterEntry>& Roster() const { return roster; }
    const RosterEntry* FindHero(int heroId) const;       // null when the roster lacks it
    const UnitKind* FindKind(std::string_view kind) const;  // null when unknown

    // The table the game uses, loaded on first use.
    static const UnitKindTable& Game();

private:
    std::vector<RosterEntry> roster;
    std::map<std::string, UnitKind, std::less<>> kinds;
};
