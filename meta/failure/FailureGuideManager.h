#pragma once
// [SECTION] FailureGuideManager
// The advice of the loss panel: three fixed entries, each offered from a chapter and a level within
// it. In the first chapter the advice doubles as the upgrade tutorial: a loss there marks the guide
// active (IsGuideEnable, memory only), and the next won level clears it and stores the preference
// "fail_guide".
//
// GetGuideModels never returns more entries than it picked from, and the first chapter always offers
// "UpgradeHeroes" (added to an empty list, otherwise in place of the last entry when missing). The
// loss panel shows only as many entries as it has rows.

#include <string>
#include <vector>

#include "battle/result/ResultSeams.h"
#include "battle/services/BattleSeams.h"

namespace engine {
class RandomGenerator;
}

class FailureGuideManager {
public:
    // The one instance; the process reset puts it back to a fresh one.
    static FailureGuideManager& Instance();

    FailureGuideManager();

    // The entries in table order; detailText holds the text key (see TextKey).
    std::vector<FailureGuideModel> configModels;
    bool IsGuideEnable = false;

    // The advice for the account's chapter and level within it, texts localised.
    std::vector<FailureGuideModel> GetGuideModels(int num);
    // The same for a given progress and generator (the later chapters' random pick).
    std::vector<FailureGuideModel> GetGuideModels(int num, int chapter, int levelByChapter,
                                                  engine::RandomGenerator& rng);
    // After a won level: a chapter-1 loss before it stores "fail_guide" (saved at once).
    void RecordGuideStatus();

    // The language key of an entry's text.
    static std::string TextKey(FailureGuideType type);
};

// The battle layer's seams, answered by the one instance.
class FailureAdviceService final : public IFailureAdvice {
public:
    std::vector<FailureGuideModel> GetGuideModels(int num) override {
        return FailureGuideManager::Instance().GetGuideModels(num);
    }
};

class FailureGuideWinRecorder final : public IFailureGuideRecorder {
public:
    void RecordWin() override { FailureGuideManager::Instance().RecordGuideStatus(); }
};
