/*
 * Moves progress left in the preferences and the JSON save into the account and its hero store.
 * Level and currencies go straight into the shared AccountRecord, while hero cards are first
 * checked against the hero table and then handed to HeroStore in one batch. A source that is
 * absent is skipped, so a start with nothing to take over only recomputes the chapter. That step
 * comes last because it depends on the level the first step may have replaced.
 */
#include "data/records/AccountRecordIterator.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "data/records/PlayerData.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

AccountRecordIterator& AccountRecordIterator::Instance() {
    static AccountRecordIterator instance;
    return instance;
}

std::string AccountRecordIterator::PlayerDataPath() { return engine::DataFolder::File("PlayerData.json"); }

// Above Rare the grade's number sets the cap: a grade numbered 5, for instance, gives 20 × 5 + 20
// = 120.
int AccountRecordIterator::LevelCap(int quality) {
    return quality <= static_cast<int>(HeroQuality::Rare) ? 80 : 20 * quality + 20;
}

void AccountRecordIterator::IterationAccountInf() {
    IterationLevel();
    IterationCurrency();
    IterationHero();
    AccountRecord::Instance().CalculateChapter();
}

void AccountRecordIterator::IterationLevel() {
    if (!CPlayerPrefs::HasKey(SettingsKeys::CURRENT_MAX_LEVEL)) return;
    const int stored = CPlayerPrefs::GetInt(SettingsKeys::CURRENT_MAX_LEVEL, 1);
    CPlayerPrefs::DeleteKey(SettingsKeys::CURRENT_MAX_LEVEL);
    CPlayerPrefs::Save();
    AccountRecord& account = AccountRecord::Instance();
    // A stored 500 becomes 280 and a stored 0 becomes 1, so the chapter lookup below gets a level
    // within range.
    account.CurrentLevel = std::clamp(stored, 1, AccountRecord::MAX_LEVEL);
    account.Update();
    AccountRecord::TotalLevelToChapterLevel(account.CurrentLevel, account.CurrentChapter, account.CurrentLevelByChapter);
    account.Update();
}

void AccountRecordIterator::IterationCurrency() {
    AccountRecord& account = AccountRecord::Instance();
    bool changed = false;
    if (CPlayerPrefs::HasKey(SettingsKeys::LEGACY_COINS)) {
        account.Coins = CPlayerPrefs::GetInt(SettingsKeys::LEGACY_COINS, account.Coins);
        CPlayerPrefs::DeleteKey(SettingsKeys::LEGACY_COINS);
        changed = true;
    }
    if (CPlayerPrefs::HasKey(SettingsKeys::LEGACY_DIAMOND)) {
        account.Gems = CPlayerPrefs::GetInt(SettingsKeys::LEGACY_DIAMOND, account.Gems);
        CPlayerPrefs::DeleteKey(SettingsKeys::LEGACY_DIAMOND);
        changed = true;
    }
    // One write covers both currencies; without either key neither the preferences nor the row is
    // touched.
    if (changed) {
        CPlayerPrefs::Save();
        account.Update();
    }
}

void AccountRecordIterator::IterationHero() {
    const std::string path = PlayerDataPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;

    engine::FileReadResult file = engine::AtomicFile::Read(path, MAX_LEGACY_SAVE_BYTES);
    PlayerData save;
    try {
        // A failed read is thrown so that it ends in the same handler as malformed JSON.
        if (!file.ok) throw std::runtime_error(file.error);
        save = nlohmann::json::parse(file.bytes).get<PlayerData>();
    } catch (const std::exception& e) {
        LOG_ERROR("the legacy save ", path, " is not readable (", e.what(), "); it is moved to ", SetAsidePath(),
                  " and no hero is taken over");
        std::filesystem::rename(path, SetAsidePath(), ec);
        // If the move fails, deletion is tried instead, to keep the next start from meeting the
        // same unreadable save.
        if (ec) {
            LOG_ERROR("cannot move ", path, " aside (", ec.message(), "); removing it");
            std::filesystem::remove(path, ec);
        }
        return;
    }

    DatabaseHelper& db = DatabaseHelper::Instance();
    std::vector<RoleCardData> cards;
    // Taken by value because quality and level may be corrected before the card joins the batch.
    for (RoleCardData card : save.ownedHeroCards) {
        std::shared_ptr<Hero> hero = db.GetHeroById(card.heroId);
        if (!hero) {
            LOG_WARN("legacy hero card ", card.id, " of hero ", card.heroId, " left out: no such hero");
            continue;
        }
        const int quality = static_cast<int>(card.quality);
        if (quality < static_cast<int>(HeroQuality::Common) || quality > static_cast<int>(HeroQuality::Mythic)) {
            card.quality = hero->Quality;
        }
        // Clamped after the quality is settled, since the cap depends on it.
        card.heroLv = std::clamp(card.heroLv, 1, LevelCap(static_cast<int>(card.quality)));
        cards.push_back(card);
    }
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // The line-up is written only once the heroes were accepted. A save without usable cards falls
    // through to the removal below.
    if (cards.empty()) {
        LOG_WARN("the legacy save ", path, " holds no usable hero card; the heroes stay as they are");
    } else if (!store.IterationCollectedHeroes(cards) || !store.IterationFightingHeroes(save.heroesForBattle)) {
        return;  // the database refused: the file stays for the next start
    }
    std::filesystem::remove(path, ec);
}
