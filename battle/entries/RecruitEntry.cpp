/*
 * Shows what a recruit draw costs now: the entry refreshes when enabled and on each RecruitHero
 * event until disabled, and pops in first if a free draw is waiting.
 */
#include "battle/entries/RecruitEntry.h"

#include "battle/scene/BoardSeams.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/events/AppEvent.h"
#include "foundation/timer/Timer.h"
#include "foundation/util/CorvaUtil.h"
#include "ui/lang/LocalizedText.h"

void RecruitEntry::OnEnable() {
    if (engine::Services::Get<IBattleRecruit>().HasFreeDraw()) PlayAnimation();
    Refresh();
    Reg::EventDispatcher.AddEventListener(AppEventType::RecruitHero, EventListener::Bind(this, &RecruitEntry::RecruitHero), 0);
}

void RecruitEntry::OnDisable() {
    // Bound from the same object and method as in OnEnable, to name the listener added there.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::RecruitHero, EventListener::Bind(this, &RecruitEntry::RecruitHero));
}

void RecruitEntry::PlayAnimation() {
    QuickEntry::PlayAnimation();
    const engine::Ref<RecruitEntry> self(this);
    // The base pop-in lasts 0.35 s, so the particles start about 0.25 s after it and the guide is
    // tried 0.2 s later.
    Timer::Schedule(0.6f, [self] {
        if (RecruitEntry* entry = self.Get()) {
            if (engine::ParticleSystem* particle = entry->openParticle.Get()) particle->Play();
        }
    }, this);
    Timer::Schedule(0.8f, [] { engine::Services::Get<IBoardGuides>().TryGuideRecruit(); }, this);
}

void RecruitEntry::RecruitHero(AppEvent& /*e*/) { Refresh(); }

void RecruitEntry::Refresh() {
    IBattleRecruit& recruit = engine::Services::Get<IBattleRecruit>();
    const bool free = recruit.HasFreeDraw();
    const bool big = recruit.SuperRecruitUnlocked();
    if (engine::SceneObject* cost = costObject.Get()) cost->SetActive(!big);
    if (engine::Text* title = titleText.Get()) title->GetSceneObject()->SetActive(big);
    // The cost object is hidden in this state, so its text and colour need no update.
    if (big) return;
    if (engine::Text* price = costNumText.Get()) {
        price->SetText(free ? LocalizedText::Text(FREE_KEY) : CorvaUtil::FormatString(recruit.CommonDrawPrice()));
        // The colour follows CanDrawCommon alone, also when the text is the free label.
        price->SetColor(recruit.CanDrawCommon() ? AFFORDABLE : SHORT);
    }
}
