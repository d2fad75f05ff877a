// The rooms of the data layer: the database mechanism (data/db) knows nothing of the game's records,
// tables or data-file readers, and the data-file readers (data/io) nothing of the database. Checked on
// the tree and on a copy with an include planted that breaks it.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Room {
    const char* folder;                  // under data/
    std::vector<std::string> mayInclude;  // path prefixes of quoted includes
};

const std::vector<Room> kRooms = {
    {"db", {"data/db/", "data/settings/", "engine/"}},
    {"io", {"data/io/", "engine/", "foundation/"}},
};

// "<file>:<line>: <target>" for every quoted include of a room's file that is not allowed.
std::vector<std::string> Violations(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const Room& room : kRooms) {
        const fs::path dir = root / "data" / room.folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string target = m[1];
                bool allowed = false;
                for (const std::string& prefix : room.mayInclude) allowed = allowed || target.rfind(prefix, 0) == 0;
                if (!allowed) {
                    found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " + target);
                }
            }
        }
    }
    return found;
}

}  // namespace

TEST(DataRoomsTest, TheDatabaseMechanismAndTheDataFileReadersIncludeOnlyTheirOwnRooms) {
    const std::vector<std::string> found = Violations(IDLEHERO_SOURCE_DIR);
    std::string listed;
    for (const std::string& line : found) listed += line + "\n";
    EXPECT_TRUE(found.empty()) << listed;
}

TEST(DataRoomsTest, APlantedIncludeOfTheGameIntoTheMechanismIsFound) {
    engine::testing::TempFolder copy("rooms");
    const std::string relative = "data/db/Database.cpp";
    fs::create_directories((copy.FsPath() / relative).parent_path());
    fs::copy_file(fs::path(IDLEHERO_SOURCE_DIR) / relative, copy.FsPath() / relative);
    ASSERT_TRUE(Violations(copy.Path()).empty());
    std::ofstream(copy.FsPath() / relative, std::ios::app) << "#include \"data/records/AccountRecord.h\"\n";
    const std::vector<std::string> found = Violations(copy.Path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("data/db/Database.cpp:"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("data/records/AccountRecord.h"), std::string::npos) << found[0];
}
