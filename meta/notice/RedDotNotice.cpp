#include "meta/notice/RedDotNotice.h"

#include <vector>

#include "battle/unit/AscensionRules.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/SceneObject.h"
#include "foundation/Reg.h"
#include "meta/tavern/TavernCardPool.h"

namespace {
EventListener ListenerOf(RedDotNotice* notice) {
    return EventListener::Bind(notice, static_cast<void (RedDotNotice::*)(AppEvent&)>(&RedDotNotice::Refresh));
}
}  // namespace

void RedDotNotice::Start() {
    Refresh();
    Reg::EventDispatcher.AddEventListener(eventType, ListenerOf(this), 0);
    listening_ = true;
}

void RedDotNotice::OnDestroy() {
    if (listening_) Reg::EventDispatcher.RemoveEventListener(eventType, ListenerOf(this));
    listening_ = false;
}

void RedDotNotice::Refresh(AppEvent& evt) {
    (void)evt;
    Refresh();
}

void RedDotNotice::Refresh() {
    switch (type) {
        case NoticeType::Recruit:
            if (redDot) redDot->SetActive(HasFreeRecruit());
            break;
        case NoticeType::Ascend:
            if (redDot) redDot->SetActive(IsContainsAscendable());
            break;
        case NoticeType::None: break;
    }
}

bool RedDotNotice::HasFreeRecruit() {
    for (const auto& pool : TavernCardPool::cardPoolsConfig()) {
        if (pool && pool->HasFreeChance()) return true;
    }
    return false;
}

bool RedDotNotice::IsContainsAscendable() {
    const HeroStore& store = AccountRecord::Instance().GetHeroStore();
    if (store.collectedHeroes.empty()) return false;
    std::vector<HeroData*> heroes;
    heroes.reserve(store.collectedHeroes.size());
    for (const auto& hero : store.collectedHeroes) heroes.push_back(hero.get());
    return !AscensionRules::GetAscendableHeroes(heroes).empty();
}
