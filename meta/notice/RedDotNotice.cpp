/*
 * Keeps a button's red dot in step with a condition: Start looks once and subscribes to one event
 * type, each such event brings another look, and OnDestroy unsubscribes.
 */
#include "meta/notice/RedDotNotice.h"

#include <vector>

#include "battle/selection/AscensionEntryButton.h"
#include "engine/core/SceneObject.h"
#include "foundation/Reg.h"
#include "meta/tavern/TavernCardPool.h"
#include "ui/UiBuilder.h"

namespace {
// The cast picks the Refresh overload that takes an event. Adding and removing both use this
// function, so that the two listeners are bound alike.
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
    // A notice destroyed before its Start has nothing to remove. eventType must still hold the
    // value used in Start.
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
        // Null pools are skipped, and the first free draw settles the answer.
        if (pool && pool->HasFreeChance()) return true;
    }
    return false;
}

bool RedDotNotice::IsContainsAscendable() { return AscensionEntryButton::IsContainsAscendable(); }

RedDotNotice* RedDotNotice::AddTo(engine::SceneObject& button, NoticeType type, AppEventType eventType) {
    UiBuilder node(button);
    engine::Ref<engine::SceneObject> dot;
    node.Child("redDot").TopRight(10, 10).Size(56, 56).Image("Sprites/UI/red_dot").Active(false).Out(dot);
    auto* notice = button.AddComponent<RedDotNotice>();
    // Start reads these fields, so they must be set before it runs.
    notice->type = type;
    notice->eventType = eventType;
    notice->redDot = dot;
    return notice;
}
