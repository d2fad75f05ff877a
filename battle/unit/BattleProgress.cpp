/*
 * Answers each progress query with a fresh copy; a set override replaces all three counters, not
 * single fields.
 */
#include "battle/unit/BattleProgress.h"

#include "data/records/AccountRecord.h"

AccountProgress BattleProgress::Current() {
    if (Override()) return *Override();
    const AccountRecord& account = AccountRecord::Instance();
    return AccountProgress{account.CurrentLevel, account.CurrentChapter, account.CurrentLevelByChapter};
}
