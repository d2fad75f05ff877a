#pragma once
// [SECTION] Transaction
// Groups several writes so they land together or not at all (a killed process never leaves half of
// them). Scoped: rolled back when it ends without Commit. Nests (savepoints), so a caller may open one
// around code that opens its own.
//
//     Transaction tx(connection);
//     if (!connection.Insert(a) || !connection.Update(b)) return false;  // rolled back here
//     return tx.Commit();

class DbConnection;

class Transaction {
public:
    explicit Transaction(DbConnection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool Active() const { return active_; }  // false when Begin failed or after Commit/Rollback
    bool Commit();
    bool Rollback();

private:
    DbConnection& connection_;
    bool active_ = false;
};
