#pragma once
// [SECTION] TableDescriptor
// What the object mapper knows of a row class, written by hand in place of reflection: the table name
// and, in order, each column's name, member, SQL type and key marks. A row class describes itself with
// a static function the mapper finds by name:
//
//     struct Hero {
//         int Id = 0; std::string Name; HeroQuality Quality{}; float Hp = 0;
//         static const TableDescriptor<Hero>& Describe() {
//             static const TableDescriptor<Hero> table = TableDescriptor<Hero>("Hero")
//                 .Key("Id", &Hero::Id, KeyKind::AutoIncrement)
//                 .Column("Name", &Hero::Name).Column("Quality", &Hero::Quality).Column("Hp", &Hero::Hp);
//             return table;
//         }
//     };
//     struct Soldier : Hero {                      // a derived row: the base columns first, then its own
//         int SoliderId = 0;
//         static const TableDescriptor<Soldier>& Describe() {
//             static const TableDescriptor<Soldier> table = TableDescriptor<Soldier>("Soldier")
//                 .Inherit(Hero::Describe()).Column("SoliderId", &Soldier::SoliderId);
//             return table;
//         }
//     };
//
// Members may be int, int64_t, short, bool, float, double, std::string or an enum (stored as its
// number). Table and column names must be plain identifiers: they are the only names that reach SQL
// text; every value is bound. A member holding another row (std::optional<Sub>, std::shared_ptr<Sub>
// or std::unique_ptr<Sub>) is declared with Nested: it is no column, only the target of a joined select.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <sqlcipher/sqlite3.h>

#include "data/db/SqlValue.h"

enum class ColumnType { Integer, Real, Text };
enum class KeyKind { AutoIncrement, Assigned };

// Letters, digits and '_', not starting with a digit.
bool IsPlainSqlName(const std::string& name);

template <class T>
class ColumnAccess {
public:
    virtual ~ColumnAccess() = default;
    virtual void Bind(const T& row, sqlite3_stmt* statement, int index) const = 0;  // index from 1
    virtual void Read(T& row, sqlite3_stmt* statement, int column) const = 0;       // column from 0
    virtual void Set(T& row, const SqlValue& value) const = 0;
    virtual SqlValue Get(const T& row) const = 0;
    virtual int64_t GetKey(const T& row) const { return sqlvalue_detail::AsInt64(Get(row)); }
    virtual void SetKey(T& row, int64_t key) const { Set(row, SqlValue(key)); }
};

namespace table_detail {

template <class M>
constexpr ColumnType SqlTypeOf() {
    if constexpr (std::is_same_v<M, std::string>) return ColumnType::Text;
    else if constexpr (std::is_floating_point_v<M>) return ColumnType::Real;
    else {
        static_assert(std::is_integral_v<M> || std::is_enum_v<M>, "column member type has no SQL form");
        return ColumnType::Integer;
    }
}

template <class T, class M>
class MemberColumn final : public ColumnAccess<T> {
public:
    explicit MemberColumn(M T::*member) : member_(member) {}
    void Bind(const T& row, sqlite3_stmt* statement, int index) const override {
        const M& value = row.*member_;
        if constexpr (std::is_same_v<M, std::string>) {
            sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        } else if constexpr (std::is_floating_point_v<M>) {
            sqlite3_bind_double(statement, index, static_cast<double>(value));
        } else if constexpr (std::is_enum_v<M>) {
            sqlite3_bind_int64(statement, index, static_cast<int64_t>(static_cast<std::underlying_type_t<M>>(value)));
        } else {
            sqlite3_bind_int64(statement, index, static_cast<int64_t>(value));
        }
    }
    void Read(T& row, sqlite3_stmt* statement, int column) const override {
        M& value = row.*member_;
        if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
            value = M{};  // a column added after the row was written holds no value
        } else if constexpr (std::is_same_v<M, std::string>) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        } else if constexpr (std::is_floating_point_v<M>) {
            value = static_cast<M>(sqlite3_column_double(statement, column));
        } else if constexpr (std::is_same_v<M, bool>) {
            value = sqlite3_column_int64(statement, column) != 0;
        } else if constexpr (std::is_enum_v<M>) {
            value = static_cast<M>(static_cast<std::underlying_type_t<M>>(sqlite3_column_int64(statement, column)));
        } else {
            value = static_cast<M>(sqlite3_column_int64(statement, column));
        }
    }
    void Set(T& row, const SqlValue& value) const override { row.*member_ = FromSqlValue<M>(value); }
    SqlValue Get(const T& row) const override { return ToSqlValue(row.*member_); }

private:
    M T::*member_;
};

// A column of a base row class seen through a derived one.
template <class T, class Base>
class BaseColumn final : public ColumnAccess<T> {
public:
    explicit BaseColumn(std::shared_ptr<const ColumnAccess<Base>> base) : base_(std::move(base)) {}
    void Bind(const T& row, sqlite3_stmt* s, int i) const override { base_->Bind(static_cast<const Base&>(row), s, i); }
    void Read(T& row, sqlite3_stmt* s, int c) const override { base_->Read(static_cast<Base&>(row), s, c); }
    void Set(T& row, const SqlValue& v) const override { base_->Set(static_cast<Base&>(row), v); }
    SqlValue Get(const T& row) const override { return base_->Get(static_cast<const Base&>(row)); }

private:
    std::shared_ptr<const ColumnAccess<Base>> base_;
};

template <class H> struct NestedHolder;
template <class S> struct NestedHolder<std::optional<S>> {
    using Sub = S;
    static void Store(std::optional<S>& holder, S&& value) { holder = std::move(value); }
};
template <class S> struct NestedHolder<std::shared_ptr<S>> {
    using Sub = S;
    static void Store(std::shared_ptr<S>& holder, S&& value) { holder = std::make_shared<S>(std::move(value)); }
};
template <class S> struct NestedHolder<std::unique_ptr<S>> {
    using Sub = S;
    static void Store(std::unique_ptr<S>& holder, S&& value) { holder = std::make_unique<S>(std::move(value)); }
};

}  // namespace table_detail

template <class T>
struct ColumnDef {
    std::string name;
    ColumnType type;
    bool key = false;
    bool autoIncrement = false;
    std::shared_ptr<const ColumnAccess<T>> access;
};

// A nested row member: fills itself from `count` result columns starting at `start`.
template <class T>
class NestedAccess {
public:
    virtual ~NestedAccess() = default;
    // Returns the number of columns used (the nested row's column count).
    virtual std::size_t Parse(T& row, const std::vector<SqlValue>& values, std::size_t start) const = 0;
    virtual std::string Selection(const std::string& alias) const = 0;
};

template <class T>
class TableDescriptor {
public:
    explicit TableDescriptor(std::string tableName) : name_(std::move(tableName)) {
        if (!IsPlainSqlName(name_)) invalid_ = "table name '" + name_ + "' is not a plain identifier";
    }

    // The key column (integer). AutoIncrement: the database assigns it on insert and the mapper writes it
    // back into the row; Assigned: it is written from the row.
    template <class M, class C>
    TableDescriptor& Key(std::string name, M C::*member, KeyKind kind) {
        static_assert(std::is_base_of_v<C, T> && std::is_integral_v<M>, "the key is an integer member of the row");
        M T::*own = member;
        Add(std::move(name), table_detail::SqlTypeOf<M>(), true, kind == KeyKind::AutoIncrement,
            std::make_shared<table_detail::MemberColumn<T, M>>(own));
        return *this;
    }

    template <class M, class C>
    TableDescriptor& Column(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to the row or its base");
        M T::*own = member;
        Add(std::move(name), table_detail::SqlTypeOf<M>(), false, false,
            std::make_shared<table_detail::MemberColumn<T, M>>(own));
        return *this;
    }

    // Every column of a base row's table, in its order (its key included).
    template <class Base>
    TableDescriptor& Inherit(const TableDescriptor<Base>& base) {
        static_assert(std::is_base_of_v<Base, T>, "Inherit takes the table of a base class");
        if (!base.Invalid().empty() && invalid_.empty()) invalid_ = base.Invalid();
        for (const ColumnDef<Base>& column : base.Columns()) {
            Add(column.name, column.type, column.key, column.autoIncrement,
                std::make_shared<table_detail::BaseColumn<T, Base>>(column.access));
        }
        return *this;
    }

    // A member holding a nested row for joined selects; the nested row's table is Sub::Describe().
    template <class H, class C>
    TableDescriptor& Nested(H C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to the row or its base");
        H T::*own = member;
        nested_.push_back(std::make_shared<NestedMember<H>>(own));
        return *this;
    }

    const std::string& Name() const { return name_; }
    const std::vector<ColumnDef<T>>& Columns() const { return columns_; }
    const std::vector<std::shared_ptr<const NestedAccess<T>>>& NestedRows() const { return nested_; }
    const ColumnDef<T>* KeyColumn() const { return keyIndex_ < 0 ? nullptr : &columns_[static_cast<std::size_t>(keyIndex_)]; }
    // The column of that name, letter case ignored (as SQL compares names), or nullptr.
    const ColumnDef<T>* Find(const std::string& name) const;
    // Empty when the description is usable; otherwise why not (the mapper refuses such tables).
    const std::string& Invalid() const { return invalid_; }

    // Statement texts, made once.
    const std::string& SelectColumns() const { return Sql().selectColumns; }
    const std::string& InsertSql() const { return Sql().insert; }
    const std::string& UpdateSql() const { return Sql().update; }
    const std::string& DeleteSql() const { return Sql().remove; }
    const std::string& SelectSql() const { return Sql().select; }

private:
    struct Texts {
        std::string selectColumns, insert, update, remove, select;
    };

    template <class H>
    class NestedMember final : public NestedAccess<T> {
    public:
        explicit NestedMember(H T::*member) : member_(member) {}
        std::size_t Parse(T& row, const std::vector<SqlValue>& values, std::size_t start) const override {
            using Sub = typename table_detail::NestedHolder<H>::Sub;
            const auto& columns = Sub::Describe().Columns();
            Sub sub{};
            for (std::size_t j = 0; j < columns.size() && start + j < values.size(); ++j) {
                columns[j].access->Set(sub, values[start + j]);
            }
            table_detail::NestedHolder<H>::Store(row.*member_, std::move(sub));
            return columns.size();
        }
        std::string Selection(const std::string& alias) const override {
            using Sub = typename table_detail::NestedHolder<H>::Sub;
            std::string out;
            for (const auto& column : Sub::Describe().Columns()) {
                out += alias + "." + column.name + " as " + alias + column.name + ",";
            }
            if (!out.empty()) out.pop_back();
            return out;
        }

    private:
        H T::*member_;
    };

    void Add(std::string name, ColumnType type, bool key, bool autoIncrement,
             std::shared_ptr<const ColumnAccess<T>> access) {
        if (!IsPlainSqlName(name) && invalid_.empty()) invalid_ = "column name '" + name + "' of " + name_ + " is not a plain identifier";
        if (Find(name) && invalid_.empty()) invalid_ = "column " + name + " of " + name_ + " is declared twice";
        if (key) {
            if (keyIndex_ >= 0 && invalid_.empty()) invalid_ = "table " + name_ + " has two keys";
            keyIndex_ = static_cast<int>(columns_.size());
        }
        columns_.push_back(ColumnDef<T>{std::move(name), type, key, autoIncrement, std::move(access)});
        texts_.reset();
    }

    const Texts& Sql() const;

    std::string name_;
    std::vector<ColumnDef<T>> columns_;
    std::vector<std::shared_ptr<const NestedAccess<T>>> nested_;
    int keyIndex_ = -1;
    std::string invalid_;
    mutable std::shared_ptr<const Texts> texts_;
};

bool EqualsIgnoreCase(const std::string& a, const std::string& b);

template <class T>
const ColumnDef<T>* TableDescriptor<T>::Find(const std::string& name) const {
    for (const ColumnDef<T>& column : columns_) {
        if (EqualsIgnoreCase(column.name, name)) return &column;
    }
    return nullptr;
}

template <class T>
const typename TableDescriptor<T>::Texts& TableDescriptor<T>::Sql() const {
    if (texts_) return *texts_;
    auto texts = std::make_shared<Texts>();
    const std::string table = "\"" + name_ + "\"";
    std::string names, insertNames, insertMarks, assignments;
    for (const ColumnDef<T>& column : columns_) {
        const std::string quoted = "\"" + column.name + "\"";
        names += (names.empty() ? "" : ",") + quoted;
        if (!column.autoIncrement) {
            insertNames += (insertNames.empty() ? "" : ",") + quoted;
            insertMarks += insertMarks.empty() ? "?" : ",?";
        }
        if (!column.key) assignments += (assignments.empty() ? "" : ",") + quoted + "=?";
    }
    texts->selectColumns = names;
    texts->insert = insertNames.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                        : "INSERT INTO " + table + "(" + insertNames + ") VALUES(" + insertMarks + ")";
    if (const ColumnDef<T>* key = KeyColumn()) {
        const std::string where = " WHERE \"" + key->name + "\"=?";
        texts->update = assignments.empty() ? std::string() : "UPDATE " + table + " SET " + assignments + where;
        texts->remove = "DELETE FROM " + table + where;
    }
    texts->select = "SELECT " + names + " FROM " + table;
    texts_ = texts;
    return *texts_;
}
