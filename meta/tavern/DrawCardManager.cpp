/*
 * Keeps one live row per card pool in memory and writes each change straight to the database. The
 * manager's methods find the row through GetAnalytic and pass it to the DrawCardRecord functions,
 * which change it, write it and put the old values back on a refusal. Memory therefore does not
 * run ahead of the table, and a false result means nothing changed.
 */
#include "meta/tavern/DrawCardManager.h"

#include <algorithm>
#include <memory>

#include "data/DatabaseHelper.h"
#include "data/records/SaturatingInt.h"
#include "engine/core/ProcessState.h"
#include "foundation/ostrel/TimeUtil.h"

namespace {

// Writes the row; on a refusal the row is put back as it was before the change.
bool WriteOrRestore(DrawCardAnalytic& row, const DrawCardAnalytic& before) {
    if (DatabaseHelper::Instance().UpdateItem(row)) return true;
    row = before;
    return false;
}

std::unique_ptr<DrawCardManager>& Slot() {
    static std::unique_ptr<DrawCardManager> instance;
    // Being static, this registers the reset once, however often Slot is called. The reset
    // destroys the manager, so references to it or its rows must not be kept across one.
    static const bool registered = engine::ProcessState::Register("DrawCardManager", [] { instance.reset(); });
    (void)registered;
    return instance;
}

}  // namespace

namespace DrawCardRecord {

bool AddFreeCount(DrawCardAnalytic& row, int count) {
    const DrawCardAnalytic before = row;
    // Taking 5 from 2 chances gives 0, not -3.
    row.freeChance = std::max(0, SaturatingAdd(row.freeChance, count));
    return WriteOrRestore(row, before);
}

bool TryAutoFreeChance(DrawCardAnalytic& row, int timeStamp) {
    if (Ostrel::TimeUtil::IsSameDay(timeStamp, row.autoFreeChanceTime)) return false;
    const DrawCardAnalytic before = row;
    // Both fields in one write: a run killed in between can never grant the day twice.
    row.freeChance = std::max(0, SaturatingAdd(row.freeChance, 1));
    row.autoFreeChanceTime = timeStamp;
    return WriteOrRestore(row, before);
}

bool CommonDrawCard(DrawCardAnalytic& row) { return RecordDrawCardCount(row, 1); }

// One batch moves both counters in a single write: 0 batches and 7 draws become 1 and 17.
bool ConnectDrawCard(DrawCardAnalytic& row) {
    const DrawCardAnalytic before = row;
    row.connectDrawCardCount = SaturatingAdd(row.connectDrawCardCount, 1);
    row.totalDrawCardCount = SaturatingAdd(row.totalDrawCardCount, 10);
    return WriteOrRestore(row, before);
}

bool RecordDrawCardCount(DrawCardAnalytic& row, int count) {
    const DrawCardAnalytic before = row;
    row.totalDrawCardCount = SaturatingAdd(row.totalDrawCardCount, count);
    return WriteOrRestore(row, before);
}

}  // namespace DrawCardRecord

DrawCardManager& DrawCardManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<DrawCardManager>();
        slot->Init();
    }
    return *slot;
}

void DrawCardManager::Init() {
    drawCardAnalyticDict.clear();
    DatabaseHelper& helper = DatabaseHelper::Instance();
    // try_emplace keeps the first row listed for a pool and ignores further rows of the same type.
    for (DrawCardAnalytic& row : helper.List<DrawCardAnalytic>()) drawCardAnalyticDict.try_emplace(row.cardPoolType, row);
}

// The reference stays valid while other pools are added, since std::map does not move its entries;
// Init clears them and ends it.
DrawCardAnalytic& DrawCardManager::GetAnalytic(CardPoolType type) {
    auto [it, added] = drawCardAnalyticDict.try_emplace(type, DrawCardAnalytic(type));
    // A row whose insert was refused keeps Id 0 and is inserted again on the next use.
    if (added || it->second.Id == 0) DatabaseHelper::Instance().InsertItem(it->second);
    return it->second;
}

bool DrawCardManager::IsHasFreeChance(CardPoolType type) { return GetAnalytic(type).IsHasFreeChance(); }
bool DrawCardManager::AddFreeCount(CardPoolType type, int count) { return DrawCardRecord::AddFreeCount(GetAnalytic(type), count); }
// True means the write succeeded, not that enough chances were there; ask IsHasFreeChance first.
bool DrawCardManager::ReduceFreeCount(CardPoolType type, int count) {
    return DrawCardRecord::AddFreeCount(GetAnalytic(type), -count);
}
bool DrawCardManager::CommonDrawCard(CardPoolType type) { return DrawCardRecord::CommonDrawCard(GetAnalytic(type)); }
bool DrawCardManager::ConnectDrawCard(CardPoolType type) { return DrawCardRecord::ConnectDrawCard(GetAnalytic(type)); }
