#pragma once
// [SECTION] ControlStrip
// The battle HUD's two switches, auto skill and speed up, each a lit layer under an unlit one. Both
// choices are kept in the preferences ("auto_on", "speed_up_on") and read when a fight starts (Init).
// Auto skill is offered once the line-up holds a real hero (not a soldier-type hero); speed up from
// chapter 2. A locked switch shows its tip and changes nothing.
//
// The speed-up choice goes to the time manager at once; while the battle is frozen (a skill aimed, the
// pause dialog) the choice is stored and shown and the time scale follows when the freeze ends.

#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

namespace engine {
class SceneObject;
}

class ControlStrip : public BremForDebug {
public:
    static constexpr int openAutoSkillLevel = 2;
    static constexpr const char* AUTO_ON = "auto_on";
    static constexpr const char* SPEED_UP_ON = "speed_up_on";
    static constexpr const char* AUTO_TIP_KEY = "hud_auto_skill_locked";  // "Pass level {0} unlock auto skill feature"
    static constexpr const char* SPEED_TIP_KEY = "hud_speed_up_locked";   // "Pass chapter 1 speed up feature"

    // [SECTION] Template fields
    engine::Ref<engine::SceneObject> autoSkillOn;
    engine::Ref<engine::SceneObject> autoSkillOff;
    engine::Ref<engine::SceneObject> speedUpOn;
    engine::Ref<engine::SceneObject> speedUpOff;
    bool isAutoSkill = false;
    bool isSpeedUp = false;

    // Some line-up entry is an owned hero of type Hero.
    bool AutoSkillEnable() const;
    // The account is past chapter 1.
    bool SpeedUpEnable() const;

    void Awake() override;  // both lit layers hidden
    // The stored choices, then both refreshes (the battle's auto skill and time speed follow).
    void Init();
    void OnAutoSkillClickEvent();
    void OnSpeedUpClickEvent();

    // The auto-skill tip as shown: the key's text with 1 in place of {0}.
    static std::string AutoSkillTip();

private:
    void RefreshAutoSkill();
    void RefreshSpeedUp();
};
