/*
 * Keeps the last paid chapter in a table row and works out from it whether a reward is owed.
 */
#include "meta/chapter/ChapterRewardRecord.h"

#include <algorithm>

#include "data/records/AccountRecord.h"
#include "foundation/Reg.h"

const TableDescriptor<ChapterRewardRecord>& ChapterRewardRecord::Describe() {
    static const TableDescriptor<ChapterRewardRecord> table = TableDescriptor<ChapterRewardRecord>("ChapterRewardRecord")
                                                                  .Key("Id", &ChapterRewardRecord::Id, KeyKind::Assigned)
                                                                  .Column("LastPaidChapter", &ChapterRewardRecord::LastPaidChapter);
    return table;
}

void ChapterRewardRecord::OnInit() {
    // A value of 0 or more is already set and stays as it is.
    if (LastPaidChapter >= 0) return;
    const int passed = AccountRecord::Instance().CurrentChapter - 1;
    // With CurrentChapter 5, a pass in this run gives 3, leaving chapter 4 owed; otherwise 4. The
    // floor of 0 keeps chapter 1 from storing -1, the unset mark.
    LastPaidChapter = std::max(0, Reg::IsPassChapter ? passed - 1 : passed);
    Update();
}

int ChapterRewardRecord::OwedChapter() {
    const int passed = AccountRecord::Instance().CurrentChapter - 1;
    return passed > Instance().LastPaidChapter ? passed : 0;
}
