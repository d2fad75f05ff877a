/*
 * Fills a set of cells, one per current quest. RefreshQuests does the work, on opening and again
 * after a paid claim through the callback it hands to each cell: it sorts the quests, binds the
 * k-th quest to the k-th cell, makes cells that are lacking and hides the surplus. Since cells
 * belong to slots and not to quests, a quest can move to another cell between refreshes.
 */
#include "meta/quest/QuestDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "meta/quest/QuestCell.h"
#include "meta/quest/QuestManager.h"
#include "meta/quest/QuestText.h"
#include "ui/dialog/DialogUtil.h"

QuestDialog* QuestDialog::ShowDialog(std::function<void()> onRefreshEntry) {
    auto context = std::make_shared<QuestDialogContext>();
    context->onRefreshEntry = std::move(onRefreshEntry);
    return static_cast<QuestDialog*>(DialogUtil::ShowDialogWithContext<QuestDialogContext>(NAME, std::move(context), false));
}

void QuestDialog::Show() {
    Dialog<>::Show();
    RefreshQuests();
}

void QuestDialog::RefreshQuests() {
    std::vector<QuestPtr>& quests = QuestManager::Instance().CurrentCampaignQuests();
    // Highest ratio first; ties keep their order, so equal quests do not swap places on a refresh.
    std::stable_sort(quests.begin(), quests.end(),
                     [](const QuestPtr& a, const QuestPtr& b) { return QuestText::Ratio(*a) > QuestText::Ratio(*b); });
    const engine::Ref<QuestDialog> self(this);
    for (std::size_t k = 0; k < quests.size(); ++k) {
        if (k >= questItems.size() || !questItems[k]) {
            engine::SceneObject* made =
                questContainer ? engine::SceneObject::Instantiate(questCellPrefab, questContainer->GetSceneObject()) : nullptr;
            if (made) made->SetName("QuestCell" + std::to_string(k + 1));  // by slot, top first: a play script's target
            engine::Ref<QuestCell> cell(made ? made->GetComponent<QuestCell>() : nullptr);
            if (cell) {
                cell->Setup([self] {
                    if (self) self->RefreshQuests();
                });
            }
            if (k >= questItems.size()) questItems.push_back(cell);
            else questItems[k] = cell;
        }
        if (questItems[k]) questItems[k]->Refresh(quests[k]);
    }
    // With 4 cells and 3 quests, the cell at index 3 gets null and hides.
    for (std::size_t k = quests.size(); k < questItems.size(); ++k) {
        if (questItems[k]) questItems[k]->Refresh(nullptr);
    }
    if (dialogContext && dialogContext->onRefreshEntry) dialogContext->onRefreshEntry();
}
