/*
 * Builds a row filter as a tree of shared, read-only nodes and turns it into SQL text plus a list
 * of values to bind. Compare makes the leaves, while Join and operator! put a new node above
 * existing roots. RenderNode walks left before right, so params ends up in the order of the '?'
 * marks. A failure stops the walk but keeps what was already appended to sql and params, so
 * neither is usable after false.
 */
#include "data/db/Condition.h"

Condition Condition::Compare(std::string column, Op op, SqlValue value) {
    auto node = std::make_shared<Node>();
    node->kind = Kind::Compare;
    node->column = std::move(column);
    node->op = op;
    node->value = std::move(value);
    Condition c;
    c.root_ = std::move(node);
    return c;
}

// An operand without a root becomes a null child here; it is reported only when the condition is
// rendered.
Condition Condition::Join(Kind kind, Condition a, Condition b) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->left = std::move(a.root_);
    node->right = std::move(b.root_);
    Condition c;
    c.root_ = std::move(node);
    return c;
}

Condition operator!(Condition a) {
    auto node = std::make_shared<Condition::Node>();
    node->kind = Condition::Kind::Not;
    node->left = std::move(a.root_);
    Condition c;
    c.root_ = std::move(node);
    return c;
}

bool Condition::Render(const Resolver& resolve, std::string& sql, std::vector<SqlValue>& params,
                       std::string& error) const {
    if (!root_) {
        error = "empty condition";
        return false;
    }
    return RenderNode(*root_, resolve, sql, params, error);
}

bool Condition::RenderNode(const Node& node, const Resolver& resolve, std::string& sql, std::vector<SqlValue>& params,
                           std::string& error) {
    switch (node.kind) {
        case Kind::Compare: {
            const std::string* column = resolve(node.column);
            if (!column) {
                error = "no column named '" + node.column + "'";
                return false;
            }
            sql += "\"" + *column + "\"";
            const bool isNull = std::holds_alternative<std::monostate>(node.value);
            // In SQL, = or <> against NULL matches no row, so these two become IS NULL or IS NOT
            // NULL and bind nothing.
            if (isNull && (node.op == Op::Eq || node.op == Op::Ne)) {
                sql += node.op == Op::Eq ? " IS NULL" : " IS NOT NULL";
                return true;
            }
            // Indexed by the numeric value of Op, so both orders must agree: Op::Le is 3 and picks
            // "<=".
            static const char* const OPS[] = {"=", "<>", "<", "<=", ">", ">="};
            sql += OPS[static_cast<int>(node.op)];
            sql += "?";
            params.push_back(node.value);
            return true;
        }
        case Kind::And:
        case Kind::Or:
            if (!node.left || !node.right) {
                error = "empty condition";
                return false;
            }
            // AND binds tighter than OR in SQL, so the brackets keep the C++ grouping: (a || b) &&
            // c gives ((a OR b) AND c).
            sql += "(";
            if (!RenderNode(*node.left, resolve, sql, params, error)) return false;
            sql += node.kind == Kind::And ? " AND " : " OR ";
            if (!RenderNode(*node.right, resolve, sql, params, error)) return false;
            sql += ")";
            return true;
        case Kind::Not:
            if (!node.left) {
                error = "empty condition";
                return false;
            }
            sql += "NOT (";
            if (!RenderNode(*node.left, resolve, sql, params, error)) return false;
            sql += ")";
            return true;
    }
    return false;
}
