/*
 * Pairs a successful Begin with one commit or rollback; active_ tells whether that end is still
 * owed.
 */
#include "data/db/Transaction.h"

#include "data/db/DbConnection.h"

Transaction::Transaction(DbConnection& connection) : connection_(connection) { active_ = connection_.Begin(); }

Transaction::~Transaction() {
    if (active_) connection_.Rollback();
}

bool Transaction::Commit() {
    if (!active_) return false;
    active_ = false;
    if (connection_.Commit()) return true;
    // active_ is already false, so the destructor would skip this.
    connection_.Rollback();
    return false;
}

bool Transaction::Rollback() {
    if (!active_) return false;
    active_ = false;
    return connection_.Rollback();
}
