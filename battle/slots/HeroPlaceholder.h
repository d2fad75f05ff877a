#pragma once
// [SECTION] Board slot
// One of the nine slots of a side. It holds the units of at most one hero (one unit for an ordinary
// hero, 3 to 9 for a soldier-type hero), all children of its unit container and laid out by the
// battle conductor. Before the battle the player's slots are dragged, highlighted, swapped and
// merged; at the battle start every slot hides its markers and stops taking presses. A slot keeps its
// first unit up to date when the hero's record changes (UPDATE_HERO_DATA).
//
// The conductor owns the unit lists: a slot of the player's side that is emptied takes its units off
// the conductor's `heroes` first (RemoveHeroesFromBattleHeroList), then destroys them.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPresses.h"
#include "foundation/singleton/BremForDebug.h"

class AppEvent;
class HeroBase;
class PlaceholderStatusBar;
struct HeroData;

namespace engine {
class BoxCollider;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class HeroPlaceholder : public BremForDebug, public engine::IMouseDownHandler {
public:
    // A merge raises the hero through the seam IHeroUpgrade: the meta layer's one level-up rule.

    // After a merge the HUD is told (IBoardMergeListener); while a dialog shows (IDialogQuery) no drag
    // begins.

    static constexpr const char* MERGE_SOURCE = "game_drag_merge";
    static constexpr const char* UPGRADE_EFFECT = "hero_upgrade_effect";
    static constexpr float DROP_HEIGHT = 7.f;
    static constexpr float DROP_SECONDS = 0.3f;

    // [SECTION] Template settings
    engine::Ref<engine::Transform> heroContainer;       // parent of the slot's units; swapped by a swap
    engine::Ref<engine::SpriteRenderer> bgImg;          // floor marker
    engine::Ref<engine::SceneObject> upgradeFx;         // merge highlight
    // The level label; hidden at set-up and at the start, given the slot's hero whenever it changes.
    engine::Ref<PlaceholderStatusBar> placeholderStatusBar;
    std::array<std::string, 2> bgSprites;               // [0] normal marker, [1] highlighted

    // [SECTION] State
    engine::Ref<engine::BoxCollider> touchCollider;  // found on this object when it starts
    engine::Ref<engine::SceneObject> dragObject;     // copy of the unit container under the finger
    std::vector<std::shared_ptr<HeroData>> heroDataList;  // record of each unit, unit order
    std::vector<engine::Ref<HeroBase>> heroBaseList;      // the slot's units, creation order
    int position = -1;
    BattleHeroCamp battleHeroCamp = BattleHeroCamp::Self;

    HeroBase* heroBase() const;   // the first unit, or null
    HeroData* heroData() const;   // the first record, or null
    std::shared_ptr<HeroData> heroDataShared() const;
    bool IsEmpty() const { return heroDataList.empty(); }

    // [SECTION] Set-up and events
    void Start() override;
    void OnDestroy() override;
    void Init(int position, BattleHeroCamp camp);
    void TryCloseEnemyHolder();
    // In the developer test mode, on an empty slot: the developer slot dialog for this slot.
    void TryShowTestBattleDialog();
    void UpdateHeroData(AppEvent& e);
    void GuideLevelInitHeroData();

    // [SECTION] Holding units
    void SetHeroBase(HeroBase* unit);
    void SetHeroBaseList(const std::vector<HeroBase*>& units);
    void InitNewHero(int position, std::shared_ptr<HeroData> heroData);
    void PlayCreateHeroAnimation();
    void StartBattle();
    void RemoveHeroesFromBattleHeroList();
    void RemoveBattleHeroEntity();
    // Takes `newHeroContainer` as this slot's container and writes the line-up entry of the slot.
    void UpdateHeroInfo(engine::Transform& newHeroContainer);

    // [SECTION] Dragging (formation phase)
    // A press on the slot; at the end of the frame, unless a dialog shows, the drag copy of the unit
    // container is made (an empty slot's too) and, when the slot holds a hero, equal heroes show their
    // merge highlight.
    void OnPress();
    void OnMouseDown() override { OnPress(); }  // a press on the slot's collider
    void BeginDrag();  // the end-of-frame part of OnPress
    void CreateDragObject();
    void SetDragObjectPosition(glm::vec3 position);
    void MouseEnter();
    void MouseExit();
    void ShowCanUpgradeFx(bool isShow);
    void CloseMergeableFx();
    void OperationEnd();
    void DestroyMovingObj();
    void CloseSelectState() { DestroyMovingObj(); }
    bool CanMerged(const HeroPlaceholder* other) const;
    void MergeHero(HeroPlaceholder& dragPlaceholder);
    void PlayUpgradeEffect();

private:
    void SetMarker(int index);
    void HideLevelLabel();
    void RefreshLevelLabel();  // the label follows the slot's first record
    engine::SceneObject* Container() const;

    bool levelLabelClosed = false;  // from the battle start on, the label stays hidden
};
