#pragma once
// [SECTION] TreasureCanvas
// The two box buttons of the home screen: the common (army) box's tip and the super (hero) box's tip,
// with the first box of each kind and how many are held. A tap on a button opens the box dialog with
// that box; a box still waiting for its timing (UNLOCK) answers "network_error" instead.

#include <optional>

#include "data/records/TreasureManager.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"
#include "meta/treasure/TreasureTip.h"

#include <glm/vec3.hpp>

class TreasureCanvas : public engine::Cloneable<TreasureCanvas, BremForDebug> {
public:
    engine::Ref<TreasureTip> soliderTip;  // the common box's
    engine::Ref<TreasureTip> heroTip;     // the super box's
    std::optional<TreasureRewardModel> soliderModel, heroModel;
    int soliderCount = 0, heroCount = 0;

    void ChangeState(TreasureState state, TreasureType type);
    void SetCount(int count, TreasureType type);
    void SetTimeProcess(int startTime, int duration, TreasureType type);
    // Remembers the kind's first box (none with count 0) and its count.
    void SetContent(const std::optional<TreasureRewardModel>& model, int count, TreasureType type);

    void OnHeroClick();
    void OnSoliderClick();
    glm::vec3 GetTipPosition(TreasureType type) const;
    void ShowGuide(TreasureType) {}

private:
    TreasureTip* TipOf(TreasureType type) const;
    void OnClick(const std::optional<TreasureRewardModel>& model, int count);
};
