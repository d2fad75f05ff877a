#pragma once
// [SECTION] Hero skeletons
// The skeleton of every skeletal hero, read from "CSV/HeroSkeletons" (written by the content generator):
// one row per hero and role (Approach, Idle, Run, Atk, Skill, Die, Win, Loser, Injure, and AtkAim for the
// gunman) with the animation's name and length in seconds; the Atk row names the attack event and its
// time. A row that cannot be read is skipped with a log line naming the file and line.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

struct HeroSkeleton {
    int heroId = 0;
    std::map<std::string, std::string, std::less<>> animations;  // role -> animation name
    std::string attackEvent;                                      // the event of the Atk animation
    std::shared_ptr<const engine::SkeletonData> data;             // shared by every unit of the hero

    // The animation of a role, or empty.
    std::string Animation(std::string_view role) const;
};

class HeroSkeletonTable {
public:
    bool Load();  // false (logged) when the file is missing or holds no row
    bool Parse(std::string_view text, const std::string& name = "skeletons");

    const HeroSkeleton* Find(int heroId) const;  // null when the hero has no skeleton

    // The table the game uses, loaded on first use (and again after a process reset).
    static const HeroSkeletonTable& Game();

private:
    std::map<int, HeroSkeleton> skeletons;
};
