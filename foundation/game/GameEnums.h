#pragma once
// [SECTION] GameEnums
// The enumerations shared by the game's data rows and the helpers below the data layer: hero quality,
// the kinds of store items and rewards, the currencies and the fixed item ids. Their value names are
// declared here too, for readers of data files (the primary EnumNames template lives in data/io).

#include <string_view>
#include <utility>

template <class E>
struct EnumNames;

// Quality grade of a hero (no value 0).
enum class HeroQuality : int { Common = 1, Rare = 2, Elite = 3, Legend = 4, Mythic = 5 };
template <>
struct EnumNames<HeroQuality> {
    static constexpr std::pair<std::string_view, HeroQuality> VALUES[] = {{"Common", HeroQuality::Common},
                                                                          {"Rare", HeroQuality::Rare},
                                                                          {"Elite", HeroQuality::Elite},
                                                                          {"Legend", HeroQuality::Legend},
                                                                          {"Mythic", HeroQuality::Mythic}};
};

// What kind of thing a reward or a store item is.
enum class StoreType : int { All = 0, Currency = 1, Misc = 2, Equipment = 3, Heroes = 4 };
template <>
struct EnumNames<StoreType> {
    static constexpr std::pair<std::string_view, StoreType> VALUES[] = {{"All", StoreType::All},
                                                                        {"Currency", StoreType::Currency},
                                                                        {"Misc", StoreType::Misc},
                                                                        {"Equipment", StoreType::Equipment},
                                                                        {"Heroes", StoreType::Heroes}};
};

// The currencies a price can be paid in.
enum class CurrencyType : int { None = -1, Coins = 0, Gems = 1, Exp = 2, HeroExp = 3 };
template <>
struct EnumNames<CurrencyType> {
    static constexpr std::pair<std::string_view, CurrencyType> VALUES[] = {{"None", CurrencyType::None},
                                                                           {"Coins", CurrencyType::Coins},
                                                                           {"Gems", CurrencyType::Gems},
                                                                           {"Exp", CurrencyType::Exp},
                                                                           {"HeroExp", CurrencyType::HeroExp}};
};

// Fixed item ids. Ids 1 to 4 are the currencies (coins, gems, account experience, hero experience).
struct StoreItemKeys {
    static constexpr int Coins = 1;
    static constexpr int Gems = 2;
    static constexpr int Exp = 3;
    static constexpr int HeroExp = 4;
    static constexpr int HeroEssence = 5;
    static constexpr int CommonHeroScroll = 6;
    static constexpr int LowHeroScroll = 7;
    static constexpr int CommonBoxKey = 101;
    static constexpr int SuperBoxKey = 102;
    static constexpr int TimeCard = 103;

    static constexpr bool IsCurrency(int id) { return id >= Coins && id <= HeroExp; }
};
