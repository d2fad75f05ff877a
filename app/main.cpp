// idlehero: boots the engine and plays the game's main road (MainRoadDirector), in an SDL2 window when
// a display is there and headless otherwise.
//
//   idlehero [--headless] [--levels K] [--frames N] [--seed N] [--data DIR] [--screenshot FILE]
//            [--play FILE] [--help]
//
// Headless without a frame count or screenshot (or with --levels) plays K battles of the main road
// (default 1) and prints one line per battle and a summary. Otherwise the road is played frame by frame,
// in the window until it is closed or for the frames counted, printing each battle's line as it ends.
//
// --play FILE plays the script headless (content/PlayScript), step by step as a player would.
//
// Exit codes: 0 after a clean run, 1 when the run could not start (data folder, game database), a battle
// never ended or the screenshot could not be written, 2 for bad arguments and for a play script with a
// bad line or a failed step.

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/render/SdlFonts.h"
#include "engine/sdl/SdlInputSource.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TextMetrics.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameDrawing.h"
#include "content/GameServices.h"
#include "foundation/ostrel/StartupHook.h"
#include "content/HeadlessRoad.h"
#include "content/PlayScript.h"
#include "content/MainRoadDirector.h"
#include "ui/scene/SettingsFlush.h"
#include "platform/audio/AudioController.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int DEFAULT_FRAMES = 600;
constexpr float FIXED_STEP = 1.f / 60.f;
constexpr float MAX_WINDOW_STEP = 0.1f;  // a stalled window does not jump the game ahead
constexpr int WINDOW_WIDTH = 540;        // half the phone's 1080 x 1920, to fit a desktop
constexpr int WINDOW_HEIGHT = 960;

const char* const USAGE =
    "Usage: idlehero [options]\n"
    "  --headless         run without a window, on a fixed 1/60 s step; without --frames or\n"
    "                     --screenshot it plays --levels battles of the main road and a summary\n"
    "  --levels K         play K battles of the main road headless (default 1), then quit\n"
    "  --frames N         play the main road for N frames, then quit (default 600 headless; a\n"
    "                     window runs until closed); each battle's line is printed as it ends\n"
    "  --seed N           seed the random streams (a whole number, 0 or more)\n"
    "  --data DIR         save folder (default $XDG_DATA_HOME/idlehero or ~/.local/share/idlehero)\n"
    "  --screenshot FILE  after the last frame, write what the game shows to FILE as PNG\n"
    "  --play FILE        play the script FILE headless (tap, hold, drag, wait, expect, screenshot,\n"
    "                     dump; one step a line); a bad line or failed step exits 2\n"
    "  --help             show this text\n";

struct Options {
    bool headless = false;
    bool help = false;
    int frames = DEFAULT_FRAMES;
    bool framesGiven = false;
    std::optional<uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    std::optional<int> levels;
    std::optional<std::string> play;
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
            options.framesGiven = true;
        } else if (name == "--levels") {
            std::string_view text;
            if (auto error = value(text)) return error;
            std::optional<uint64_t> n = ParseNumber(text, 2147483647u);
            if (!n || *n == 0) return "--levels needs a whole number from 1 to 2147483647, not \"" + std::string(text) + "\"";
            options.levels = static_cast<int>(*n);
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
        } else if (name == "--play") {
            std::string_view text;
            if (auto error = value(text)) return error;
            if (text.empty()) return std::string("--play needs a script file");
            options.play = std::string(text);
        } else if (name == "--screenshot") {
            std::string_view text;
            if (auto error = value(text)) return error;
            if (text.empty()) return std::string("--screenshot needs a file name");
            options.screenshot = std::string(text);
        } else {
            return "unknown option \"" + std::string(arg) + "\"";
        }
    }
    return std::nullopt;
}

// The services kept across scenes, and the director playing the main road. Each battle's line goes to
// stdout as it ends.
MainRoadDirector* BuildGame() {
    engine::SceneObject* services = engine::SceneObject::Create("Services");
    services->SetDontDestroyOnLoad();
    services->AddComponent<SettingsFlusher>();  // both settings stores on disk on quit and focus loss
    Ostrel::StartupHook::Run();  // "Prefabs/Bootstrap": the event system that turns pointers into UI events

    MainRoadDirector* director = MainRoadDirector::Create(0);
    director->onBattle = [](const MainRoadDirector::BattleLine& line) { std::cout << line.Text() << std::endl; };
    return director;
}

bool WriteScreenshot(engine::SdlRenderer* windowRenderer, const std::string& file) {
    std::string error;
    std::unique_ptr<engine::SdlRenderer> offscreen;
    engine::SdlRenderer* renderer = windowRenderer;
    if (renderer == nullptr) {
        offscreen = engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height(), &error);
        if (!offscreen) {
            std::fprintf(stderr, "idlehero: cannot draw the screenshot: %s\n", error.c_str());
            return false;
        }
        renderer = offscreen.get();
    }
    engine::DrawFrame(*renderer);
    if (!renderer->SavePng(file, &error)) {
        std::fprintf(stderr, "idlehero: cannot write the screenshot %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    LOG_INFO("idlehero: screenshot written to ", file);
    return true;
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

    if (options.play) {
        if (options.levels || options.framesGiven || options.screenshot) {
            std::fprintf(stderr, "idlehero: --play cannot be combined with --levels, --frames or --screenshot\n%s", USAGE);
            return EXIT_BAD_ARGUMENTS;
        }
        PlayOptions playOptions;
        playOptions.file = *options.play;
        playOptions.dataDir = engine::DataFolder::Path();
        playOptions.seed = options.seed.value_or(0);
        const int status = PlayScript::Run(playOptions, std::cout, std::cerr);
        SDL_Quit();
        return status;
    }

    // The main road played by itself: K battles, one line each, then a summary.
    const bool road = options.levels.has_value() ||
                      (options.headless && !options.framesGiven && !options.screenshot.has_value());
    if (road) {
        HeadlessOptions roadOptions;
        roadOptions.seed = options.seed.value_or(0);
        roadOptions.levels = options.levels.value_or(1);
        roadOptions.dataDir = engine::DataFolder::Path();
        return HeadlessRoad::Run(roadOptions, std::cout, std::cerr);
    }

    // The save, the game's content and its services, for the road played frame by frame below.
    std::string prepareError;
    if (!GameServices::Boot(BootOptions{engine::DataFolder::Path()}, &prepareError)) {
        std::fprintf(stderr, "idlehero: cannot use the data folder %s: %s\n", engine::DataFolder::Path().c_str(),
                     prepareError.c_str());
        return 1;
    }

    // The window, when there is a display; headless otherwise (and when the window cannot open).
    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless) {
        if (engine::SdlWindow::DisplayAvailable()) {
            std::string error;
            window = engine::SdlWindow::Open("Idle Hero", WINDOW_WIDTH, WINDOW_HEIGHT, &error);
            if (!window) LOG_WARN("idlehero: cannot open a window (", error, "); running headless");
        } else {
            LOG_INFO("idlehero: no display; running headless");
        }
    }
    const bool windowed = window != nullptr;
    const bool drawing = windowed || options.screenshot.has_value();
    if (drawing && engine::SdlFonts::Init()) engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());

    engine::SdlInputSource sdlInput;
    engine::SdlAudioBackend* audio = nullptr;
    if (windowed) {
        engine::Input::Attach(&sdlInput);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            auto backend = std::make_unique<engine::SdlAudioBackend>();
            if (backend->Open()) {
                audio = backend.get();
                engine::AudioSystem::SetBackend(std::move(backend));
                // The music started at boot on the silent backend: start it again on this one.
                if (AudioController* controller = AudioController::CachedInstance()) controller->ResumeBackgroundMusic();
            }
        } else {
            LOG_WARN("idlehero: no audio (", SDL_GetError(), "); playing silently");
        }
    }
    engine::Engine::SetFixedStep(!windowed, FIXED_STEP);

    const engine::Ref<MainRoadDirector> director(BuildGame());
    // A window runs until it is closed unless a frame count was given; headless runs always count.
    const bool counted = !windowed || options.framesGiven;
    int frames = 0;
    uint64_t last = SDL_GetPerformanceCounter();
    while (!counted || frames < options.frames) {
        float dt = FIXED_STEP;
        if (windowed) {
            const uint64_t now = SDL_GetPerformanceCounter();
            dt = std::min(MAX_WINDOW_STEP, float(double(now - last) / double(SDL_GetPerformanceFrequency())));
            last = now;
        }
        engine::Engine::Tick(dt);
        ++frames;
        if (windowed) {
            engine::DrawFrame(window->Renderer());
            window->Renderer().Present();
            // The platform's target frame rate: wait out the rest of the frame.
            const double frameSeconds =
                double(SDL_GetPerformanceCounter() - last) / double(SDL_GetPerformanceFrequency());
            const double wait = engine::Application::PacingDelay(frameSeconds);
            if (wait > 0.0) SDL_Delay(static_cast<uint32_t>(wait * 1000.0));
        }
        if (engine::Input::QuitRequested()) break;
        // A start-up that failed keeps its message on screen in a window until it is closed.
        if (director && director->GetPhase() == MainRoadDirector::Phase::Failed && (!windowed || director->Booted())) break;
    }
    bool roadFailed = false;
    if (!director) {
        std::fprintf(stderr, "idlehero: the main road stopped\n");
        roadFailed = true;
    } else if (director->GetPhase() == MainRoadDirector::Phase::Failed) {
        std::fprintf(stderr, "idlehero: %s\n", director->FailureMessage().c_str());
        roadFailed = true;
    }

    bool shotWritten = true;
    if (options.screenshot) shotWritten = WriteScreenshot(windowed ? &window->Renderer() : nullptr, *options.screenshot);

    LOG_INFO("idlehero: ran ", frames, " frames, ", engine::Time::ScaledTime(), " s of game time, data in ",
             engine::DataFolder::Path());
    // A quit from the window was already told to the components.
    if (!engine::Input::QuitRequested()) engine::Engine::NotifyApplicationQuit();
    GameServices::Shutdown();
    engine::Input::Reset();
    if (audio != nullptr) engine::AudioSystem::SetBackend(nullptr);
    engine::TextMetrics::Set(nullptr);
    engine::SdlFonts::Shutdown();
    window.reset();
    SDL_Quit();
    return shotWritten && !roadFailed ? 0 : 1;
}
