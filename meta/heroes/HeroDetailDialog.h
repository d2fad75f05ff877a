#pragma once
// [SECTION] HeroDetailDialog
// One owned hero: its model, name, title, quality, faction, the soldiers it leads, level, health,
// attack and defence, skills, the price of the next level and four equipment slots. From here the
// player levels the hero up (HeroOperation: the one rule, coins tested first), resets it to level 1
// for the coins its levels cost, steps to the previous or next collected hero (wrapping), puts on the
// best free items or takes everything off. Opened in reveal mode it presents a newly gained hero (the
// model drops in, then the banner and the confirm button) and, when closed, sends the hero to the board
// (GenerationHeroInGame::ToBoard: the first free position; none free, it stays in the collection).
//
// The model is the hero's unit template "Prefabs/Hero/NNN" under `heroContainer` on the layer "UI" in
// a sorting group of the layer "UI", order 12: it draws above the dialog's own canvas and below the
// canvases of a higher order (the controls). Its behaviours are switched off: it only shows.
//
// A second open while one is showing does nothing. The template "Dialogs/HeroDetailDialog" sets the
// fields.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/unit/BattleHero.h"
#include "data/tables/UpgradeHeroCost.h"
#include "engine/core/Ref.h"
#include "foundation/game/GameEnums.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class HeroDetailTips;
class HeroEquipmentItem;
class HeroSkillItem;
class HeroStore;
class LongPressButton;
class UpgradeCostBar;
struct HeroData;

class HeroDetailDialogContext : public DialogContext {
public:
    std::shared_ptr<HeroData> heroData;
    std::function<void()> callback;  // runs when the dialog closes; may be empty
    bool isGuide = false;            // kept; the dialog does not depend on it
    bool isNewHeroShow = false;      // reveal mode
};

class HeroDetailDialog : public Dialog<HeroDetailDialogContext> {
public:
    static constexpr const char* NAME = "HeroDetailDialog";
    static constexpr const char* UPGRADE_SOURCE = "detail_page";
    static constexpr const char* MODEL_LAYER = "UI";
    static constexpr int MODEL_SORTING_ORDER = 12;
    static constexpr float MODEL_SCALE = 100.f;
    static constexpr float MODEL_DROP_DELAY = 0.25f;
    static constexpr float MODEL_DROP_HEIGHT = 1200.f;
    static constexpr float MODEL_DROP_SECONDS = 0.15f;
    static constexpr float BANNER_DELAY = 0.65f;

    // [SECTION] Template fields
    engine::Ref<engine::Transform> heroContainer;
    engine::Ref<engine::Image> newHero;  // the reveal banner
    engine::Ref<engine::Text> heroTitle, heroName, lvText, hpText, atkText, defenseText, soliderNumText, qualityText,
        factionText, soliderNameText;
    engine::Ref<engine::Image> btnBg, qualityFlag, factionFlag, soliderFlag;
    engine::Ref<engine::ParticleSystem> upgradeEffect;
    engine::Ref<LongPressButton> upgradeBtn;
    engine::Ref<engine::SceneObject> closeBtn, leftBtn, rightBtn, infoContainer;
    std::array<std::string, 2> btnSprite;  // [0] affordable, [1] not
    std::vector<engine::Ref<HeroSkillItem>> heroSkillItem;
    engine::Ref<UpgradeCostBar> upgradeCostBar;
    engine::Ref<HeroEquipmentItem> heroEquipmentItemWp, heroEquipmentItemArm, heroEquipmentItemHm, heroEquipmentItemSh;
    engine::Ref<engine::CanvasGroup> newHeroConfirmButton;
    engine::Ref<HeroDetailTips> heroDetailTips;

    // [SECTION] State
    engine::Ref<engine::SceneObject> heroBase;  // the model
    std::shared_ptr<HeroData> heroData;
    std::optional<BattleHero> battleHero;  // the sheet shown
    int currentIndex = -1;                 // in the collection; -1 when absent
    std::optional<UpgradeHeroCost> upgradeHeroCost;

    // Null while a detail dialog shows, or when it could not open.
    static HeroDetailDialog* ShowDialog(std::shared_ptr<HeroData> heroData, bool isGuide, std::function<void()> callback,
                                        bool isNewHeroShow);
    // The collected hero of that record id, not in reveal mode (the hero list's card); null when the
    // collection has no such record (logged) or a detail dialog shows.
    static HeroDetailDialog* ShowDialog(int recordId, std::function<void()> callback = nullptr);

    using Dialog<>::Show;
    using Dialog<>::ShowAppearance;
    using Dialog<>::Close;
    void Show() override;
    void ShowAppearance() override { isAnimationTranslate = false; }  // no opening animation
    void Close(Action onComplete, bool isCloseAnim) override;

    // [SECTION] Handlers
    void OnLeftClick();
    void OnRightClick();
    void OnSoliderClick();
    void OnResetClick();
    void OnUpgradeClick();
    void OnEquipGearBtnClick();
    void OnRemoveGearBtnClick();
    void SetHeroEquipments();
    void OnUpperDialogShow();
    void OnUpperDialogClose();

    void InitData();
    void SetInfo();

    // "Common" .. "Mythic" (an enumerator's "Plus" written "+").
    static std::string QualityName(HeroQuality quality);

private:
    void PlaceModel();
    void NewHeroShow();
    void NewHeroAnim();
    void PlayUpgradeEffect();
    void Step(int delta);
    std::vector<std::shared_ptr<HeroData>> Collected() const;

    bool closed_ = false;
};
