#pragma once
// [SECTION] DrawCardManager
// The keeper of the card pools' records (table DrawCardAnalytic): loads the rows once, hands out a
// pool's row and creates it on first use. The rows it holds are the live objects written back; the
// keeper joins the process reset, so the next use reads the table again.
//
// The row operations live here as free functions over the row, so the data layer's row stays a plain
// record. Each writes the row at once; inside a caller's transaction the write lands with the rest.

#include <map>

#include "data/records/DrawCardAnalytic.h"

namespace DrawCardRecord {
// freeChance = max(0, freeChance + count), written.
bool AddFreeCount(DrawCardAnalytic& row, int count);
// The daily grant: false when timeStamp falls on the UTC day of autoFreeChanceTime (or either is
// negative); otherwise one more free chance and the grant time, in one write. False also when that
// write was refused (then the row is as it was).
bool TryAutoFreeChance(DrawCardAnalytic& row, int timeStamp);
bool CommonDrawCard(DrawCardAnalytic& row);        // totalDrawCardCount + 1, written
bool ConnectDrawCard(DrawCardAnalytic& row);       // connectDrawCardCount + 1, totalDrawCardCount + 10, written
bool RecordDrawCardCount(DrawCardAnalytic& row, int count);  // totalDrawCardCount + count, written
}  // namespace DrawCardRecord

class DrawCardManager {
public:
    static DrawCardManager& Instance();  // created (and Init run) on first use

    void Init();
    // The pool's row, inserted with every counter 0 when missing.
    DrawCardAnalytic& GetAnalytic(CardPoolType type);
    bool IsHasFreeChance(CardPoolType type);
    bool AddFreeCount(CardPoolType type, int count);
    bool ReduceFreeCount(CardPoolType type, int count);
    bool CommonDrawCard(CardPoolType type);
    bool ConnectDrawCard(CardPoolType type);

    std::map<CardPoolType, DrawCardAnalytic> drawCardAnalyticDict;
};
