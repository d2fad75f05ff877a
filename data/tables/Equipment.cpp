/*
 * Ties the members of Equipment to column names in one TableColumns object. Describe takes the
 * database descriptor from it and CsvTable the CSV fields, so both views rest on this single list,
 * and a member left out of it is in neither.
 */
#include "data/tables/Equipment.h"

const TableColumns<Equipment>& Equipment::Columns() {
    // Built once, on the first call, and shared after that. Id is an auto-increment key, so on
    // import the row order decides it: the third row of the data file becomes Id 3. Rewards refer
    // to these ids, so a row inserted in the middle shifts the meaning of the ids after it.
    static const TableColumns<Equipment> table = TableColumns<Equipment>("Equipment")
                                                        .Key("Id", &Equipment::Id, KeyKind::AutoIncrement)
                                                        .Column("Name", &Equipment::Name)
                                                        .Column("Type", &Equipment::Type)
                                                        .Column("Quality", &Equipment::Quality)
                                                        .Column("AttributeType", &Equipment::AttributeType)
                                                        .Column("Hp", &Equipment::Hp)
                                                        .Column("Atk", &Equipment::Atk)
                                                        .Column("Def", &Equipment::Def)
                                                        .Column("CritRating", &Equipment::CritRating)
                                                        .Column("Accuracy", &Equipment::Accuracy)
                                                        .Column("Dodge", &Equipment::Dodge)
                                                        .Column("Haste", &Equipment::Haste)
                                                        .Column("Recovery", &Equipment::Recovery)
                                                        .Column("MagicResist", &Equipment::MagicResist)
                                                        .Column("PhysicalResist", &Equipment::PhysicalResist)
                                                        .Column("LifeLeech", &Equipment::LifeLeech)
                                                        .Column("AtkSpeed", &Equipment::AtkSpeed)
                                                        .Column("MoveSpeed", &Equipment::MoveSpeed);
    return table;
}
