#pragma once
// [SECTION] Battle effect templates
// Registers the settings asset "Asset/EffectCacheAsset" with placeholder templates for the battle's
// base effect keys, until real art exists:
//   "injure_text"                the damage number: a Text on a world-space canvas (InjureTextEffect)
//   "Injured_KnifeLight_Effect"  the flash of a hit on a hero
//   "SkillXuLi"                  the glow at a main skill's caster
//   "hero_upgrade_effect"        the burst of a merge on the board
//   "collect_hero_effect"        the burst of a newly obtained hero
// followed by the buff effects of BuffEffectTemplates ("addHp", "sleep", "Dizziness", "frost_shield").
// The templates sit, inactive, under one root kept across scene loads (made again after an engine
// reset). Then the skill effects of SkillEffectTemplates.

#include <string>
#include <vector>

class BattleContentEffects {
public:
    static constexpr const char* INJURE_TEXT = "injure_text";
    static constexpr int NUMBER_FONT_SIZE = 72;

    static void Register();
    static std::vector<std::string> Keys();  // the keys the asset lists, in its order
};
