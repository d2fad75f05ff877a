#pragma once
// [SECTION] The battle HUD behind the battle core's seams
// The formation phase's calls (IFormationHud) and every hit a unit takes (IBattleHud) reach the HUD of
// the battle scene on screen (GameHUD::Instance); with no HUD shown they do nothing. Installed by the
// composition root.

#include <optional>

#include <glm/vec3.hpp>

#include "battle/combat/DamageResult.h"
#include "battle/scene/BoardSeams.h"
#include "battle/services/BattleSeams.h"
#include "skills/hud/GameHUD.h"

class GameHudFormation final : public IFormationHud {
public:
    void ChangeBattlePanel() override {
        if (GameHUD* hud = GameHUD::Instance.Get()) hud->ChangeBattlePanel();
    }
    void OnUpdate() override {
        if (GameHUD* hud = GameHUD::Instance.Get()) hud->OnUpdate();
    }
    void ReloadBattleHeroSelection() override {
        if (GameHUD* hud = GameHUD::Instance.Get()) hud->ReloadBattleHeroSelection();
    }
    std::optional<glm::vec3> AscensionPosition() override {
        const GameHUD* hud = GameHUD::Instance.Get();
        return hud != nullptr ? hud->AscensionPosition() : std::nullopt;
    }
    void GuideToChangeHero() override {
        if (GameHUD* hud = GameHUD::Instance.Get()) hud->GuideToChangeHero();
    }
};

class GameHudHits final : public IBattleHud {
public:
    void ReduceHp(HeroBase& unit, const DamageResult& result) override {
        if (GameHUD* hud = GameHUD::Instance.Get()) hud->ReduceHp(unit, result.damageValue, result.isCritical);
    }
};
