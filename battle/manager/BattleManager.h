#pragma once
// [SECTION] Battle conductor
// Conducts the one battle of one level its scene template holds: at creation it finds the nine own and
// nine enemy slots, measures the board and creates the player's line-up and the level's formation as
// units; it starts the battle when told, runs the battle clock, learns of every death, decides the
// outcome once, grants the coins of the enemies killed, advances the level on a win, reports the
// result and, 2.5 s of scaled time later, shows it (IBattleResultView). It also answers the board's
// merge questions and releases a hero's main skill for the HUD.
//
// The conductor owns the unit lists `heroes` and `enemies` (handles; the units belong to their slots'
// containers and die with the scene). It is the battle field the units see (IBattleField) while it is
// enabled.
//
// Outcome: the first GameOver decides. A later one (a unit dying after a time-out, say) changes
// nothing: no unit is told again, nothing is paid, reported or shown a second time.
//
// [SECTION] Index: Template settings / Set-up / Unit creation / Battle / Board questions / IBattleField

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/unit/BattleTypes.h"
#include "battle/unit/IBattleField.h"
#include "data/records/RewardContext.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremSingleton.h"

class AppEvent;
class HeroPlaceholder;
struct Hero;
struct HeroData;

enum class GameStatus : int {
    Ready = 0,    // formation phase
    Playing = 1,
    Over = 2,
};

class BattleManager : public BremSingleton<BattleManager>, public IBattleField {
public:
    static constexpr int fightingBoardCapacity = 9;
    static constexpr int fightingHeroCapacity = 9;
    static constexpr float RESULT_DELAY_SECONDS = 2.5f;
    static constexpr const char* UNIT_TEMPLATE_PREFIX = "Prefabs/Hero/";

    BattleManager();
    ~BattleManager() override;

    // [SECTION] Template settings
    bool IsBattleState = true;   // false: no board, no units of its own, not the instance nor the
                                 // current field; GameOver only resets the time speed
    std::string pointsParent;    // sibling object holding the slot groups "role" and "enemy"
    float battleTime_Sec = 0.f;  // length of a battle, seconds

    // [SECTION] State
    std::map<int, engine::Ref<HeroPlaceholder>> pointId2Trans_Enemy;
    std::map<int, engine::Ref<HeroPlaceholder>> pointId2Trans_Hero;
    float gridSize = 0.f;  // 0.9 x the distance between own slots 0 and 1
    HeroList heroes;       // live units of the player's side, creation order
    HeroList enemies;
    SoldierGroups heroSoldiers;
    SoldierGroups enemySoldiers;
    bool autoSkill = false;
    bool startBattle = false;
    bool isGameEnd = false;
    float gameTime = 0.f;  // seconds left on the clock

    GameStatus Status() const { return gameStatus; }

    // The outcome goes to the seam IBattleResultView (none: logged only), a win cheers through IWinCheer.
    // The hero row of a hero id, or null (IHeroLookup: the game database unless a test installs another).
    static std::shared_ptr<Hero> LookUpHero(int heroId);

    // [SECTION] Life
    void Awake() override;  // the creation hook: InitBattleField, then Ready
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;  // the battle clock

    void InitBattleField();

    // [SECTION] Unit creation
    // Creates and lays out every unit of one hero on slot `posIndex` of the camp's side; a negative
    // `posIndex` creates them at the world origin outside any slot (the caller places them). Empty
    // when the board has no measurable cell (logged) or the unit template is missing.
    std::vector<HeroBase*> CreateHeroes(int posIndex, std::shared_ptr<HeroData> heroData, BattleHeroCamp camp,
                                        BattleHeroType type);
    // Registers a unit on a side; the unit then fights in this battle (HeroBase::JoinField): it reports
    // its death here and takes its enemies from here, whichever conductor is current.
    void AddHero(HeroBase* unit);
    void AddEnemy(HeroBase* unit);
    // Puts a unit made with posIndex -1 (a clone, say) at `position`; while the battle runs the unit
    // then sets up its secondary skill (HandleOtherSkillOnce), as every unit did at the start.
    void PlaceUnit(HeroBase* unit, glm::vec3 position);

    // [SECTION] Battle
    void DoBattleStart();
    void BattleStart(AppEvent& evt);
    void CacheAndApproachHero();
    // Every unit of both sides (soldier groups included) sets up its secondary skill, once.
    void HandleOtherSkills();
    bool UseHeroSkill(int id, bool isAuto, std::function<void()> onRelease);
    void GameOver(bool win);
    void CloseAllSelectState();
    void ClearBattlefield();

    // [SECTION] Board questions
    bool IsCanUpgrade(const HeroBase* movingHeroBase, const HeroBase* placeHeroBase) const;
    void ShowCanUpgradeHeroes(const HeroBase* heroBase, bool isShow);

    // [SECTION] IBattleField
    HeroList& Heroes() override { return heroes; }
    HeroList& Enemies() override { return enemies; }
    SoldierGroups& HeroSoldiers() override { return heroSoldiers; }
    SoldierGroups& EnemySoldiers() override { return enemySoldiers; }
    // A unit of the lists died: it leaves them; a side left empty ends the battle. A unit the lists do
    // not hold changes nothing.
    void OnDie(HeroBase* unit, bool isEnemy) override;
    engine::Component* TimerOwner() override { return this; }

    // A slot of the camp's side, or null.
    HeroPlaceholder* Slot(BattleHeroCamp camp, int posIndex) const;

private:
    void InitPoints();
    void InitRole();
    void GenerationHeroes();
    void GenerationEnemies();
    HeroBase* CreateHero(int posIndex, const std::shared_ptr<HeroData>& heroData, BattleHeroCamp camp,
                         BattleHeroType type);
    HeroBase* CreateHero(int posIndex, glm::vec3 pos, HeroPlaceholder* placeholder,
                         const std::shared_ptr<HeroData>& heroData, BattleHeroCamp camp, BattleHeroType type);
    void BattleTimeUpdate();
    void BroadcastOver(bool win);
    void ShowResult(bool win, const std::vector<RewardContext>& rewards);

    GameStatus gameStatus = GameStatus::Ready;
};
