/*
 * Brings a new hero into the line-up and shows it as a flying light. ToBoard picks a free
 * position, writes the line-up entry, reserves the position and starts the flight; Land then fills
 * the slot. When no position can be taken, the light flies to the HUD's ascension point instead.
 * The entry is written before the flight, so the line-up already counts the hero while the light
 * is in the air.
 */
#include "battle/board/GenerationHeroInGame.h"

#include <utility>

#include "battle/board/BoardReservation.h"
#include "battle/camera/GameCamera.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/scene/BoardSeams.h"
#include "battle/slots/HeroPlaceholder.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

GenerationHeroInGame::GenerationHeroInGame(std::shared_ptr<HeroData> record)
    : heroData(std::move(record)), heroStore(&AccountRecord::Instance().GetHeroStore()) {}

// The lowest position that is neither in the line-up nor reserved wins: with 0 and 1 filled and 2
// reserved the result is 3. A full board gives -1.
int GenerationHeroInGame::CalculateEmptyHolder() const {
    for (int p = 0; p < BattleManager::fightingBoardCapacity; ++p) {
        if (heroStore->GetFightHeroInfoByPosition(p) != nullptr) continue;
        if (BoardReservation::IsReserved(p)) continue;
        return p;
    }
    return -1;
}

glm::vec3 GenerationHeroInGame::BoardPointInUi(int position, glm::vec3 fallback) {
    BattleManager* manager = BattleManager::CachedInstance();
    HeroPlaceholder* slot = manager != nullptr ? manager->Slot(BattleHeroCamp::Self, position) : nullptr;
    const engine::Camera* battleCamera = GameCamera::main.Get();
    const engine::Camera* uiCamera = GameCamera::uiCam.Get();
    if (slot == nullptr || battleCamera == nullptr || uiCamera == nullptr) return fallback;
    // Viewport coordinates link the two cameras: the slot's place on the battle camera's screen
    // becomes the same place on the UI camera's. If the slot or a camera is missing, the fallback
    // is returned and the light ends where it began.
    glm::vec3 viewport = battleCamera->WorldToViewportPoint(slot->GetTransform().Position());
    // The UI point lies on the UI camera's plane at the depth `from` has.
    viewport.z = uiCamera->WorldToViewportPoint(fallback).z;
    return uiCamera->ViewportToWorldPoint(viewport);
}

void GenerationHeroInGame::ToBoard(glm::vec3 from, Action onComplete) {
    // Without a record nothing happens, and onComplete is not called either.
    if (!heroData) return;
    const int p = CalculateEmptyHolder();
    if (p < 0) {
        // The board is full (the hero detail dialog's presentation does not check): the light goes to
        // the ascension button and the hero only joins the collection.
        TonBarrack(from, std::move(onComplete));
        return;
    }
    if (!heroStore->UpdateFightHero(p, heroData->Id)) {
        LOG_ERROR("GenerationHeroInGame: hero record ", heroData->Id, " could not join the line-up on ", p);
        TonBarrack(from, std::move(onComplete));
        return;
    }
    // Must come before PlayAnimation, which calls Land at once when there is no effect. Reserving
    // afterwards would leave the position held after Land had released it.
    BoardReservation::Reserve(p);
    const glm::vec3 to = BoardPointInUi(p, from);
    std::shared_ptr<HeroData> record = heroData;
    // The callback owns the record and the position and does not capture this object, so the
    // landing does not depend on it still existing.
    PlayAnimation(from, to, [p, record, onComplete = std::move(onComplete)] { Land(p, record, onComplete); });
}

void GenerationHeroInGame::Land(int position, std::shared_ptr<HeroData> record, const Action& onComplete) {
    // Released before any check, so the position comes free even when no unit is placed.
    BoardReservation::Release(position);
    BattleManager* manager = BattleManager::CachedInstance();
    const FightHeroInfo* entry = AccountRecord::Instance().GetHeroStore().GetFightHeroInfoByPosition(position);
    HeroPlaceholder* slot = manager != nullptr ? manager->Slot(BattleHeroCamp::Self, position) : nullptr;
    // The line-up may change during the flight, so the entry must still name this hero. Otherwise
    // no unit is placed, but the HUD reload, the callback and the merge guide still run.
    const bool stillThere = entry != nullptr && entry->Id == record->Id;
    if (slot != nullptr && manager->Status() == GameStatus::Ready && stillThere && slot->IsEmpty()) {
        slot->InitNewHero(position, record);
    }
    engine::Services::Get<IFormationHud>().ReloadBattleHeroSelection();
    if (onComplete) onComplete();
    engine::Services::Get<IBoardGuides>().MergeGuide();
}

void GenerationHeroInGame::TonBarrack(glm::vec3 from, Action onComplete) {
    // Without an ascension position the target is the start point, so the light jumps on the spot.
    const glm::vec3 to = engine::Services::Get<IFormationHud>().AscensionPosition().value_or(from);
    PlayAnimation(from, to, [onComplete = std::move(onComplete)] {
        // Fetched again on arrival instead of holding a reference to the HUD through the flight.
        IFormationHud& hud = engine::Services::Get<IFormationHud>();
        hud.ReloadBattleHeroSelection();
        if (onComplete) onComplete();
        if (engine::Services::Get<IBoardGuides>().IsGuideForChangingHero()) hud.GuideToChangeHero();
    });
}

BaseEffect* GenerationHeroInGame::GetCollectEffect() {
    BaseEffect* effect = GameEffectManager::Instance().ShowEffect(COLLECT_EFFECT, glm::vec3(0.f));
    if (effect != nullptr) effect->GetTransform().SetLocalScale(glm::vec3(4.f));
    return effect;
}

// Waits PAUSE_SECONDS, then makes one jump of JUMP_SECONDS. Without an effect, onComplete runs
// before this returns and the tween handed back is an empty one.
engine::Tween GenerationHeroInGame::PlayAnimation(glm::vec3 from, glm::vec3 to, Action onComplete) {
    BaseEffect* effect = GetCollectEffect();
    if (effect == nullptr) {
        LOG_ERROR("GenerationHeroInGame: the effect cache has no ", COLLECT_EFFECT, "; the hero arrives at once");
        if (onComplete) onComplete();
        return engine::Tween();
    }
    // The flight, not the effect's own timer, ends the effect.
    effect->isAutoRecycle = false;
    effect->GetTransform().SetPosition(from);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(PAUSE_SECONDS);
    sequence.Append(engine::TransformTweens::Jump(effect->GetTransform(), to, JUMP_POWER, 1, JUMP_SECONDS));
    // Held by handle because the effect may be destroyed in flight; the recycling is then skipped,
    // but onComplete still runs.
    const engine::Ref<BaseEffect> light(effect);
    sequence.OnComplete([light, onComplete = std::move(onComplete)] {
        if (BaseEffect* live = light.Get()) {
            live->isAutoRecycle = true;  // pooled: the next user gets the usual timer
            live->RecycleEffect();
        }
        if (onComplete) onComplete();
    });
    return sequence;
}
