#pragma once
// [SECTION] DbConnection
// One open, keyed SQLCipher database and the object mapper over it. Rows are plain C++ objects whose
// table is described by `static const TableDescriptor<T>& Describe()` (see TableDescriptor.h):
//
//     DbConnection& db = ...;
//     db.CreateTable<Hero>();                       // create when missing, then add missing columns
//     Hero h; h.Name = "Ash"; db.Insert(h);         // h.Id now holds the key the database assigned
//     h.Hp = 10; db.Update(h);
//     std::vector<Hero> strong = db.List<Hero>(Col("Atk") >= 50);
//     std::vector<Skill> s = db.Table<Skill>().Where(Col("HeroId") == 3).OrderByDescending("Lv").List();
//
// SQL text holds only names from table descriptions and fixed keywords; every value is bound. Errors
// never throw: a failing operation logs the database's message (with the table name), keeps it in
// LastError() and returns false / nullopt / an empty list. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <sqlcipher/sqlite3.h>

#include "data/db/Condition.h"
#include "data/db/SqlValue.h"
#include "data/db/TableDescriptor.h"

template <class T> class Query;

class DbConnection {
public:
    DbConnection() = default;
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // [SECTION] opening
    // Opens the file (created when missing) keyed with key, and checks the key at once by reading the
    // schema: a wrong key fails here with an error naming the file. Then turns on the write-ahead journal
    // with synchronous NORMAL (a killed process loses no committed change). The key is never logged.
    bool Open(const std::string& path, const std::string& key, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& LastError() const { return lastError_; }
    sqlite3* Handle() const { return db_; }

    // [SECTION] plain SQL (values bound to the '?' marks in order)
    bool Execute(const std::string& sql, const std::vector<SqlValue>& params = {});
    std::optional<std::vector<std::vector<SqlValue>>> QueryRows(const std::string& sql,
                                                                 const std::vector<SqlValue>& params = {});
    std::optional<SqlValue> QueryScalar(const std::string& sql, const std::vector<SqlValue>& params = {});
    int Changes() const;  // rows changed by the last write

    bool TableExists(const std::string& table);
    std::vector<std::string> ColumnNames(const std::string& table);  // empty when there is no such table
    bool HasColumn(const std::string& table, const std::string& column);  // letter case ignored

    // [SECTION] mapper
    template <class T> bool CreateTable();
    template <class T> bool DropTable();
    template <class T> bool Insert(T& row);        // an auto-increment key is assigned and written into row
    template <class T> bool Update(const T& row);  // rewrites every column of the row with row's key
    template <class T> bool Delete(const T& row);  // deletes the row with row's key
    template <class T> std::vector<T> List();      // every row in key order
    template <class T> std::vector<T> List(const Condition& where);
    template <class T> Query<T> Table();

    // [SECTION] transactions (nestable; see Transaction.h for the scoped form)
    bool Begin();
    bool Commit();
    bool Rollback();
    int TransactionDepth() const { return depth_; }

    // [SECTION] used by Query and the mapper
    // A cached prepared statement, reset and without bindings; nullptr (LastError set) when it does not
    // compile.
    sqlite3_stmt* Prepare(const std::string& sql);
    bool BindAll(sqlite3_stmt* statement, const std::vector<SqlValue>& params);
    // Steps a write statement to its end, then resets it. False (LastError set) on failure.
    bool StepDone(sqlite3_stmt* statement, const std::string& what);
    void Fail(const std::string& what, int code);
    void FailText(std::string text);
    static SqlValue ColumnValue(sqlite3_stmt* statement, int column);

    template <class T> bool Usable(const char* operation);
    template <class T> std::optional<std::vector<T>> Select(const std::string& sql, const std::vector<SqlValue>& params);

private:
    static const char* SqlType(ColumnType type);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::string lastError_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    int depth_ = 0;
    bool releasingOutermost_ = false;  // Commit of the outermost transaction is running
};

// [SECTION] Query
// A select on one table with a condition, an order and a limit. Rows come in key order unless ordered
// otherwise; the key is the last tie-breaker.
template <class T>
class Query {
public:
    explicit Query(DbConnection& connection) : connection_(connection) {}

    Query& Where(Condition condition) {
        where_ = where_ ? std::optional<Condition>(std::move(*where_) && std::move(condition)) : std::move(condition);
        return *this;
    }
    Query& OrderBy(std::string column) { order_.push_back({std::move(column), false}); return *this; }
    Query& OrderByDescending(std::string column) { order_.push_back({std::move(column), true}); return *this; }
    Query& Limit(int count) { limit_ = count; return *this; }

    // nullopt when the query failed (logged); otherwise the rows.
    std::optional<std::vector<T>> Fetch();
    std::vector<T> List() { return Fetch().value_or(std::vector<T>{}); }
    std::optional<T> First() {
        limit_ = 1;
        auto rows = Fetch();
        if (!rows || rows->empty()) return std::nullopt;
        return std::move(rows->front());
    }

private:
    struct Order {
        std::string column;
        bool descending;
    };
    DbConnection& connection_;
    std::optional<Condition> where_;
    std::vector<Order> order_;
    int limit_ = -1;
};

// [SECTION] template definitions

template <class T>
bool DbConnection::Usable(const char* operation) {
    const TableDescriptor<T>& table = T::Describe();
    if (!db_) {
        FailText(std::string(operation) + " " + table.Name() + ": the database is not open");
        return false;
    }
    if (!table.Invalid().empty()) {
        FailText(std::string(operation) + " " + table.Name() + ": " + table.Invalid());
        return false;
    }
    return true;
}

template <class T>
bool DbConnection::CreateTable() {
    if (!Usable<T>("create table")) return false;
    const TableDescriptor<T>& table = T::Describe();
    std::string sql = "CREATE TABLE IF NOT EXISTS \"" + table.Name() + "\"(";
    bool first = true;
    for (const ColumnDef<T>& column : table.Columns()) {
        sql += (first ? "\"" : ",\"") + column.name + "\" " + SqlType(column.type);
        if (column.key) sql += column.autoIncrement ? " PRIMARY KEY AUTOINCREMENT" : " PRIMARY KEY NOT NULL";
        first = false;
    }
    sql += ")";
    if (!Execute(sql)) return false;
    const std::vector<std::string> existing = ColumnNames(table.Name());
    for (const ColumnDef<T>& column : table.Columns()) {
        bool present = false;
        for (const std::string& name : existing) present = present || EqualsIgnoreCase(name, column.name);
        if (present) continue;
        // Added without a default: rows written before hold NULL, read back as the member type's default.
        if (!Execute("ALTER TABLE \"" + table.Name() + "\" ADD COLUMN \"" + column.name + "\" " + SqlType(column.type))) {
            return false;
        }
    }
    return true;
}

template <class T>
bool DbConnection::DropTable() {
    if (!Usable<T>("drop table")) return false;
    return Execute("DROP TABLE IF EXISTS \"" + T::Describe().Name() + "\"");
}

template <class T>
bool DbConnection::Insert(T& row) {
    if (!Usable<T>("insert into")) return false;
    const TableDescriptor<T>& table = T::Describe();
    sqlite3_stmt* statement = Prepare(table.InsertSql());
    if (!statement) return false;
    int index = 1;
    for (const ColumnDef<T>& column : table.Columns()) {
        if (!column.autoIncrement) column.access->Bind(row, statement, index++);
    }
    if (!StepDone(statement, "insert into " + table.Name())) return false;
    if (const ColumnDef<T>* key = table.KeyColumn(); key && key->autoIncrement) {
        key->access->SetKey(row, sqlite3_last_insert_rowid(db_));
    }
    return true;
}

template <class T>
bool DbConnection::Update(const T& row) {
    if (!Usable<T>("update")) return false;
    const TableDescriptor<T>& table = T::Describe();
    const ColumnDef<T>* key = table.KeyColumn();
    if (!key || table.UpdateSql().empty()) {
        FailText("update " + table.Name() + ": the table has no key or no other column");
        return false;
    }
    sqlite3_stmt* statement = Prepare(table.UpdateSql());
    if (!statement) return false;
    int index = 1;
    for (const ColumnDef<T>& column : table.Columns()) {
        if (!column.key) column.access->Bind(row, statement, index++);
    }
    key->access->Bind(row, statement, index);
    return StepDone(statement, "update " + table.Name());
}

template <class T>
bool DbConnection::Delete(const T& row) {
    if (!Usable<T>("delete from")) return false;
    const TableDescriptor<T>& table = T::Describe();
    const ColumnDef<T>* key = table.KeyColumn();
    if (!key) {
        FailText("delete from " + table.Name() + ": the table has no key");
        return false;
    }
    sqlite3_stmt* statement = Prepare(table.DeleteSql());
    if (!statement) return false;
    key->access->Bind(row, statement, 1);
    return StepDone(statement, "delete from " + table.Name());
}

template <class T>
std::optional<std::vector<T>> DbConnection::Select(const std::string& sql, const std::vector<SqlValue>& params) {
    const TableDescriptor<T>& table = T::Describe();
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement) return std::nullopt;
    if (!BindAll(statement, params)) return std::nullopt;
    std::vector<T> rows;
    const auto& columns = table.Columns();
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            Fail("select from " + table.Name(), rc);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            return std::nullopt;
        }
        T row{};
        for (std::size_t i = 0; i < columns.size(); ++i) columns[i].access->Read(row, statement, static_cast<int>(i));
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

template <class T>
std::vector<T> DbConnection::List() {
    return Table<T>().List();
}

template <class T>
std::vector<T> DbConnection::List(const Condition& where) {
    return Table<T>().Where(where).List();
}

template <class T>
Query<T> DbConnection::Table() {
    return Query<T>(*this);
}

template <class T>
std::optional<std::vector<T>> Query<T>::Fetch() {
    if (!connection_.template Usable<T>("select from")) return std::nullopt;
    const TableDescriptor<T>& table = T::Describe();
    auto resolve = [&table](const std::string& name) -> const std::string* {
        const ColumnDef<T>* column = table.Find(name);
        return column ? &column->name : nullptr;
    };
    std::string sql = table.SelectSql();
    std::vector<SqlValue> params;
    if (where_) {
        std::string error, clause;
        if (!where_->Render(resolve, clause, params, error)) {
            connection_.FailText("select from " + table.Name() + ": " + error);
            return std::nullopt;
        }
        sql += " WHERE " + clause;
    }
    std::string order;
    for (const Order& o : order_) {
        const std::string* name = resolve(o.column);
        if (!name) {
            connection_.FailText("select from " + table.Name() + ": no column named '" + o.column + "' to order by");
            return std::nullopt;
        }
        order += (order.empty() ? "" : ",") + ("\"" + *name + "\"") + (o.descending ? " DESC" : " ASC");
    }
    const ColumnDef<T>* key = table.KeyColumn();
    order += (order.empty() ? "" : ",") + (key ? "\"" + key->name + "\"" : std::string("rowid")) + " ASC";
    sql += " ORDER BY " + order;
    if (limit_ >= 0) sql += " LIMIT " + std::to_string(limit_);
    return connection_.template Select<T>(sql, params);
}
