#pragma once
// [SECTION] JoinedSelect
// Joined SELECTs mapped onto nested rows. The select list of each table is made from its description
// under an alias (e.Id as eId,e.Lv as eLv); a result row holds the outer row's columns first and then
// those of the nested row, in description order, and ParseObject fills them in that order.
//
//     std::string sql = "SELECT " + JoinedSelect::SqlSelection<EquipmentData>("e") + ", " +
//                       JoinedSelect::SqlSelection<Equipment>("q") +
//                       " FROM EquipmentData e JOIN Equipment q ON(q.Id=e.EquipmentId) WHERE e.HeroDataId=?";
//     auto rows = connection.QueryRows(sql, {0});
//     std::vector<EquipmentData> items = JoinedSelect::ParseList<EquipmentData>(rows.value_or({}));
//
// Aliases must be plain identifiers; anything else gives an empty list (logged).

#include <string>
#include <vector>

#include "data/db/SqlValue.h"
#include "data/db/TableDescriptor.h"
#include "engine/core/Log.h"

class JoinedSelect {
public:
    template <class T>
    static std::string SqlSelection(const std::string& alias) {
        if (!IsPlainSqlName(alias)) {
            LOG_ERROR("'", alias, "' is not a plain table alias");
            return {};
        }
        std::string out;
        for (const auto& column : T::Describe().Columns()) out += alias + "." + column.name + " as " + alias + column.name + ",";
        if (!out.empty()) out.pop_back();
        return out;
    }
    // The same list; the game's row classes keep every mapped column in the one description.
    template <class T>
    static std::string SqlSelection2(const std::string& alias) { return SqlSelection<T>(alias); }

    template <class T>
    static T ParseObject(const std::vector<SqlValue>& values) {
        T row{};
        const auto& table = T::Describe();
        std::size_t i = 0;
        for (const auto& column : table.Columns()) {
            if (i < values.size()) column.access->Set(row, values[i]);
            ++i;
        }
        for (const auto& nested : table.NestedRows()) i += nested->Parse(row, values, i);
        return row;
    }

    template <class T>
    static std::vector<T> ParseList(const std::vector<std::vector<SqlValue>>& rows) {
        std::vector<T> out;
        out.reserve(rows.size());
        for (const auto& values : rows) out.push_back(ParseObject<T>(values));
        return out;
    }
};
