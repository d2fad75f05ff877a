#pragma once
// [SECTION] UpgradeContent
// The popup of stat gains after a level-up: one row per stat that grew (defence, attack, health, in
// that order), rising from y 150 to 350 while it fades, then back to its pool with its rows. Several
// may be on screen at once. Its template is its own canvas; the popup and row templates come with the
// asset "Asset/ObjectsAssetLoader".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}
class BattleHero;
class UpgradeContentCell;

class UpgradeContent : public engine::Cloneable<UpgradeContent> {
public:
    static constexpr float START_Y = 150.f;
    static constexpr float END_Y = 350.f;
    static constexpr float PAUSE_SECONDS = 0.3f;
    static constexpr float RISE_SECONDS = 1.3f;

    // [SECTION] Template fields
    engine::Ref<engine::RectTransform> rectTransform;  // the rows' parent, moved by the animation
    std::vector<engine::Ref<UpgradeContentCell>> contentCells;

    // Takes a popup from its pool and shows the gains; null when no popup template is registered.
    static UpgradeContent* ShowGains(const BattleHero& source, const BattleHero& current);

    void Setup(const BattleHero& source, const BattleHero& current);
    void SetContext(const BattleHero& source, const BattleHero& current);
    void PlayAnimation();
    UpgradeContentCell* GetCell();
    void RecycleAll();

    // The rows a level-up from `source` to `current` shows, in order.
    static std::vector<std::string> GainTexts(const BattleHero& source, const BattleHero& current);

private:
    engine::Sequence sequence_;
};
