#pragma once
// [SECTION] ClaimTransaction
// One player claim (a quest step, a chapter reward) as one commit: the grant and the claim's own row
// land together or not at all. AccountRecord::DistributeRewards opens a nested transaction of its own
// and puts its memory back when it is refused; this also puts back what it granted when a later write
// of the claim, or the final commit, is refused, so memory never shows a payout the file lacks.
//
//     ClaimTransaction claim;
//     if (!claim.Grant(rewards) || !helper.UpdateItem(row)) return false;  // rolled back, memory put back
//     return claim.Commit();

#include <cstddef>
#include <memory>
#include <vector>

#include "data/records/RewardContext.h"

class Transaction;

class ClaimTransaction {
public:
    ClaimTransaction();  // opens the transaction on the game database (Active() false when it cannot)
    ~ClaimTransaction();  // not committed: rolled back and the account's memory put back
    ClaimTransaction(const ClaimTransaction&) = delete;
    ClaimTransaction& operator=(const ClaimTransaction&) = delete;

    bool Active() const;
    bool Grant(const std::vector<RewardContext>& rewards);  // AccountRecord::DistributeRewards
    bool Commit();                                            // false: rolled back, memory put back

private:
    void PutBack();

    std::unique_ptr<Transaction> tx_;
    bool committed_ = false;
    int coins_ = 0, gems_ = 0, accountExp_ = 0, heroExp_ = 0;
    std::size_t heroCount_ = 0;
    int acquired_ = 0, elite_ = 0, accumulated_ = 0;
};
