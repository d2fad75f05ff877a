#pragma once
// [SECTION] Quest
// The stored step of one campaign quest chain that is under way. Target, the rewards and whether it is
// finished come from the step's configuration when the quest is loaded; they are not stored.

#include <vector>

#include "data/db/TableDescriptor.h"
#include "data/records/RewardContext.h"
#include "data/tables/QuestEnums.h"
#include "data/tables/TableEntity.h"

struct Quest : TableEntity {
    int Id = 0;
    ::QuestSeries QuestSeries{};
    ::QuestType QuestType{};
    int QuestId = 0;  // the step of the chain
    int Progress = 0;
    // Not stored:
    int Target = 0;  // -1 once the chain's last step has been paid
    std::vector<RewardContext> RewardContexts;

    bool IsFinish() const { return Progress >= Target; }

    static const TableDescriptor<Quest>& Describe() {
        static const TableDescriptor<Quest> table = TableDescriptor<Quest>("Quest")
                                                        .Key("Id", &Quest::Id, KeyKind::AutoIncrement)
                                                        .Column("QuestSeries", &Quest::QuestSeries)
                                                        .Column("QuestType", &Quest::QuestType)
                                                        .Column("QuestId", &Quest::QuestId)
                                                        .Column("Progress", &Quest::Progress);
        return table;
    }
};
