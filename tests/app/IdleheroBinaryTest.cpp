// Runs the built idlehero program the way a player or a script would.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class IdleheroBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/idlehero-app-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        temp = made;
        binary = fs::path(IDLEHERO_BINARY_DIR) / "idlehero";
        ASSERT_TRUE(fs::exists(binary)) << "build the idlehero target first: " << binary;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(temp, ec);
    }

    static std::string Quote(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // args (and env, NAME=value words put before the program) are already shell words.
    RunResult Run(const std::string& args, const std::string& env = "") {
        fs::path out = temp / "stdout", err = temp / "stderr";
        std::string command = env + " " + Quote(binary.string()) + " " + args + " >" + Quote(out.string()) + " 2>" +
                              Quote(err.string());
        int status = std::system(command.c_str());
        RunResult result;
        if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        result.out = Slurp(out);
        result.err = Slurp(err);
        return result;
    }

    fs::path temp, binary;
};

TEST_F(IdleheroBinaryTest, HeadlessRunTicksTheFramesAskedForAndExitsCleanly) {
    fs::path data = temp / "saves" / "slot";
    RunResult run = Run("--headless --frames 600 --seed 7 --data " + Quote(data.string()));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("ran 600 frames, 10 s of game time"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(data)) << "the data folder is created";

    RunResult zero = Run("--headless --frames=0 --data " + Quote(data.string()));
    EXPECT_EQ(zero.exitCode, 0) << zero.err;
    EXPECT_NE(zero.err.find("ran 0 frames"), std::string::npos) << zero.err;
}

TEST_F(IdleheroBinaryTest, HelpPrintsUsage) {
    RunResult run = Run("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("Usage: idlehero"), std::string::npos);
    EXPECT_NE(run.out.find("--frames N"), std::string::npos);
}

TEST_F(IdleheroBinaryTest, BadArgumentsExitWithCodeTwoAndSayWhy) {
    struct Row {
        const char* args;
        const char* message;
    };
    const Row rows[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--headless extra", "unknown option \"extra\""},
        {"--frames", "--frames needs a value"},
        {"--frames abc", "--frames needs a whole number"},
        {"--frames -1", "--frames needs a whole number"},
        {"--frames 12x", "--frames needs a whole number"},
        {"--frames 2147483648", "--frames needs a whole number"},
        {"--frames ''", "--frames needs a whole number"},
        {"--seed 1.5", "--seed needs a whole number"},
        {"--seed 18446744073709551616", "--seed needs a whole number"},
        {"--data ''", "--data needs a folder"},
        {"--headless=yes", "--headless takes no value"},
        {"--screenshot", "--screenshot needs a value"},
        {"--screenshot ''", "--screenshot needs a file name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args);
        RunResult run = Run(std::string("--data ") + Quote((temp / "d").string()) + " " + row.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Usage: idlehero"), std::string::npos);
    }
}

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in || !std::equal(signature, signature + 8, head)) return {0, 0};
    const auto be = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | uint32_t(head[at + 3]);
    };
    return {be(16), be(20)};
}

TEST_F(IdleheroBinaryTest, ScreenshotWritesTheLastFrameAsPngAndReportsAFailedWrite) {
    fs::path data = temp / "data";
    fs::path shot = temp / "shot.png";
    RunResult run = Run("--headless --frames 3 --data " + Quote(data.string()) + " --screenshot " + Quote(shot.string()));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("ran 3 frames"), std::string::npos) << run.err;
    EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{1080, 1920})) << "the phone-sized headless screen";

    RunResult bad = Run("--headless --frames 1 --data " + Quote(data.string()) + " --screenshot " +
                        Quote((temp / "missing-folder" / "shot.png").string()));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("cannot write the screenshot"), std::string::npos) << bad.err;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(IdleheroBinaryTest, HeadlessLevelsPlayTheMainRoadWithOneLinePerBattleAndASummary) {
    fs::path data = temp / "road";
    RunResult run = Run("--headless --levels 2 --seed 4 --data " + Quote(data.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    const std::regex battle(R"(battle \d+-\d+ (win|loss) \d+\.\ds coins=\+\d+)");
    EXPECT_TRUE(std::regex_match(lines[0], battle)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], battle)) << lines[1];
    EXPECT_EQ(lines[0].rfind("battle 1-1 ", 0), 0u) << "a fresh save starts at the first level: " << lines[0];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(summary battles=2 wins=\d losses=\d coins=\+\d+ next=\d+-\d+)")))
        << lines[2];
}

// How many pixels of a PNG have each colour; empty when it cannot be read.
std::map<uint32_t, long> ColourCounts(const fs::path& file, int& width, int& height) {
    std::map<uint32_t, long> counts;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return counts;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return counts;
    width = rgba->w;
    height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint32_t*>(static_cast<const void*>(static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch));
        for (int x = 0; x < rgba->w; ++x) ++counts[row[x]];
    }
    SDL_FreeSurface(rgba);
    return counts;
}

// A picture of a battle: more than a few colours, none covering nearly all of it.
void ExpectABattlePicture(const fs::path& shot, int expectWidth, int expectHeight) {
    int width = 0, height = 0;
    const std::map<uint32_t, long> counts = ColourCounts(shot, width, height);
    ASSERT_FALSE(counts.empty()) << "cannot read " << shot << ": " << IMG_GetError();
    EXPECT_EQ(width, expectWidth);
    EXPECT_EQ(height, expectHeight);
    long most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    EXPECT_GE(counts.size(), 8u) << "a handful of colours at least: the field, its tiles, units and bars";
    EXPECT_LT(double(most), 0.9 * double(width) * double(height)) << "one colour covers nearly the whole picture";
}

TEST_F(IdleheroBinaryTest, ScreenshotsShowTheMainRoadBeingPlayedHeadlessAndInAWindow) {
    fs::path data = temp / "data";
    fs::path shot = temp / "battle.png";
    RunResult run = Run("--headless --frames 300 --seed 2 --data " + Quote(data.string()) + " --screenshot " +
                        Quote(shot.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectABattlePicture(shot, 1080, 1920);

    // A window on SDL's offscreen video driver: the same road, in the window's size. The libraries
    // that driver loads leave a few allocations behind at exit that a leak check cannot place (a
    // window run leaks the same 7 kB without the game), so a sanitized build checks no leaks here.
    fs::path windowShot = temp / "window.png";
    RunResult window = Run("--frames 600 --seed 2 --data " + Quote((temp / "data2").string()) + " --screenshot " +
                           Quote(windowShot.string()),
                           "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0");
    ASSERT_EQ(window.exitCode, 0) << window.err;
    ExpectABattlePicture(windowShot, 540, 960);
}

TEST_F(IdleheroBinaryTest, QuittingFlushesTheSettingsStores) {
    fs::path data = temp / "data";
    RunResult run = Run("--headless --frames 2 --data " + Quote(data.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(data / "settings.dat")) << "the sealed settings file is written at quit";
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.json")) << "the preferences are written at quit";
}

TEST_F(IdleheroBinaryTest, AnUnusableDataFolderIsAnErrorNotASilentRun) {
    fs::path file = temp / "plain-file";
    std::ofstream(file) << "x";
    RunResult run = Run("--headless --frames 1 --data " + Quote((file / "inside").string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot use the data folder"), std::string::npos) << run.err;
}

}  // namespace

// The colour of one pixel of a PNG as 0xRRGGBB; -1 when it cannot be read.
long PixelAt(const fs::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr || x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) {
        if (rgba != nullptr) SDL_FreeSurface(rgba);
        return -1;
    }
    const auto* p = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const long colour = (long(p[0]) << 16) | (long(p[1]) << 8) | long(p[2]);
    SDL_FreeSurface(rgba);
    return colour;
}

bool Greenish(long c) {
    const long r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
    return c >= 0 && g > r + 40 && g > b + 40;
}

// A play script run by the program: start-up, home, a battle, its result, Continue into the next battle
// and its result; screenshots
// of home and of the result checked by their pixels. A bad line exits 2 naming the file and line, and
// a damaged game database exits 1 naming the file, for the road as for a script.
TEST_F(IdleheroBinaryTest, PlayScriptsRunTheGameLikeAPlayerAndFailWithTheirLine) {
    const fs::path script = temp / "flow.play", home = temp / "home.png", result = temp / "result.png";
    const fs::path hub = temp / "hub.png";
    std::ofstream(script) << "expect \"Begin\" within 5s\n"
                             "screenshot " << home.string() << "\n"
                             "wait 1s\n"
                             "tap \"Events\"\n"
                             "wait 1s\n"
                             "screenshot " << hub.string() << "\n"
                             "tap \"Home\"\n"
                             "wait 1s\n"
                             "tap \"Battle\"\n"
                             "expect \"Continue\" within 120s\n"
                             "wait 1s\n"
                             "screenshot " << result.string() << "\n"
                             "tap \"Continue\"\n"
                             "wait 30f\n"
                             "tap \"Battle\"\n"  // the second level starts from the HUD's battle button
                             "expect \"Continue\" within 120s\n";
    const fs::path data = temp / "play";
    RunResult run = Run("--headless --play " + Quote(script.string()) + " --seed 7 --data " + Quote(data.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Home: the idle battle's arena (the first chapter's grass theme) behind the page, and the start
    // button's green low in the middle.
    const auto arena = [](long c) { return c == 0x5aa046L || c == 0x3c7832L; };  // the grass or its marks
    EXPECT_TRUE(arena(PixelAt(home, 100, 1000))) << std::hex << PixelAt(home, 100, 1000);
    EXPECT_TRUE(Greenish(PixelAt(home, 400, 1440))) << std::hex << PixelAt(home, 400, 1440);
    EXPECT_NE(PixelAt(home, 400, 1440), PixelAt(home, 400, 1700)) << "below the button: not the button";
    EXPECT_TRUE(arena(PixelAt(home, 400, 1700))) << "below the button: the arena " << std::hex << PixelAt(home, 400, 1700);
    // The hub at level 1: the creation circle is open (its panel shows where the lock would be), the
    // tavern beneath it carries its lock.
    const long open = PixelAt(hub, 300, 490), locked = PixelAt(hub, 300, 990);
    EXPECT_GT((open >> 16) & 0xff, 200) << std::hex << open;
    EXPECT_LT((locked >> 16) & 0xff, 120) << std::hex << locked;
    EXPECT_EQ(PixelAt(hub, 300, 1110), open) << "below the lock: the tavern's panel";
    // The result dialog: its light frame over the battle, and Continue's green low on it.
    EXPECT_TRUE(Greenish(PixelAt(result, 540, 1480))) << std::hex << PixelAt(result, 540, 1480);
    const long panel = PixelAt(result, 130, 950);
    EXPECT_GT((panel >> 16) & 0xff, 200) << std::hex << panel;

    std::ofstream(temp / "bad.play") << "expect \"Begin\"\n\nwait forever\n";
    RunResult bad = Run("--headless --play " + Quote((temp / "bad.play").string()) + " --data " + Quote(data.string()));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("bad.play:3: wait forever: \"forever\" is not a duration"), std::string::npos) << bad.err;

    // Damage the save: the start-up stops with the database's message, and the file stays as it is.
    const fs::path main2 = data / "main2";
    fs::resize_file(main2, 4096);
    const std::string bytes = Slurp(main2);
    RunResult damaged = Run("--headless --levels 1 --data " + Quote(data.string()));
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("main2"), std::string::npos) << damaged.err;
    EXPECT_EQ(damaged.out.find("battle "), std::string::npos) << "no battle is played";
    RunResult damagedPlay = Run("--headless --play " + Quote(script.string()) + " --data " + Quote(data.string()));
    EXPECT_EQ(damagedPlay.exitCode, 1);
    EXPECT_NE(damagedPlay.err.find("main2"), std::string::npos) << damagedPlay.err;
    EXPECT_EQ(Slurp(main2), bytes);
}
