#include "battle/guide/GuideManager.h"

#include <cmath>

#include "battle/unit/BattleHero.h"
#include "battle/unit/BattleProgress.h"
#include "battle/guide/CommonGuideDialog.h"
#include "battle/guide/GuideKeys.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/lang/LocalizedText.h"

bool GuideManager::ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp) {
    return ChangeBattleHeroAttr(battleHero, battleHeroCamp, BattleProgress::Current().currentLevel);
}

bool GuideManager::ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp, int currentLevel) {
    if (battleHeroCamp != BattleHeroCamp::Enemy || (currentLevel != 1 && currentLevel != 2)) return false;
    const float hp = std::trunc(battleHero.Hp * 0.4f);
    battleHero.MaxHp = hp;
    battleHero.Hp = hp;
    battleHero.Atk = std::trunc(battleHero.Atk * 0.4f);
    battleHero.Def = std::trunc(battleHero.Def * 0.4f);
    return true;
}

// [SECTION] Guided recruits

namespace {
constexpr int RECRUIT_COUNT = static_cast<int>(sizeof(GuideManager::RecruitHeroes) / sizeof(int));
}  // namespace

bool GuideManager::PeekGuideRecruitHero(int& heroId) {
    heroId = 0;
    const int index = CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0);
    if (index < 0 || index >= RECRUIT_COUNT) return false;
    heroId = RecruitHeroes[index];
    return true;
}

bool GuideManager::AdvanceGuideRecruit() {
    const int index = CPlayerPrefs::GetInt(GuideKeys::CommonRecruit, 0);
    if (index < 0 || index >= RECRUIT_COUNT) return true;
    CPlayerPrefs::SetInt(GuideKeys::CommonRecruit, index + 1);
    return CPlayerPrefs::Save();
}

bool GuideManager::GuideForRecruitHero(int& heroId) {
    if (!PeekGuideRecruitHero(heroId)) return false;
    AdvanceGuideRecruit();
    return true;
}

// [SECTION] One-time guides

void GuideManager::TryGuideRecruit(AnimatedButton& recruitButton) {
    if (CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false)) return;
    if (Dialog<>::CheckDialogShowing(CommonGuideDialog::NAME)) return;  // one hand at a time
    engine::Transform& target = recruitButton.GetSceneObject()->GetTransform();
    auto context = std::make_shared<CommonGuideDialogContext>();
    context->GuideTrs = &target;
    context->ClickEvent = &recruitButton.onClick();
    context->HandAngleY = 180.f;
    context->GuideText = LocalizedText::Text(RECRUIT_TEXT_KEY);
    // Marked done once the button's own action (the recruit, stored by then) has run; a guide closed
    // another way starts over on the next run.
    context->AfterGuidedClick = [] {
        CPlayerPrefs::SetBool(GuideKeys::FirstRecruit, true);
        CPlayerPrefs::Save();
    };
    CommonGuideDialog::ShowDialog(std::move(context));
}

bool GuideManager::IsGuideForChangingHero() {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    if (store.collectedHeroes.size() != 6 || store.fightHeroInfos.size() != 5) return false;
    if (!CPlayerPrefs::GetBool(GuideKeys::First6Heroes, true)) return false;
    CPlayerPrefs::SetBool(GuideKeys::First6Heroes, false);
    CPlayerPrefs::Save();
    return true;
}

bool GuideManager::EnableSuperRecruit() {
    return AccountRecord::Instance().CurrentChapter >= SuperRecruitUnlockChapter;
}
