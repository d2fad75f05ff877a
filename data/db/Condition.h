#pragma once
// [SECTION] Condition
// A condition on a row's columns that the database evaluates, built in C++ instead of SQL text:
//
//     connection.List<Skill>(Col("HeroId") == heroId && Col("UnlockAtLv") <= lv);
//
// Column names are checked against the row's table description when the query runs (an unknown name
// fails the query); values are always bound as parameters, never written into the SQL text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/db/SqlValue.h"

class Condition {
public:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

    static Condition Compare(std::string column, Op op, SqlValue value);

    friend Condition operator&&(Condition a, Condition b) { return Join(Kind::And, std::move(a), std::move(b)); }
    friend Condition operator||(Condition a, Condition b) { return Join(Kind::Or, std::move(a), std::move(b)); }
    friend Condition operator!(Condition a);

    // Writes the condition as SQL with '?' marks, appending its values to params. resolve maps a column
    // name to the table's own spelling, or returns nullptr when the table has no such column.
    using Resolver = std::function<const std::string*(const std::string&)>;
    bool Render(const Resolver& resolve, std::string& sql, std::vector<SqlValue>& params, std::string& error) const;

private:
    enum class Kind { Compare, And, Or, Not };
    struct Node {
        Kind kind = Kind::Compare;
        std::string column;
        Op op = Op::Eq;
        SqlValue value;
        std::shared_ptr<const Node> left, right;
    };
    static Condition Join(Kind kind, Condition a, Condition b);
    static bool RenderNode(const Node& node, const Resolver& resolve, std::string& sql, std::vector<SqlValue>& params,
                           std::string& error);

    std::shared_ptr<const Node> root_;
};

// A column named in a condition: Col("Lv") >= 3, Col("Name") == "x", Col("HeroDataId") == nullptr.
struct Col {
    std::string name;
    explicit Col(std::string columnName) : name(std::move(columnName)) {}

    template <class V> Condition operator==(const V& v) const { return Condition::Compare(name, Condition::Op::Eq, ToSqlValue(v)); }
    template <class V> Condition operator!=(const V& v) const { return Condition::Compare(name, Condition::Op::Ne, ToSqlValue(v)); }
    template <class V> Condition operator<(const V& v) const { return Condition::Compare(name, Condition::Op::Lt, ToSqlValue(v)); }
    template <class V> Condition operator<=(const V& v) const { return Condition::Compare(name, Condition::Op::Le, ToSqlValue(v)); }
    template <class V> Condition operator>(const V& v) const { return Condition::Compare(name, Condition::Op::Gt, ToSqlValue(v)); }
    template <class V> Condition operator>=(const V& v) const { return Condition::Compare(name, Condition::Op::Ge, ToSqlValue(v)); }
};
