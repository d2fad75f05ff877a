// idlehero: boots the engine, builds the start scene and runs the frame loop.
//
//   idlehero [--headless] [--frames N] [--seed N] [--data DIR] [--help]
//
// Exit codes: 0 after a clean run, 1 when the run could not start (data folder), 2 for bad arguments.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/DataFolder.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int DEFAULT_FRAMES = 600;
constexpr float FIXED_STEP = 1.f / 60.f;

const char* const USAGE =
    "Usage: idlehero [options]\n"
    "  --headless     run without a window, on a fixed 1/60 s step\n"
    "  --frames N     run N frames, then quit (default 600)\n"
    "  --seed N       seed the random streams (a whole number, 0 or more)\n"
    "  --data DIR     save folder (default $XDG_DATA_HOME/idlehero or ~/.local/share/idlehero)\n"
    "  --help         show this text\n";

struct Options {
    bool headless = false;
    bool help = false;
    int frames = DEFAULT_FRAMES;
    std::optional<uint64_t> seed;
    std::optional<std::string> dataDir;
};

// Decimal digits only, no sign, no spaces, within the limit.
std::optional<uint64_t> ParseNumber(std::string_view text, uint64_t limit) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Returns an error message, or nothing when the arguments are fine.
std::optional<std::string> ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            std::size_t eq = arg.find('=');
            if (eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        auto value = [&](std::string_view& out) -> std::optional<std::string> {
            if (inlineValue) {
                out = *inlineValue;
                return std::nullopt;
            }
            if (i + 1 >= argc) return std::string(name) + " needs a value";
            out = argv[++i];
            return std::nullopt;
        };

        if (name == "--help" || name == "-h") {
            if (inlineValue) return std::string(name) + " takes no value";
            options.help = true;
        } else if (name == "--headless") {
            if (inlineValue) return std::string(name) + " takes no value";
            options.headless = true;
        } else if (name == "--frames") {
            std::string_view text;
            if (auto error = value(text)) return error;
            std::optional<uint64_t> n = ParseNumber(text, 2147483647u);
            if (!n) return "--frames needs a whole number from 0 to 2147483647, not \"" + std::string(text) + "\"";
            options.frames = static_cast<int>(*n);
        } else if (name == "--seed") {
            std::string_view text;
            if (auto error = value(text)) return error;
            std::optional<uint64_t> n = ParseNumber(text, UINT64_MAX);
            if (!n) return "--seed needs a whole number from 0 to 18446744073709551615, not \"" + std::string(text) + "\"";
            options.seed = *n;
        } else if (name == "--data") {
            std::string_view text;
            if (auto error = value(text)) return error;
            if (text.empty()) return std::string("--data needs a folder");
            options.dataDir = std::string(text);
        } else {
            return "unknown option \"" + std::string(arg) + "\"";
        }
    }
    return std::nullopt;
}

// [SECTION] Start scene
// Until the game's own scenes exist the start scene is a small placeholder: a turning marker and a
// clock routine, enough to drive every step of the frame loop.
class Spinner : public engine::Component {
public:
    void Update() override {
        glm::vec3 euler = GetTransform().LocalEulerAngles();
        euler.y += 90.f * engine::Time::DeltaTime();
        GetTransform().SetLocalEulerAngles(euler);
    }
};

class RunClock : public engine::Component {
public:
    int ticks = 0;

    void Start() override { StartRoutine(Count(), "run clock"); }

private:
    engine::Routine Count() {
        for (;;) {
            co_await engine::WaitSeconds{1.f};
            ++ticks;
            LOG_DEBUG("game time ", engine::Time::ScaledTime(), " s, frame ", engine::Time::FrameCount());
        }
    }
};

void BuildStartScene() {
    engine::SceneObject* root = engine::SceneObject::Create("Main");
    engine::SceneObject* marker = engine::SceneObject::Create("Marker", root);
    marker->AddComponent<Spinner>();
    root->AddComponent<RunClock>();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (std::optional<std::string> error = ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "idlehero: %s\n%s", error->c_str(), USAGE);
        return EXIT_BAD_ARGUMENTS;
    }
    if (options.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }

    if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);
    std::string folderError;
    if (!engine::DataFolder::Ensure(&folderError)) {
        std::fprintf(stderr, "idlehero: cannot use the data folder %s: %s\n", engine::DataFolder::Path().c_str(),
                     folderError.c_str());
        return 1;
    }

    if (options.seed) engine::Random::SeedAll(*options.seed);
    if (!options.headless) LOG_INFO("idlehero: no window yet in this build; running headless");
    engine::Engine::SetFixedStep(true, FIXED_STEP);

    BuildStartScene();
    for (int frame = 0; frame < options.frames; ++frame) engine::Engine::Tick(FIXED_STEP);

    LOG_INFO("idlehero: ran ", options.frames, " frames, ", engine::Time::ScaledTime(), " s of game time, data in ",
             engine::DataFolder::Path());
    engine::Engine::NotifyApplicationQuit();
    engine::Engine::Reset();
    return 0;
}
