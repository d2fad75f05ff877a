#pragma once
// A fresh data folder for one test: the data folder, the settings file and the preferences point into
// it while the fixture lives; everything is removed afterwards. Restart() drops what the stores hold
// in memory, as a new run of the game would.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/db/Database.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/GameOptions.h"
#include "data/settings/KVStorage.h"
#include "engine/storage/DataFolder.h"

class DataTestFolder {
public:
    DataTestFolder() {
        char pattern[] = "/tmp/idlehero-data-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? made : "";
        previous_ = engine::DataFolder::Path();
        engine::DataFolder::SetPath(path_);
        Restart();
    }
    ~DataTestFolder() {
        Database::ResetForTests();
        engine::DataFolder::SetPath(previous_);
        KVStorage::Open();
        CPlayerPrefs::Open();
        GameOptions::ResetInstance();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    DataTestFolder(const DataTestFolder&) = delete;
    DataTestFolder& operator=(const DataTestFolder&) = delete;

    void Restart() {
        Database::ResetForTests();
        KVStorage::Open();
        CPlayerPrefs::Open();
        GameOptions::ResetInstance();
    }

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string previous_;
};
