#pragma once
// [SECTION] Seams of the battle result
// What the result dialog asks of the meta game: the advice offered after a lost battle. Installed by
// the composition root; the body here offers nothing.

#include <string>
#include <vector>

#include "engine/core/Services.h"

enum class FailureGuideType : int {
    UpgradeHeroes = 0,    // the first-time advice; doubles as the upgrade tutorial
    AdjustFormation = 1,
    AcquireHeroes = 2,
};

// One piece of advice of the loss panel.
struct FailureGuideModel {
    std::string detailText;  // the text shown, already localised
    FailureGuideType type = FailureGuideType::UpgradeHeroes;
    int chapterLimit = 1;  // first chapter in which it is offered
    int levelLimit = 1;    // first level within the chapter from which it is offered
};

class IFailureAdvice {
public:
    static constexpr const char* kSeamName = "battle.FailureAdvice";
    virtual ~IFailureAdvice() = default;
    // At most `num` pieces of advice for the account's progress, in display order.
    virtual std::vector<FailureGuideModel> GetGuideModels(int /*num*/) { return {}; }
};
