#pragma once
// [SECTION] ChapterRewardRecord
// The last chapter whose finishing reward was paid (one row, table ChapterRewardRecord). A passed
// chapter's reward is owed until it is claimed: Reg::IsPassChapter lives in memory only, so a kill or
// the close button before the claim would lose it. The claim writes this row in its own transaction.
//
// A save that has no row yet (a new install, or one from before this record) takes every chapter
// before the current one as paid, except the one just passed in this run (Reg::IsPassChapter).

#include "data/records/SingleTableEntity.h"

class ChapterRewardRecord : public SingleTableEntity<ChapterRewardRecord> {
public:
    int LastPaidChapter = -1;  // -1: not yet set from the account

    // The chapter whose reward is owed (the one before the current chapter), or 0 when none is.
    static int OwedChapter();

    static const TableDescriptor<ChapterRewardRecord>& Describe();

protected:
    void OnInit() override;
};
