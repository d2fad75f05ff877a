// Replays every kept input of the fuzz harnesses through the same harness code, so a reader fault that
// once failed stays fixed in the ordinary test runs (and under the sanitizers of the asan pass).
#include <filesystem>
#include <fstream>
#include <glob.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = IDLEHERO_SOURCE_DIR;

// Binary mode hands the bytes over unchanged. A file that cannot be opened reads as an empty
// string, not as an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// harness name -> res/ files of fuzz/seeds.txt
std::map<std::string, std::vector<fs::path>> Seeds() {
    std::map<std::string, std::vector<fs::path>> seeds;
    std::istringstream lines(ReadAll(SOURCE / "fuzz" / "seeds.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, pattern;
        words >> name;
        // The entry is made even when no pattern follows the name. That lets the test tell a
        // harness that is not named at all from one whose patterns match no file. A name given on
        // several lines gathers the files of all of them.
        auto& files = seeds[name];
        while (words >> pattern) {
            glob_t found{};
            // glob returns non-zero when nothing matches, so such a pattern adds no file and the
            // list may stay empty.
            if (::glob((SOURCE / "res" / pattern).c_str(), 0, nullptr, &found) == 0) {
                for (std::size_t i = 0; i < found.gl_pathc; ++i) files.emplace_back(found.gl_pathv[i]);
            }
            ::globfree(&found);
        }
    }
    return seeds;
}

void Feed(fuzz::Entry entry, const std::string& bytes) {
    entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(FuzzCorpusTest, EveryHarnessHasKeptInputsAndSeedsAndAFolderForEachHarness) {
    const auto seeds = Seeds();
    std::set<std::string> folders;
    for (const auto& dir : fs::directory_iterator(SOURCE / "fuzz" / "corpus")) folders.insert(dir.path().filename());
    std::set<std::string> harnesses;
    for (const auto& [name, entry] : fuzz::Registry()) harnesses.insert(name);
    // Comparing whole sets catches both directions: a harness without a folder and a folder left
    // behind without a harness.
    EXPECT_EQ(folders, harnesses) << "one corpus folder per harness";
    EXPECT_GE(harnesses.size(), 11u);
    for (const std::string& name : harnesses) {
        SCOPED_TRACE(name);
        // This one must be an ASSERT, because at() on the next line would throw for a missing
        // name.
        ASSERT_TRUE(seeds.count(name)) << "fuzz/seeds.txt names no res/ seed for it";
        EXPECT_FALSE(seeds.at(name).empty()) << "its res/ seeds match no file";
        EXPECT_FALSE(fs::is_empty(SOURCE / "fuzz" / "corpus" / name));
    }
}

TEST(FuzzCorpusTest, KeptInputsAndSeedsReplayWithoutABrokenPromise) {
    // The capture lives for the whole replay, so it covers the kept inputs, the seeds and the
    // empty input alike.
    engine::LogCapture quiet;  // the refusals are expected; a broken promise aborts the run
    const auto seeds = Seeds();
    for (const auto& [name, entry] : fuzz::Registry()) {
        SCOPED_TRACE(name);
        std::size_t inputs = 0;
        for (const auto& file : fs::directory_iterator(SOURCE / "fuzz" / "corpus" / name)) {
            SCOPED_TRACE(file.path().filename().string());
            Feed(entry, ReadAll(file.path()));
            ++inputs;
        }
        if (auto it = seeds.find(name); it != seeds.end()) {
            for (const fs::path& seed : it->second) {
                SCOPED_TRACE(seed.string());
                Feed(entry, ReadAll(seed));
                ++inputs;
            }
        }
        // Each harness also gets an input of length zero. It is not counted, so the check below
        // still demands at least one real file.
        Feed(entry, "");
        EXPECT_GT(inputs, 0u);
    }
}

}  // namespace
