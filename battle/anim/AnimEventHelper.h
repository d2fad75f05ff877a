#pragma once
// [SECTION] AnimEventHelper
// Keyed actions that animation events run by name (PlayAct). Empty at creation; filled by whoever
// sets the object up.

#include <functional>
#include <map>
#include <string>

#include "foundation/singleton/BremForDebug.h"

class AnimEventHelper : public engine::Cloneable<AnimEventHelper, BremForDebug> {
public:
    std::map<std::string, std::function<void()>> actionDict;

    // Runs the action stored under key; nothing when there is none.
    void PlayAct(const std::string& key) {
        const auto it = actionDict.find(key);
        if (it != actionDict.end() && it->second) it->second();
    }
};
