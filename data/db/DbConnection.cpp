/*
 * Runs SQL against one keyed SQLCipher file through a cache of prepared statements, with nested
 * transactions built on savepoints. Open has to succeed first, since Prepare refuses a closed
 * handle. Execute and QueryRows both go through Prepare and BindAll before stepping, and leave the
 * cached statement reset and unbound for its next user. depth_ ties the transaction calls to
 * StepDone, which uses it to decide whether a statement must ask SaveWrites before it runs.
 * Failures are logged and kept in lastError_.
 */
#include "data/db/DbConnection.h"

#include "data/db/SaveWrites.h"
#include "engine/core/Log.h"

DbConnection::~DbConnection() { Close(); }

// An already open database is closed first. Every failure goes through the fail lambda, which ends
// with the handle closed and the reason in lastError_; *error is written only on failure.
bool DbConnection::Open(const std::string& path, const std::string& key, std::string* error) {
    Close();
    auto fail = [&](std::string text) {
        lastError_ = text;
        if (error) *error = text;
        LOG_ERROR(text);
        Close();
        return false;
    };
    if (key.empty()) return fail("the game database " + path + " needs a password; none was given");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails. Storing it before the check lets
    // Close free it.
    db_ = db;
    path_ = path;
    if (rc != SQLITE_OK) {
        return fail("the game database " + path + " cannot be opened: " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    }
    sqlite3_extended_result_codes(db_, 1);
    // The key has to be set before anything reads or writes the file.
    rc = sqlite3_key(db_, key.data(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) return fail("the game database " + path + " cannot be keyed: " + sqlite3_errmsg(db_));
    // Reading the schema is the first read of an encrypted page: a wrong key fails here, not later.
    rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // Extended codes carry the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11 (SQLITE_CORRUPT).
    if ((rc & 0xff) == SQLITE_NOTADB) {
        return fail("the game database " + path + " does not open with its password (wrong password or damaged file)");
    }
    if ((rc & 0xff) == SQLITE_CORRUPT) return fail("the game database " + path + " is damaged: " + sqlite3_errmsg(db_));
    if (rc != SQLITE_OK) return fail("the game database " + path + " cannot be read: " + sqlite3_errmsg(db_));
    auto mode = QueryScalar("PRAGMA journal_mode=WAL");
    if (!mode || sqlvalue_detail::AsText(*mode) != "wal") {
        return fail("the game database " + path + " cannot use the write-ahead journal: " + lastError_);
    }
    if (!Execute("PRAGMA synchronous=NORMAL")) return fail("the game database " + path + ": " + lastError_);
    lastError_.clear();
    return true;
}

void DbConnection::Close() {
    // Statements belong to the handle and are finalized before it; with some still alive,
    // sqlite3_close_v2 would only defer the close. path_ and lastError_ survive.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
}

void DbConnection::FailText(std::string text) {
    lastError_ = std::move(text);
    LOG_ERROR(lastError_);
}

// sqlite3_errmsg describes the latest call on the handle, so call this right after the failing
// one, before any other use of db_.
void DbConnection::Fail(const std::string& what, int code) {
    FailText(what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)));
}

sqlite3_stmt* DbConnection::Prepare(const std::string& sql) {
    if (!db_) {
        FailText("the database is not open");
        return nullptr;
    }
    // The exact SQL text is the cache key and entries stay until Close, so put changing values in
    // params rather than in the text.
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        Fail("cannot prepare \"" + sql + "\"", rc);
        sqlite3_finalize(statement);
        return nullptr;
    }
    statements_.emplace(sql, statement);
    return statement;
}

bool DbConnection::BindAll(sqlite3_stmt* statement, const std::vector<SqlValue>& params) {
    const int expected = sqlite3_bind_parameter_count(statement);
    // SQLite would read an unbound mark as NULL without complaint, so a wrong count is refused
    // before anything is bound.
    if (expected != static_cast<int>(params.size())) {
        FailText("the statement takes " + std::to_string(expected) + " values, " + std::to_string(params.size()) +
                 " were given");
        return false;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1: params[0] goes to index 1.
        const int index = static_cast<int>(i) + 1;
        const SqlValue& v = params[i];
        int rc = SQLITE_OK;
        // A value holding none of the three types is bound as NULL. SQLITE_TRANSIENT makes SQLite
        // copy texts, so params may go away after the call.
        if (const auto* n = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(statement, index, *n);
        else if (const auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(statement, index, *d);
        else if (const auto* s = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else rc = sqlite3_bind_null(statement, index);
        if (rc != SQLITE_OK) {
            Fail("cannot bind value " + std::to_string(index), rc);
            sqlite3_clear_bindings(statement);
            return false;
        }
    }
    return true;
}

bool DbConnection::StepDone(sqlite3_stmt* statement, const std::string& what) {
    // A statement that reaches the file at once: a change outside a transaction, or the release of the
    // outermost savepoint (the commit).
    const bool durable = releasingOutermost_ || (depth_ == 0 && !sqlite3_stmt_readonly(statement));
    // Asked before the first step, so a refusal leaves the file untouched and, for a commit, the
    // savepoint still open.
    if (durable && !SaveWrites::Allowed(path_)) {
        FailText(what + ": the write to " + path_ + " was refused");
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return false;
    }
    int rc;
    // Rows that a statement returns are dropped; stepping on to SQLITE_DONE makes it run to its
    // end.
    do {
        rc = sqlite3_step(statement);
    } while (rc == SQLITE_ROW);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) Fail(what, rc);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

SqlValue DbConnection::ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // A zero-length blob comes back as a null pointer, which std::string must not be
            // given. The bytes are copied because SQLite's buffer is valid only until the next
            // step or reset.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
        default: return std::monostate{};
    }
}

bool DbConnection::Execute(const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement || !BindAll(statement, params)) return false;
    return StepDone(statement, "\"" + sql + "\"");
}

// nullopt means the query failed; an empty list means it ran and found nothing.
std::optional<std::vector<std::vector<SqlValue>>> DbConnection::QueryRows(const std::string& sql,
                                                                          const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement || !BindAll(statement, params)) return std::nullopt;
    std::vector<std::vector<SqlValue>> rows;
    const int count = sqlite3_column_count(statement);
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            Fail("\"" + sql + "\"", rc);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            return std::nullopt;
        }
        std::vector<SqlValue> row;
        row.reserve(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) row.push_back(ColumnValue(statement, c));
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

std::optional<SqlValue> DbConnection::QueryScalar(const std::string& sql, const std::vector<SqlValue>& params) {
    auto rows = QueryRows(sql, params);
    if (!rows) return std::nullopt;
    // No row gives SQL NULL, which keeps it apart from the nullopt of a failed query.
    if (rows->empty() || rows->front().empty()) return SqlValue{};
    return rows->front().front();
}

int DbConnection::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

// Letter case counts here, unlike in HasColumn. A failed query also gives false.
bool DbConnection::TableExists(const std::string& table) {
    auto found = QueryScalar("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", {table});
    return found && sqlvalue_detail::AsInt64(*found) > 0;
}

std::vector<std::string> DbConnection::ColumnNames(const std::string& table) {
    std::vector<std::string> names;
    // PRAGMA takes no bound arguments, so only plain names reach it.
    if (!IsPlainSqlName(table)) {
        FailText("'" + table + "' is not a plain table name");
        return names;
    }
    auto rows = QueryRows("PRAGMA table_info(\"" + table + "\")");
    if (!rows) return names;
    for (const auto& row : *rows) {
        // table_info puts the column's number at index 0 and its name at index 1.
        if (row.size() > 1) names.push_back(sqlvalue_detail::AsText(row[1]));
    }
    return names;
}

bool DbConnection::HasColumn(const std::string& table, const std::string& column) {
    for (const std::string& name : ColumnNames(table)) {
        if (EqualsIgnoreCase(name, column)) return true;
    }
    return false;
}

// Savepoints are named by depth: the first Begin opens ih1, one nested in it ih2. depth_ rises
// only once the savepoint exists.
bool DbConnection::Begin() {
    if (!Execute("SAVEPOINT ih" + std::to_string(depth_ + 1))) return false;
    ++depth_;
    return true;
}

bool DbConnection::Commit() {
    if (depth_ == 0) {
        FailText("commit without a transaction");
        return false;
    }
    // SQLite reports RELEASE as read-only, so StepDone cannot recognise the commit by itself. At
    // depth 1 the flag makes it ask the watch; at depth 2, releasing ih2 only merges into ih1 and
    // is not asked.
    releasingOutermost_ = depth_ == 1;
    const bool released = Execute("RELEASE ih" + std::to_string(depth_));
    releasingOutermost_ = false;
    // depth_ stays as it was after a failed release, so the caller can still call Rollback.
    if (!released) return false;
    --depth_;
    return true;
}

bool DbConnection::Rollback() {
    if (depth_ == 0) {
        FailText("rollback without a transaction");
        return false;
    }
    const std::string name = "ih" + std::to_string(depth_);
    bool ok = Execute("ROLLBACK TO " + name);
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it is released too. Execute
    // stands left of && so that it runs even if the first statement failed.
    ok = Execute("RELEASE " + name) && ok;
    --depth_;
    return ok;
}

// AUTOINCREMENT is accepted only on a column declared exactly INTEGER PRIMARY KEY, so that word
// must not change.
const char* DbConnection::SqlType(ColumnType type) {
    switch (type) {
        case ColumnType::Integer: return "INTEGER";
        case ColumnType::Real: return "REAL";
        case ColumnType::Text: return "TEXT";
    }
    return "";
}
