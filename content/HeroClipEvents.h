#pragma once
// [SECTION] Per-hero clip events
// The events of each animator hero's skill clips, read from "CSV/HeroClipEvents" (written by the content
// generator): per hero and skill state ("Skill1", "Skill2") the time, the receiving function
// ("FrameCallback_Skill" with the skill number, "FrameCallback_ParticleSystem" or
// "AnimationCallbackEffect" with a text) and its parameter. A hero without rows keeps its body kind's one
// hit per skill. A row that cannot be read is skipped with a log line naming the file and line.

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct HeroClipEvent {
    std::string state;     // "Skill1" or "Skill2"
    float time = 0.f;      // seconds into the clip
    std::string function;  // the event receiver's name
    int intParameter = 0;  // FrameCallback_Skill
    std::string text;      // the other receivers
};

class HeroClipEvents {
public:
    bool Load();  // false (logged) when the file is missing
    bool Parse(std::string_view text, const std::string& name = "clip events");

    // The hero's events in file order; null when it has none.
    const std::vector<HeroClipEvent>* Find(int heroId) const;
    const std::map<int, std::vector<HeroClipEvent>>& All() const { return events; }

    static const HeroClipEvents& Game();  // loaded on first use

private:
    std::map<int, std::vector<HeroClipEvent>> events;
};
