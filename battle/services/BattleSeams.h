#pragma once
// [SECTION] Seams of the battle layer
// What the battle core needs of the layers above it (the HUD, the dialog framework, the meta game, the
// scene switcher) or of a sibling module it must not know. Each is installed by the composition root
// (content/GameServices) and asked for at use with engine::Services::Get<I>(); the bodies here are
// what happens with none installed.

#include <memory>
#include <string>

#include "battle/unit/BattleTypes.h"
#include "engine/core/Services.h"

class HeroBase;
struct DamageResult;
struct Hero;
struct HeroData;

namespace engine {
class Transform;
}

// Runs at the end of a won battle (the meta layer's win cheer).
class IWinCheer {
public:
    static constexpr const char* kSeamName = "battle.WinCheer";
    virtual ~IWinCheer() = default;
    virtual void Cheer() {}
};

// The hero row of a hero id, or null. The body reads the game database; a test or tool may install
// another.
class IHeroLookup {
public:
    static constexpr const char* kSeamName = "battle.HeroLookup";
    virtual ~IHeroLookup() = default;
    virtual std::shared_ptr<Hero> GetHero(int heroId);
};

// Raises a hero one level, pays the price, and says whether it did (false: refused, the player was
// told). `additional` is the analytics source label. The rule is the meta layer's; without it the body
// refuses every level-up (logged).
class IHeroUpgrade {
public:
    static constexpr const char* kSeamName = "battle.HeroUpgrade";
    virtual ~IHeroUpgrade() = default;
    virtual bool UpgradeHero(HeroData& heroData, const std::string& additional);
};

// Told after two slots merged (the HUD reloads its hero selection list).
class IBoardMergeListener {
public:
    static constexpr const char* kSeamName = "battle.BoardMerged";
    virtual ~IBoardMergeListener() = default;
    virtual void OnMerged() {}
};

// True while a dialog shows (the dialog framework answers); the board takes no drag then.
class IDialogQuery {
public:
    static constexpr const char* kSeamName = "battle.DialogQuery";
    virtual ~IDialogQuery() = default;
    virtual bool IsDialogShowing() { return false; }
};

// True while the player aims a skill (the aiming mode answers); the camera does not pan then.
class IAimingQuery {
public:
    static constexpr const char* kSeamName = "battle.AimingQuery";
    virtual ~IAimingQuery() = default;
    virtual bool IsAiming() { return false; }
};

// The root object of the scene template now shown (the battle or home scene), under which pooled
// effects and bullets are placed when the caller gives no parent. None (tests, a bare scene): such
// objects stay at the top of the world.
class ISceneRootSource {
public:
    static constexpr const char* kSeamName = "battle.SceneRoot";
    virtual ~ISceneRootSource() = default;
    // Valid this frame.
    virtual engine::Transform* CurrentRoot() { return nullptr; }
};

// What a win does besides the level advance: the meta layer records the first-failure tip as seen.
class IFailureGuideRecorder {
public:
    static constexpr const char* kSeamName = "battle.FailureGuide";
    virtual ~IFailureGuideRecorder() = default;
    virtual void RecordWin() {}
};

// Every hit a unit takes (idle-scene fighters excepted) goes to the battle HUD, which shows the damage
// number. The unit is valid for the call only.
class IBattleHud {
public:
    static constexpr const char* kSeamName = "battle.Hud";
    virtual ~IBattleHud() = default;
    virtual void ReduceHp(HeroBase& /*unit*/, const DamageResult& /*result*/) {}
};

// A unit's first skill point shakes the battle camera (the animation module does not know the camera).
class ICameraShake {
public:
    static constexpr const char* kSeamName = "battle.CameraShake";
    virtual ~ICameraShake() = default;
    virtual void Shake(float /*duration*/, float /*strength*/, bool /*vibrate*/) {}
};

// The developer's slot dialog (any hero, quality and level on one slot), opened in the developer test
// mode by a tap on an empty slot; the content layer's TestBattleDialog.
class IDeveloperSlotDialog {
public:
    static constexpr const char* kSeamName = "battle.DeveloperSlotDialog";
    virtual ~IDeveloperSlotDialog() = default;
    virtual void ShowDialog(int /*position*/, BattleHeroCamp /*camp*/) {}
};
