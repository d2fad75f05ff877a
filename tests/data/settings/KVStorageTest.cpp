/*
 * Checks the key-value settings file, its value forms and its behaviour on failure, and runs the
 * forms it shares with the preferences through both stores. Sets and single deletes stay in memory
 * until Flush(), or Save() for the preferences, while DeleteAll() on the settings file removes the
 * file directly. A test therefore writes, commits, restarts the folder and reads back. The
 * settings file is encrypted with a key kept in a second file, and the tests cover the loss of
 * that key.
 */
#include "data/settings/KVStorage.h"

#include <gtest/gtest.h>

#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/AtomicFile.h"
#include "tests/data/DataTestFolder.h"

namespace {

DateTime At(int64_t unixSeconds) { return DateTime(std::chrono::seconds(unixSeconds)); }

// Both stores keep the same value forms; each row writes through one store, restarts, and reads back.
struct StoreOps {
    // Function pointers let one test body drive both stores. Their types must match the static
    // methods exactly, and default arguments are not available through a pointer, so callers pass
    // every argument.
    const char* name;
    void (*setIntList)(const std::string&, const std::vector<int>&);
    std::optional<std::vector<int>> (*getIntList)(const std::string&);
    void (*setDate)(const std::string&, std::optional<DateTime>);
    DateTime (*getDate)(const std::string&, std::optional<DateTime>);
    bool (*commit)();
    void (*setString)(const std::string&, const std::string&);
};

// The entries are matched to the fields by position, so a new operation has to be added at the
// same place in the struct and in both rows.
const StoreOps STORES[] = {
    {"settings file", &KVStorage::SetIntList, &KVStorage::GetIntList, &KVStorage::SetDateTime, &KVStorage::GetDateTime,
     &KVStorage::Flush, &KVStorage::SetString},
    {"preferences", &CPlayerPrefs::SetIntList, &CPlayerPrefs::GetIntList, &CPlayerPrefs::SetDateTime,
     &CPlayerPrefs::GetDateTime, &CPlayerPrefs::Save, &CPlayerPrefs::SetString},
};

TEST(KVStorageTest, ListAndDateFormsSurviveARestartInBothStores) {
    for (const StoreOps& store : STORES) {
        SCOPED_TRACE(store.name);
        // A new folder for each store, so nothing written by the first can be found by the second.
        DataTestFolder folder;
        store.setIntList("unlock_themes", {1, 4, 6});
        store.setIntList("emptied", {3});
        // An empty list reads back as no value, just like a key never written. Callers can't tell
        // the two apart.
        store.setIntList("emptied", {});
        store.setDate("leap", At(1709208000));  // 2024-02-29T12:00:00Z
        store.setDate("gone", At(1));
        // Setting no date removes the earlier one, so the reads below fall through to the default
        // or the server time.
        store.setDate("gone", std::nullopt);
        store.setString("bad_list", "1,x,3");
        // Day-first text is not the stored form. It reads as absent and gives the caller's
        // default.
        store.setString("bad_date", "29/02/2024 12:00:00");
        ASSERT_TRUE(store.commit());
        folder.Restart();

        EXPECT_EQ(store.getIntList("unlock_themes"), (std::vector<int>{1, 4, 6}));
        EXPECT_EQ(store.getIntList("emptied"), std::nullopt);
        EXPECT_EQ(store.getIntList("never"), std::nullopt);
        engine::LogCapture log;
        EXPECT_EQ(store.getIntList("bad_list"), std::nullopt);  // malformed reads as absent
        EXPECT_EQ(store.getDate("leap", std::nullopt), At(1709208000));
        EXPECT_EQ(store.getDate("bad_date", At(5)), At(5));
        EXPECT_EQ(store.getDate("gone", At(7)), At(7));
        struct FixedServerTime : IServerTime {
            std::optional<DateTime> Now() override { return At(1767225600); }
        } server;
        engine::Services::InstallBorrowed<IServerTime>(&server);
        EXPECT_EQ(store.getDate("gone", std::nullopt), At(1767225600));  // no default: the server time
        // The registry holds a pointer to a local object, so it must be removed before the loop
        // body ends.
        engine::Services::Uninstall<IServerTime>();
    }
}

TEST(KVStorageTest, DatesAreStoredTheSameInEveryTimeZone) {
    DataTestFolder folder;
    // At this moment the zone is one hour ahead and its local time is 13:00. The stored text must
    // still say 12:00 with the Z, so a player who travels reads back the same instant.
    engine::Clock::SetZone(std::make_shared<engine::PosixTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
    EXPECT_EQ(SettingValueForms::FormatDateTime(At(1709208000)), "2024-02-29T12:00:00Z");
    engine::Clock::SetZone(std::make_shared<engine::FixedTimeZone>(-9 * 3600));
    EXPECT_EQ(SettingValueForms::FormatDateTime(At(1709208000)), "2024-02-29T12:00:00Z");
    // The zone is global to the process and would otherwise carry over into later tests.
    engine::Clock::SetZone(nullptr);
    struct Row {
        const char* text;
        std::optional<int64_t> seconds;
    };
    // The parser checks the calendar as well as the shape. February 29 is accepted in 2024 and
    // refused in 2023; month 13, hour 24, and a blank in place of the T are refused too. The
    // second row is the noon value used above plus 43199 seconds, 1709208000 + 43199 = 1709251199.
    const Row rows[] = {
        {"1970-01-01T00:00:00Z", 0},  {"2024-02-29T23:59:59Z", 1709251199}, {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt}, {"2024-01-01 00:00:00", std::nullopt}, {"", std::nullopt},
        {"2024-01-01T24:00:00Z", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto parsed = SettingValueForms::ParseDateTime(row.text);
        // This stops the row if just one side has a value, so the dereference of row.seconds below
        // is valid.
        ASSERT_EQ(parsed.has_value(), row.seconds.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->time_since_epoch().count(), *row.seconds);
        }
    }
}

TEST(KVStorageTest, TypedValuesDefaultsAndDeleteAll) {
    DataTestFolder folder;
    EXPECT_EQ(KVStorage::GetInt("db_version"), 0);
    EXPECT_EQ(KVStorage::GetInt("db_version", 3), 3);
    EXPECT_TRUE(KVStorage::GetBool("vibrate_switch", true));
    EXPECT_FALSE(KVStorage::GetBool("old_db_sync", false));
    EXPECT_EQ(KVStorage::GetString("dbencp", "none"), "none");
    // Without a default argument the numeric getters fall back to zero.
    EXPECT_FLOAT_EQ(KVStorage::GetFloat("f"), 0.f);

    KVStorage::SetInt("db_version", 38);
    KVStorage::SetBool("vibrate_switch", false);
    KVStorage::SetFloat("f", 2.5f);
    KVStorage::SetString("dbencp", "abc");
    ASSERT_TRUE(KVStorage::Flush());
    folder.Restart();
    EXPECT_EQ(KVStorage::GetInt("db_version"), 38);
    EXPECT_FALSE(KVStorage::GetBool("vibrate_switch", true));
    EXPECT_FLOAT_EQ(KVStorage::GetFloat("f", 9.f), 2.5f);
    EXPECT_EQ(KVStorage::GetString("dbencp", ""), "abc");
    // A value of another form reads as the caller's default.
    EXPECT_EQ(KVStorage::GetInt("dbencp", 4), 4);
    // The stored 38 is a number, not a bool, so the default wins. The preferences differ: there
    // bools are ints, and a value other than 1 reads as false.
    EXPECT_TRUE(KVStorage::GetBool("db_version", true));
    EXPECT_TRUE(KVStorage::HasKey("f"));
    KVStorage::DeleteKey("f");
    EXPECT_FALSE(KVStorage::HasKey("f"));

    KVStorage::DeleteAll();
    // No Flush() comes between, so the file is gone as soon as DeleteAll() returns.
    EXPECT_FALSE(engine::AtomicFile::Exists(KVStorage::Path()));
    EXPECT_FALSE(KVStorage::HasKey("db_version"));
    folder.Restart();
    EXPECT_EQ(KVStorage::GetInt("db_version"), 0);
}

TEST(KVStorageTest, WritesWaitForFlush) {
    DataTestFolder folder;
    KVStorage::SetInt("db_version", 38);
    folder.Restart();  // not flushed: lost, as the store promises
    EXPECT_FALSE(KVStorage::HasKey("db_version"));
}

TEST(KVStorageTest, AnUndecryptableFileIsReportedAndKept) {
    DataTestFolder folder;
    KVStorage::SetString("dbencp", "keep");
    ASSERT_TRUE(KVStorage::Flush());
    // Without its key file the data file is intact but can't be decrypted, and the next load after
    // the restart meets that state.
    ASSERT_TRUE(engine::AtomicFile::Remove(folder.File("settings.dat.key")));
    folder.Restart();
    // The bytes are taken before the store is touched, as the reference for the last check.
    const std::string before = engine::AtomicFile::Read(folder.File("settings.dat")).bytes;
    engine::LogCapture log;
    EXPECT_FALSE(KVStorage::IsReadable());
    EXPECT_NE(KVStorage::LoadError().find(folder.File("settings.dat")), std::string::npos);
    EXPECT_EQ(KVStorage::GetString("dbencp", "default"), "default");
    // The value is accepted in memory, but Flush() has to fail. Writing now would replace the
    // player's encrypted data with a file made from the defaults.
    KVStorage::SetInt("db_version", 38);
    EXPECT_FALSE(KVStorage::Flush());
    EXPECT_EQ(engine::AtomicFile::Read(folder.File("settings.dat")).bytes, before);
}

// Every key of the stores, written with a value unlike its default, reads back the same after a restart;
// an absent key reads as its default.
TEST(KVStorageTest, EveryKnownKeyKeepsItsFormAcrossARestart) {
    DataTestFolder folder;
    for (const SettingKeyInfo& info : SettingsKeys::All()) {
        SCOPED_TRACE(info.key);
        // Each key belongs to one store, and this flag picks it for every read and write of that
        // key.
        const bool sf = info.store == SettingStore::SettingsFile;
        // The default is a variant, so at most one of the two blocks runs. Keys with some other
        // kind of default are not checked for it here.
        if (const int* d = std::get_if<int>(&info.defaultValue)) {
            EXPECT_EQ(sf ? KVStorage::GetInt(info.key, *d) : CPlayerPrefs::GetInt(info.key, *d), *d);
        }
        if (const bool* d = std::get_if<bool>(&info.defaultValue)) {
            EXPECT_EQ(sf ? KVStorage::GetBool(info.key, *d) : CPlayerPrefs::GetBool(info.key, *d), *d);
        }
        switch (info.form) {
            case SettingForm::Int: sf ? KVStorage::SetInt(info.key, 12345) : CPlayerPrefs::SetInt(info.key, 12345); break;
            case SettingForm::Bool: {
                // The opposite of the default: a default of true writes false, while a default of
                // false, or one that isn't a bool, writes true.
                const bool flipped = !std::get_if<bool>(&info.defaultValue) || !std::get<bool>(info.defaultValue);
                sf ? KVStorage::SetBool(info.key, flipped) : CPlayerPrefs::SetBool(info.key, flipped);
                break;
            }
            // The quote, comma and space would break a writer that doesn't escape text or that
            // splits it like a list.
            case SettingForm::Text: sf ? KVStorage::SetString(info.key, "t\"e,x t") : CPlayerPrefs::SetString(info.key, "t\"e,x t"); break;
            case SettingForm::IntList:
                sf ? KVStorage::SetIntList(info.key, {3, -2}) : CPlayerPrefs::SetIntList(info.key, {3, -2});
                break;
            // Keys of this form get no value, and the second loop expects them to be absent.
            case SettingForm::None: break;
        }
    }
    ASSERT_TRUE(KVStorage::Flush());
    ASSERT_TRUE(CPlayerPrefs::Save());
    folder.Restart();
    for (const SettingKeyInfo& info : SettingsKeys::All()) {
        SCOPED_TRACE(info.key);
        const bool sf = info.store == SettingStore::SettingsFile;
        switch (info.form) {
            case SettingForm::Int: EXPECT_EQ(sf ? KVStorage::GetInt(info.key, 0) : CPlayerPrefs::GetInt(info.key, 0), 12345); break;
            case SettingForm::Bool: {
                const bool flipped = !std::get_if<bool>(&info.defaultValue) || !std::get<bool>(info.defaultValue);
                // The opposite value is passed as the default, so a lost key fails instead of
                // matching by luck.
                EXPECT_EQ(sf ? KVStorage::GetBool(info.key, !flipped) : CPlayerPrefs::GetBool(info.key, !flipped), flipped);
                if (!sf) {
                    // Preference bools are ints in the file, so the raw number must be exactly 1
                    // or 0.
                    EXPECT_EQ(CPlayerPrefs::GetInt(info.key, -1), flipped ? 1 : 0);
                }
                break;
            }
            case SettingForm::Text: EXPECT_EQ(sf ? KVStorage::GetString(info.key, "") : CPlayerPrefs::GetString(info.key, ""), "t\"e,x t"); break;
            case SettingForm::IntList:
                EXPECT_EQ(sf ? KVStorage::GetIntList(info.key) : CPlayerPrefs::GetIntList(info.key), (std::vector<int>{3, -2}));
                break;
            case SettingForm::None: EXPECT_FALSE(sf ? KVStorage::HasKey(info.key) : CPlayerPrefs::HasKey(info.key)); break;
        }
    }
    // The settings-file keys went to the sealed file, the preference keys to the plain one.
    EXPECT_NE(engine::AtomicFile::Read(folder.File("prefs.json")).bytes.find("first_merge"), std::string::npos);
    EXPECT_EQ(engine::AtomicFile::Read(folder.File("prefs.json")).bytes.find("dbencp"), std::string::npos);
    // Even the names of the keys must not be readable in the settings file, so the search is for
    // the name and not for a value.
    EXPECT_EQ(engine::AtomicFile::Read(folder.File("settings.dat")).bytes.find("dbencp"), std::string::npos);
}

}  // namespace
