/*
 * Keeps each switch's flag, its stored preference, its layers and the battle or time manager in
 * step. Init loads both choices and pushes them through the refreshes. A click then flips one
 * flag, updates its layer, saves it and passes it on. Whether a switch is unlocked is worked out
 * from the account at each refresh and click, and is not stored.
 */
#include "skills/hud/ControlStrip.h"

#include <string>

#include "battle/camera/TimeManager.h"
#include "battle/manager/BattleManager.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/SceneObject.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetBattleAutoSkill(bool on) {
    if (BattleManager* manager = BattleManager::CachedInstance()) manager->autoSkill = on;
}

}  // namespace

bool ControlStrip::AutoSkillEnable() const {
    const HeroStore& store = AccountRecord::Instance().GetHeroStore();
    for (const std::shared_ptr<FightHeroInfo>& entry : store.fightHeroInfos) {
        // Null entries and ids without a full record are skipped, so an empty line-up ends in
        // false.
        if (!entry) continue;
        const std::shared_ptr<HeroData> record = store.GetHeroDataByRecordID(entry->Id);
        if (record && record->Hero && record->Hero->HeroType == HeroType::Hero) return true;
    }
    return false;
}

bool ControlStrip::SpeedUpEnable() const { return AccountRecord::Instance().CurrentChapter > 1; }

std::string ControlStrip::AutoSkillTip() {
    std::string text = LocalizedText::Text(AUTO_TIP_KEY);
    const std::size_t at = text.find("{0}");
    // Replaces the three characters of the first placeholder, so "level {0}" becomes "level 1". A
    // text without one is returned unchanged.
    if (at != std::string::npos) text.replace(at, 3, "1");
    return text;
}

void ControlStrip::Awake() {
    SetShown(autoSkillOn, false);
    SetShown(speedUpOn, false);
}

void ControlStrip::Init() {
    isAutoSkill = CPlayerPrefs::GetBool(AUTO_ON, false);
    isSpeedUp = CPlayerPrefs::GetBool(SPEED_UP_ON, false);
    RefreshAutoSkill();
    RefreshSpeedUp();
}

void ControlStrip::RefreshAutoSkill() {
    const bool available = AutoSkillEnable();
    SetShown(autoSkillOn, available);
    // The unlit layer covers the lit one, so it is hidden only when the switch is both unlocked
    // and on.
    SetShown(autoSkillOff, !available || !isAutoSkill);
    // A stored "on" does not reach the battle while the switch is locked, yet isAutoSkill keeps it
    // for a later refresh.
    SetBattleAutoSkill(isAutoSkill && available);
}

void ControlStrip::RefreshSpeedUp() {
    const bool enabled = SpeedUpEnable();
    SetShown(speedUpOn, enabled);
    SetShown(speedUpOff, !enabled || !isSpeedUp);
    TimeManager::Instance().ChangeTimeSpeed(isSpeedUp);
}

void ControlStrip::OnAutoSkillClickEvent() {
    const bool available = AutoSkillEnable();
    if (!available) {
        TipsDialog::ShowDialog(AutoSkillTip());
        return;
    }
    isAutoSkill = !isAutoSkill;
    // Only the cover is toggled; the lit layer stays as the last refresh left it.
    SetShown(autoSkillOff, !isAutoSkill);
    CPlayerPrefs::SetBool(AUTO_ON, isAutoSkill);
    CPlayerPrefs::Save();
    SetBattleAutoSkill(isAutoSkill && available);
}

void ControlStrip::OnSpeedUpClickEvent() {
    if (!SpeedUpEnable()) {
        TipsDialog::ShowDialog(LocalizedText::Text(SPEED_TIP_KEY));
        return;
    }
    isSpeedUp = !isSpeedUp;
    SetShown(speedUpOff, !isSpeedUp);
    CPlayerPrefs::SetBool(SPEED_UP_ON, isSpeedUp);
    CPlayerPrefs::Save();
    // Frozen (aiming, paused): the choice is kept and the scale follows when the freeze ends.
    TimeManager::Instance().ChangeTimeSpeed(isSpeedUp);
}
