/*
 * Binds a small panel to one unit and keeps the two in step. ShowView stores the unit, places the
 * panel and fills in the cost; Update then watches for the unit's loss and for a release outside,
 * and brings the button's pulse back after a pause. An upgrade refreshes the unit or binds the
 * panel to its replacement, while a recall clears the slot and hides the panel. Update is gated by
 * isShowing, which turns true only at the end of the opening frame.
 */
#include "battle/entries/HeroOperationEntry.h"

#include <algorithm>

#include "battle/camera/GameCamera.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/scene/BoardSeams.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/services/BattleSeams.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/timer/Timer.h"
#include "foundation/util/CorvaUtil.h"
#include "ui/anim/FadeAndScanAnimation.h"
#include "ui/buttons/LongPressButton.h"

// [SECTION] Canvas units

bool HeroOperationEntry::ToCanvas(glm::vec2 screen, glm::vec2& local) const {
    // Fails without a canvas or when its transform is not a rect; placement then leaves the panel
    // where it is, and the hit test counts the pointer as outside.
    engine::Canvas* canvas = operationCanvas.Get();
    if (canvas == nullptr) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(&canvas->GetTransform());
    if (rect == nullptr) return false;
    return engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, screen, canvas->EventCamera(), local);
}

glm::vec2 HeroOperationEntry::CanvasSize() const {
    engine::Canvas* canvas = operationCanvas.Get();
    auto* rect = canvas != nullptr ? dynamic_cast<engine::RectTransform*>(&canvas->GetTransform()) : nullptr;
    return rect != nullptr ? rect->Size() : glm::vec2(0.f);
}

// [SECTION] Showing

bool HeroOperationEntry::PanelShown() const {
    const engine::RectTransform* panel = rectTransform.Get();
    return panel != nullptr && panel->GetSceneObject()->ActiveSelf();
}

void HeroOperationEntry::ShowView(HeroBase* unit) {
    if (unit == nullptr) return;
    heroBase = engine::Ref<HeroBase>(unit);
    SetContentPosition(unit->GetTransform());
    if (engine::RectTransform* panel = rectTransform.Get()) panel->GetSceneObject()->SetActive(true);
    InitInfo();
    isShowing = false;
    // The release of the tap that opened the panel must not close it.
    Timer::ScheduleEndOfFrame([self = engine::Ref<HeroOperationEntry>(this)] {
        // The panel may have been hidden again before the frame ended; without the PanelShown test
        // the flag would be raised for a hidden panel.
        if (HeroOperationEntry* entry = self.Get(); entry != nullptr && entry->PanelShown()) entry->isShowing = true;
    }, this);
    TryPlayUpgradeAnimation();
}

void HeroOperationEntry::SetContentPosition(const engine::Transform& target) {
    const engine::Camera* battleCamera = GameCamera::main.Get();
    engine::RectTransform* panel = rectTransform.Get();
    if (battleCamera == nullptr || panel == nullptr) return;
    const glm::vec2 screen(battleCamera->WorldToScreenPoint(target.Position()));
    glm::vec2 q(0.f);
    if (!ToCanvas(screen, q)) return;
    q.y -= BELOW_UNIT;
    const engine::RectTransform* bg = bgRect.Get();
    const float w = bg != nullptr ? bg->Size().x : 0.f;
    const float W = CanvasSize().x;
    // With a canvas 1000 wide and a background 200 wide the centre stays within -390 and 390: at
    // q.x = -450 the left edge would be -550, beyond -490, so q.x becomes -500 + 10 + 100 = -390.
    if (q.x - w / 2.f < -W / 2.f + EDGE_MARGIN) q.x = -W / 2.f + EDGE_MARGIN + w / 2.f;
    // Tested last, so the right margin wins when the background is too wide to keep both.
    if (q.x + w / 2.f > W / 2.f - EDGE_MARGIN) q.x = W / 2.f - EDGE_MARGIN - w / 2.f;
    panel->SetAnchoredPosition(q);
}

void HeroOperationEntry::InitInfo() {
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr) return;
    // Shared ownership: the record stays valid here even after the unit is gone.
    heroData = unit->heroData;
    battleHero = unit->battleHero.get();
    upgradeCost = heroData ? engine::Services::Get<IHeroUpgradeQuote>().UpgradeCoins(*heroData) : 0;
    if (engine::Text* label = upgradeCostText.Get()) {
        label->SetText(CorvaUtil::FormatString(upgradeCost));
        // Coins equal to the cost are enough: 100 coins against a cost of 100 keep the affordable
        // colour.
        label->SetColor(AccountRecord::Instance().Coins < upgradeCost ? COST_SHORT : COST_AFFORDABLE);
    }
}

bool HeroOperationEntry::CanUpgrade() const {
    return heroData && engine::Services::Get<IHeroUpgradeQuote>().CanUpgradeHero(*heroData);
}

void HeroOperationEntry::TryPlayUpgradeAnimation() {
    FadeAndScanAnimation* pulse = fadeAndScanAnimation.Get();
    // A pulse already in Play is left alone, because Update asks again every frame once the pause
    // is over.
    if (pulse == nullptr || !CanUpgrade() || pulse->Type() == AnimationType::Play) return;
    pulse->Play();
}

// The unit and its record stay bound while hidden; the next ShowView replaces them.
void HeroOperationEntry::HideView() {
    isShowing = false;
    if (engine::RectTransform* panel = rectTransform.Get()) panel->GetSceneObject()->SetActive(false);
}

bool HeroOperationEntry::CheckIsInThisView() const {
    const engine::RectTransform* panel = rectTransform.Get();
    const engine::RectTransform* bg = bgRect.Get();
    glm::vec2 pointer(0.f);
    if (panel == nullptr || bg == nullptr || !ToCanvas(glm::vec2(engine::Input::MousePosition()), pointer)) return false;
    // Half the background's drawn size, using the panel's x scale for both axes. For a 200 by 100
    // background at scale 1 an offset of (90, 40) is inside, while (100, 0) lies on the edge and
    // counts as outside.
    const glm::vec2 half = bg->Size() * panel->LocalScale().x * 0.5f;
    const glm::vec2 offset = pointer - panel->AnchoredPosition();
    return std::abs(offset.x) < half.x && std::abs(offset.y) < half.y;
}

void HeroOperationEntry::Update() {
    if (!isShowing) return;
    if (heroBase.Get() == nullptr) {
        HideView();  // its unit was merged away, recalled or destroyed
        return;
    }
    // A release during a touch with several fingers does not close the panel; a mouse release with
    // no touches passes the count test.
    if (engine::Input::GetMouseButtonUp(0) && engine::Input::TouchCount() <= 1 && !CheckIsInThisView()) {
        HideView();
        return;
    }
    // Not reset on reaching the limit, so the pulse is requested every frame from then on until a
    // button handler sets the timer back to 0.
    resumeButtonAnimationTimer += engine::Time::DeltaTime();
    if (resumeButtonAnimationTimer >= PULSE_RESUME_SECONDS) TryPlayUpgradeAnimation();
}

// [SECTION] Buttons

void HeroOperationEntry::PauseButtonAnimation() {
    resumeButtonAnimationTimer = 0.f;
    if (FadeAndScanAnimation* pulse = fadeAndScanAnimation.Get()) pulse->Stop();
}

void HeroOperationEntry::OnUpgradeHero() {
    resumeButtonAnimationTimer = 0.f;
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr || !unit->heroData) return;
    // This copy keeps the record alive while the unit that holds it is removed from its slot
    // below.
    std::shared_ptr<HeroData> record = unit->heroData;
    // Read before the upgrade, so that a changed unit count can be told afterwards.
    const int before = record->GetGridUnitCount();
    if (!engine::Services::Get<IHeroUpgrade>().UpgradeHero(*record, UPGRADE_SOURCE)) return;
    // Played while heroBase is still the old unit, whose position it needs; the rebuild below may
    // remove that unit.
    PlayUpgradeEffect();
    BattleManager* manager = BattleManager::CachedInstance();
    HeroPlaceholder* slot = nullptr;
    if (manager != nullptr) {
        // Finds the slot by the unit it holds. If none holds it, slot stays null and the unit is
        // refreshed in place.
        for (const auto& [key, ref] : manager->pointId2Trans_Hero) {
            HeroPlaceholder* candidate = ref.Get();
            if (candidate != nullptr && candidate->heroBase() == unit) slot = candidate;
        }
    }
    if (slot != nullptr && manager != nullptr && record->GetGridUnitCount() != before) {
        // A soldier-type hero fields more units at its new level: the slot is rebuilt whole.
        slot->RemoveHeroesFromBattleHeroList();
        slot->RemoveBattleHeroEntity();
        slot->SetHeroBaseList(manager->CreateHeroes(slot->position, record, BattleHeroCamp::Self, BattleHeroType::Hero));
        // The panel follows the new unit; otherwise Update would hide it once the old reference
        // ran empty.
        heroBase = engine::Ref<HeroBase>(slot->heroBase());
    } else {
        unit->UpdateHeroData();
    }
    InitInfo();
    if (BattleHeroSelection* list = battleHeroSelection.Get()) list->Load();
}

void HeroOperationEntry::PlayUpgradeEffect() {
    HeroBase* unit = heroBase.Get();
    if (unit == nullptr) return;
    if (BaseEffect* effect = GameEffectManager::Instance().ShowEffect(UPGRADE_EFFECT, unit->GetTransform().Position())) {
        // ShowEffect applies a scale of its own, so this one has to be set after it.
        effect->GetTransform().SetLocalScale(glm::vec3(4.f));
    }
}

void HeroOperationEntry::OnRecallHero() {
    if (!heroData) {
        HideView();
        return;
    }
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // Stays -1 when no fight entry has the hero's Id; the store and the board are then left as
    // they are.
    int p = -1;
    for (const std::shared_ptr<FightHeroInfo>& info : store.fightHeroInfos) {
        if (info && info->Id == heroData->Id) {
            p = info->boardPosition;
            break;
        }
    }
    if (p >= 0) {
        // The store entry is removed even when there is no battle manager or slot; those matter
        // only for the units on the board.
        store.RemoveFightHero(p);
        if (BattleManager* manager = BattleManager::CachedInstance()) {
            if (HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, p)) {
                slot->RemoveHeroesFromBattleHeroList();
                slot->RemoveBattleHeroEntity();
            }
        }
    }
    HideView();
    if (BattleHeroSelection* list = battleHeroSelection.Get()) list->ReloadByFaction();
}
