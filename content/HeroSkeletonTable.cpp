/*
 * Builds one skeleton per hero from rows that each describe a single role. Parse first gathers the
 * rows by hero, then creates the shared animation data and moves each finished skeleton into the
 * table that Find reads. Load supplies the text from the resources, and Game holds the
 * process-wide table.
 */
#include "content/HeroSkeletonTable.h"

#include <optional>
#include <vector>

#include "content/CsvTable.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

std::string HeroSkeleton::Animation(std::string_view role) const {
    const auto it = animations.find(role);
    return it != animations.end() ? it->second : std::string();
}

bool HeroSkeletonTable::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText("CSV/HeroSkeletons");
    if (!text) {
        LOG_ERROR("HeroSkeletonTable: missing CSV/HeroSkeletons");
        return false;
    }
    return Parse(*text, "CSV/HeroSkeletons");
}

// Clears the table first, so a failed parse leaves it empty. It succeeds only when the header was
// read and at least one hero came through.
bool HeroSkeletonTable::Parse(std::string_view text, const std::string& name) {
    skeletons.clear();
    struct Pending {
        HeroSkeleton skeleton;
        std::vector<engine::SkeletonAnimationDef> animations;
    };
    // SkeletonData::Create takes a hero's whole animation list, so rows wait here until the text
    // ends. Rows of one hero therefore need not stand together.
    std::map<int, Pending> pending;
    const bool headerRead = csvtable::ForEachRow(text, name, {"HeroId", "Role", "Animation", "Duration", "Event", "EventTime"},
                                                 [&](int number, const csvtable::Row& row) {
        auto cell = [&](const char* column) { return row.Cell(column); };
        const auto heroId = csvtable::Number<int>(cell("HeroId"));
        const auto duration = csvtable::Number<float>(cell("Duration"));
        const std::string role = cell("Role"), animation = cell("Animation"), event = cell("Event");
        // A row without an event gets time 0, which passes the range check below whatever its
        // EventTime cell holds.
        const auto eventTime = event.empty() ? std::optional<float>(0.f) : csvtable::Number<float>(cell("EventTime"));
        // The event must fall within the clip: with Duration 0.8, an EventTime of 0.8 is accepted
        // and 0.9 is refused.
        if (!heroId || *heroId <= 0 || !duration || *duration <= 0.f || role.empty() || animation.empty() || !eventTime ||
            *eventTime < 0.f || *eventTime > *duration) {
            LOG_ERROR(name, " line ", number, ": unreadable skeleton row; skipped");
            return;
        }
        Pending& hero = pending[*heroId];
        hero.skeleton.heroId = *heroId;
        // emplace leaves an existing role untouched, and the early return keeps the repeated row's
        // animation and event out as well.
        if (!hero.skeleton.animations.emplace(role, animation).second) {
            LOG_ERROR(name, " line ", number, ": hero ", *heroId, " has a second ", role, " row; the first holds");
            return;
        }
        engine::SkeletonAnimationDef def{animation, *duration, {}};
        if (!event.empty()) {
            def.events.push_back({event, *eventTime});
            // Only the Atk role sets this; events of other roles live in the animation data alone.
            if (role == "Atk") hero.skeleton.attackEvent = event;
        }
        hero.animations.push_back(std::move(def));
    });
    if (!headerRead) return false;
    for (auto& [heroId, hero] : pending) {
        // The hero is still added, so its other animations remain usable.
        if (hero.skeleton.attackEvent.empty()) {
            LOG_ERROR(name, ": hero ", heroId, " has no attack event; its units will not hit");
        }
        hero.skeleton.data = engine::SkeletonData::Create("hero_" + std::to_string(heroId), std::move(hero.animations));
        skeletons.emplace(heroId, std::move(hero.skeleton));
    }
    if (skeletons.empty()) {
        LOG_ERROR("HeroSkeletonTable: ", name, " gives no skeleton");
        return false;
    }
    return true;
}

const HeroSkeleton* HeroSkeletonTable::Find(int heroId) const {
    const auto it = skeletons.find(heroId);
    return it != skeletons.end() ? &it->second : nullptr;
}

// The result of Load is not kept: after a failure callers get an empty table, where Find returns
// null for every hero.
const HeroSkeletonTable& HeroSkeletonTable::Game() {
    static engine::ProcessLocal<std::optional<HeroSkeletonTable>> table("HeroSkeletonTable.game");
    if (!table->has_value()) {
        HeroSkeletonTable loaded;
        loaded.Load();
        *table = std::move(loaded);
    }
    return **table;
}
