/*
 * Derives a hero's asset name from its Id and registers the hero columns for database and CSV use.
 * The two meet in Id: the key is auto-increment, so moving a row in the data file changes both the
 * hero's Id and the asset name made from it.
 */
#include "data/tables/Hero.h"

std::string Hero::GetAssetName() const {
    // Widened to long long before the sign is dropped, because negating the smallest int would
    // overflow int.
    std::string digits = std::to_string(Id < 0 ? -static_cast<long long>(Id) : static_cast<long long>(Id));
    // Pads the digits alone, without the sign; the size check also keeps 3 - digits.size() from
    // wrapping around for longer numbers.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // The sign goes on after the padding, so -7 becomes "-007" and not "0-7".
    return Id < 0 ? "-" + digits : digits;
}

const TableColumns<Hero>& Hero::Columns() {
    // One object, made on the first call, serves both Describe and CsvTable, so the names given
    // here are shared by the two.
    static const TableColumns<Hero> table = TableColumns<Hero>("Hero")
                                                   .Key("Id", &Hero::Id, KeyKind::AutoIncrement)
                                                   .Column("Title", &Hero::Title)
                                                   .Column("Name", &Hero::Name)
                                                   .Column("HeroType", &Hero::HeroType)
                                                   .Column("AttributeType", &Hero::AttributeType)
                                                   .Column("Faction", &Hero::Faction)
                                                   .Column("Quality", &Hero::Quality)
                                                   .Column("SoldierId", &Hero::SoldierId)
                                                   .Column("Hp", &Hero::Hp)
                                                   .Column("Atk", &Hero::Atk)
                                                   .Column("Def", &Hero::Def)
                                                   .Column("AtkSpeed", &Hero::AtkSpeed)
                                                   .Column("AtkRange", &Hero::AtkRange)
                                                   .Column("MoveSpeed", &Hero::MoveSpeed)
                                                   .Column("CritRating", &Hero::CritRating)
                                                   .Column("Accuracy", &Hero::Accuracy)
                                                   .Column("Dodge", &Hero::Dodge)
                                                   .Column("Haste", &Hero::Haste)
                                                   .Column("Recovery", &Hero::Recovery)
                                                   .Column("MagicResist", &Hero::MagicResist)
                                                   .Column("PhysicalResist", &Hero::PhysicalResist)
                                                   .Column("LifeLeech", &Hero::LifeLeech);
    return table;
}
