/*
 * Turns the clip event table into lists of events keyed by hero id. Load fetches the text and
 * hands it to Parse, which checks each row and files it under its hero; Find then reads the
 * result. Game keeps one loaded table per process for shared use.
 */
#include "content/HeroClipEvents.h"

#include <optional>

#include "content/CsvTable.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

bool HeroClipEvents::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText("CSV/HeroClipEvents");
    if (!text) {
        LOG_ERROR("HeroClipEvents: missing CSV/HeroClipEvents; every hero keeps its body kind's skill hits");
        return false;
    }
    return Parse(*text, "CSV/HeroClipEvents");
}

// Replaces the earlier contents. The result is the row reader's own, so skipped rows do not turn
// it false.
bool HeroClipEvents::Parse(std::string_view text, const std::string& name) {
    events.clear();
    const bool headerRead = csvtable::ForEachRow(text, name, {"HeroId", "State", "Time", "Function", "Parameter"},
                                                 [&](int number, const csvtable::Row& row) {
        auto cell = [&](const char* column) { return row.Cell(column); };
        const auto heroId = csvtable::Number<int>(cell("HeroId"));
        const auto time = csvtable::Number<float>(cell("Time"));
        HeroClipEvent event;
        event.state = cell("State");
        event.function = cell("Function");
        // Time 0 is allowed, hero id 0 is not.
        bool readable = heroId && *heroId > 0 && time && *time >= 0.f && (event.state == "Skill1" || event.state == "Skill2");
        // The function decides how Parameter is read: a skill number from 1 up here, a non-empty
        // text for the two effect functions. Other names make the row unreadable.
        if (readable && event.function == "FrameCallback_Skill") {
            const auto skill = csvtable::Number<int>(cell("Parameter"));
            readable = skill && *skill >= 1;
            if (readable) event.intParameter = *skill;
        } else if (readable && (event.function == "FrameCallback_ParticleSystem" || event.function == "AnimationCallbackEffect")) {
            event.text = cell("Parameter");
            readable = !event.text.empty();
        } else {
            readable = false;
        }
        if (!readable) {
            LOG_ERROR(name, " line ", number, ": unreadable clip event; skipped");
            return;
        }
        event.time = *time;
        events[*heroId].push_back(std::move(event));
    });
    return headerRead;
}

// The pointer leads into the table, so another Parse invalidates it.
const std::vector<HeroClipEvent>* HeroClipEvents::Find(int heroId) const {
    const auto it = events.find(heroId);
    return it != events.end() ? &it->second : nullptr;
}

// A failed load also fills the optional: the empty table stays and the file is not tried again
// until the process state is reset.
const HeroClipEvents& HeroClipEvents::Game() {
    static engine::ProcessLocal<std::optional<HeroClipEvents>> table("HeroClipEvents.game");
    if (!table->has_value()) {
        HeroClipEvents loaded;
        loaded.Load();
        *table = std::move(loaded);
    }
    return **table;
}
