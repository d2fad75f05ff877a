#pragma once
// [SECTION] AccountRecordIterator
// Takes over, at every start and after the account is loaded, what earlier builds kept outside the
// game database: the preferences "current_max_level", "Coins" and "Diamond", and the JSON save
// "PlayerData.json" in the data folder. Each source is deleted once taken over. Then the account's
// chapter fields are recomputed from its overall level (in memory).
//
// The JSON save is outside input: cards of heroes the hero table does not know are left out, levels
// are kept within 1 and the quality's level cap, a quality that names no grade becomes the hero's own.
// A file that does not read as a save is logged and moved aside (PlayerData.json.bad) so the start goes
// on with the heroes the player has. A save without a usable card changes nothing.

#include <cstddef>
#include <string>

class AccountRecordIterator {
public:
    static AccountRecordIterator& Instance();

    void IterationAccountInf();

    static std::string PlayerDataPath();
    // A legacy save larger than this is not read (it is moved aside like an unreadable one).
    static constexpr std::size_t MAX_LEGACY_SAVE_BYTES = 4u << 20;  // 4 MiB
    static std::string SetAsidePath() { return PlayerDataPath() + ".bad"; }
    // The highest level a hero of that quality reaches: 80 for Common and Rare, 20 × quality + 20 above.
    static int LevelCap(int quality);

private:
    void IterationLevel();
    void IterationCurrency();
    void IterationHero();
};
