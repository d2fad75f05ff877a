/*
 * Scans the current campaign quests afresh for each dot update and gives the dialog a callback
 * that repeats the scan.
 */
#include "meta/quest/QuestEntry.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "meta/quest/QuestDialog.h"
#include "meta/quest/QuestManager.h"

void QuestEntry::Refresh() {
    const auto& quests = QuestManager::Instance().CurrentCampaignQuests();
    const bool any = std::any_of(quests.begin(), quests.end(), [](const QuestPtr& q) { return q->IsFinish(); });
    if (redDot) redDot->SetActive(any);
}

void QuestEntry::OnEntryClick() {
    const engine::Ref<QuestEntry> self(this);
    QuestDialog::ShowDialog([self] {
        // The callback may run after the entry is gone.
        if (self) self->Refresh();
    });
}
