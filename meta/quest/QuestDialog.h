#pragma once
// [SECTION] QuestDialog
// "Dialogs/QuestDialog": the current step of every campaign chain, one QuestCell each, sorted by how
// far along it is (Progress / Target, highest first; a target of 0 or less counts as done). Cells are
// kept and reused by index; cells beyond the quests are hidden. After every refresh the context's
// onRefreshEntry runs, so the home page's red dot follows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Transform;
}
class QuestCell;

class QuestDialogContext : public DialogContext {
public:
    std::function<void()> onRefreshEntry;
};

class QuestDialog : public Dialog<QuestDialogContext> {
public:
    static constexpr const char* NAME = "QuestDialog";

    std::string questCellPrefab;  // template path of one QuestCell
    engine::Ref<engine::Transform> questContainer;
    std::vector<engine::Ref<QuestCell>> questItems;

    static QuestDialog* ShowDialog(std::function<void()> onRefreshEntry);

    using Dialog<>::Show;
    void Show() override;
    void RefreshQuests();
};
