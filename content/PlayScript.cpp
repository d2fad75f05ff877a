/*
 * Parses a script of UI steps in full, then starts the game and plays the steps against it through
 * a queued input source. Parse turns each line into a Step, so a bad line is reported before
 * anything is booted. Run boots the services, ticks the launch scene until it reaches home, and
 * hands the steps in order to RunStep. RunStep looks its targets up in the live UI tree, queues
 * pointer events, and advances the engine through Player. Time is counted in fixed frames, so
 * durations do not depend on the wall clock. Once the services are up, each exit goes through one
 * closing routine that saves and tears down.
 */
#include "content/PlayScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/FrameDrawing.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/startup/Launcher.h"
#include "ui/scene/SceneMag.h"

namespace {

// Both the engine tick and the conversion of seconds into frames use this value; they must agree
// or a "2s" step would not last two game seconds.
constexpr float STEP = 1.f / 60.f;
// 3600 frames, 60 seconds of game time. Run applies it twice, once to the launcher and once to the
// wait for the first scene root.
constexpr int START_UP_FRAMES = 60 * 60;
constexpr double DEFAULT_HOLD_SECONDS = 1.0;
constexpr double DEFAULT_EXPECT_SECONDS = 1.0;
// Frames the pointer takes to travel; a drag lasts two more, one for the press and one for the
// release.
constexpr int DRAG_FRAMES = 10;

// Splits a line into words; a double-quoted word keeps its spaces (\" and \\ inside it). The quoted
// flag of each word is kept. False with a reason for an open quote.
struct Word {
    std::string text;
    // Parse depends on this flag: it tells a text target from a path, and keeps a quoted word from
    // being read as a verb or a duration.
    bool quoted = false;
};

// A blank line gives no words and still succeeds, so the caller must skip blank lines before using
// the first word. An empty pair of quotes does give a word, quoted and with empty text.
bool Split(const std::string& line, std::vector<Word>& words, std::string& reason) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // A backslash before any other character is kept as it is, so "a\b" stays three
                // characters long.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text.push_back(line[i++]);
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.text.push_back(c);
                }
            }
            if (!closed) {
                reason = "a quote is not closed";
                return false;
            }
            // Refuses input such as "Battle"x, which would otherwise split into two words without
            // a space between them. A quote inside an unquoted word is an ordinary character.
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                reason = "a quoted text must be followed by a space";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word.text.push_back(line[i++]);
        }
        words.push_back(std::move(word));
    }
    return true;
}

// "2s", "0.5s", "30f".
bool ParseDuration(const Word& word, bool& frames, double& amount) {
    const std::string& t = word.text;
    // The shortest duration is one digit and a unit, and a quoted "2s" is text, not a duration.
    if (word.quoted || t.size() < 2) return false;
    const char unit = t.back();
    if (unit != 's' && unit != 'f') return false;
    const std::string number = t.substr(0, t.size() - 1);
    bool dot = false;
    for (char c : number) {
        // One dot is allowed, and for seconds alone: "0.5s" passes while "1.5f" and "1.2.3s" are
        // refused.
        if (c == '.' && !dot && unit == 's') {
            dot = true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    // Digits are needed on both sides of a dot, so ".5s" and "2.s" fail. After these checks
    // std::stod gets plain digits with at most one inner dot, and has no reason to throw.
    if (number.empty() || number.front() == '.' || number.back() == '.' || number.size() > 9) return false;
    frames = unit == 'f';
    amount = std::stod(number);
    return true;
}

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

int FramesOf(bool frames, double amount) {
    // Seconds round up to whole frames: 0.5s gives 30, and 0.01s, which is 0.6 of a frame, gives
    // 1. The small subtraction keeps a quotient a hair above a whole number from costing an extra
    // frame.
    return frames ? static_cast<int>(amount) : static_cast<int>(std::ceil(amount / STEP - 1e-6));
}

// The driver's loop: one engine frame at a time. A battle starts as the script presses its button.
class Player {
public:
    // The engine is given a pointer to this queue, so the player must outlive the attachment; Run
    // resets the input while the player still exists.
    engine::QueueInputSource input;

    void Frame() { engine::Engine::Tick(STEP); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

// The object a press on `target` aims at, or a reason.
engine::SceneObject* Resolve(const PlayScript::Target& target, std::string& reason) {
    // Collects distinct candidates first, so that no match and several matches can be told apart
    // below.
    std::vector<engine::SceneObject*> found;
    if (target.byText) {
        for (const engine::UiQuery::TextHit& hit : engine::UiQuery::VisibleTexts(target.value)) {
            engine::SceneObject* object = hit.object;
            // Climbs from the text's own object to the nearest ancestor with a button, since the
            // press is meant for the button and not its label. With no button on the way up, the
            // text object itself remains the target.
            for (engine::SceneObject* p = hit.object; p != nullptr; p = p->Parent()) {
                if (p->GetComponent<engine::Button>() != nullptr) {
                    object = p;
                    break;
                }
            }
            // Two matching texts inside one button lead to the same object, which must count once
            // or the target would look ambiguous.
            if (std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
        }
    } else {
        found = engine::UiQuery::FindByPath(target.value);
    }
    if (found.empty()) {
        reason = target.byText ? "no visible text contains \"" + target.value + "\"" : "no object at " + target.value;
        return nullptr;
    }
    if (found.size() > 1) {
        reason = target.Describe() + " is ambiguous:";
        for (engine::SceneObject* object : found) reason += " " + engine::UiQuery::PathOf(*object);
        return nullptr;
    }
    return found.front();
}

// The point to press on `target`, when nothing covers it.
std::optional<glm::vec2> PressPoint(const PlayScript::Target& target, std::string& reason) {
    // Everything here is a query: a failed lookup returns before any event is queued, so no press
    // is left half done.
    engine::SceneObject* object = Resolve(target, reason);
    if (object == nullptr) return std::nullopt;
    const std::optional<glm::vec2> point = engine::UiQuery::ScreenCentre(*object);
    if (!point) {
        reason = engine::UiQuery::PathOf(*object) + " is not on the UI";
        return std::nullopt;
    }
    if (engine::SceneObject* cover = engine::UiQuery::CoverAt(*object, *point)) {
        reason = engine::UiQuery::PathOf(*object) + " is covered by " + engine::UiQuery::PathOf(*cover);
        return std::nullopt;
    }
    return point;
}

// Draws the current state into a new offscreen renderer of the screen's size. No engine frame is
// ticked, so taking a picture does not move the game on.
bool WriteScreenshot(const std::string& file, std::string& reason) {
    std::string error;
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height(), &error);
    if (!renderer) {
        reason = "cannot draw: " + error;
        return false;
    }
    engine::DrawFrame(*renderer);
    if (!renderer->SavePng(file, &error)) {
        reason = "cannot write " + file + ": " + error;
        return false;
    }
    return true;
}

// Runs one step; false with a reason when it fails.
bool RunStep(const PlayScript::Step& step, Player& player, std::ostream& out, std::string& reason) {
    using Verb = PlayScript::Verb;
    switch (step.verb) {
        case Verb::Tap:
        case Verb::Hold: {
            // The point is worked out once, before the press. The release uses the same point even
            // if the object moves or disappears in between.
            const std::optional<glm::vec2> point = PressPoint(step.targets[0], reason);
            if (!point) return false;
            player.input.Push(engine::InputEvent::PointerMove(*point));
            player.input.Push(engine::InputEvent::PointerDown(*point));
            // Runs a frame between press and release, so that the two are not queued for the same
            // frame.
            player.Frame();
            // The frame just run counts towards the hold: "30f" runs 29 more here. A duration of
            // zero is clamped and behaves like a tap.
            if (step.verb == Verb::Hold) player.Frames(std::max(0, FramesOf(step.frames, step.amount) - 1));
            player.input.Push(engine::InputEvent::PointerUp(*point));
            player.Frame();
            return true;
        }
        case Verb::Drag: {
            const std::optional<glm::vec2> from = PressPoint(step.targets[0], reason);
            if (!from) return false;
            // Both ends are resolved before the button goes down. The end is not tested for a
            // cover, unlike the start.
            engine::SceneObject* to = Resolve(step.targets[1], reason);
            if (to == nullptr) return false;
            const std::optional<glm::vec2> end = engine::UiQuery::ScreenCentre(*to);
            if (!end) {
                reason = engine::UiQuery::PathOf(*to) + " is not on the UI";
                return false;
            }
            player.input.Push(engine::InputEvent::PointerMove(*from));
            player.input.Push(engine::InputEvent::PointerDown(*from));
            player.Frame();
            for (int i = 1; i <= DRAG_FRAMES; ++i) {
                // Runs from 0.1 to 1.0, so the last move lands exactly on the end point. A drag
                // from x 100 to x 300 passes 120, 140 and so on up to 300.
                const float t = static_cast<float>(i) / DRAG_FRAMES;
                player.input.Push(engine::InputEvent::PointerMove(*from + (*end - *from) * t));
                player.Frame();
            }
            player.input.Push(engine::InputEvent::PointerUp(*end));
            player.Frame();
            return true;
        }
        case Verb::Wait:
            player.Frames(FramesOf(step.frames, step.amount));
            return true;
        case Verb::Expect: {
            const int frames = FramesOf(step.frames, step.amount);
            // Looks before running a frame, so a text already on screen passes without advancing
            // the game. With 60 frames allowed there are up to 61 looks, the last one after the
            // final frame; "within 0s" looks once.
            for (int i = 0;; ++i) {
                if (!engine::UiQuery::VisibleTexts(step.text).empty()) return true;
                if (i >= frames) break;
                player.Frame();
            }
            reason = "no visible text contains \"" + step.text + "\"";
            return false;
        }
        case Verb::Screenshot:
            return WriteScreenshot(step.text, reason);
        case Verb::Dump:
            out << engine::UiQuery::Dump();
            return true;
    }
    return false;
}

}  // namespace

std::string PlayScript::Target::Describe() const { return byText ? "\"" + value + "\"" : value; }

// Stops at the first bad line and drops the steps gathered so far, so the caller gets a whole
// script or none.
std::optional<std::vector<PlayScript::Step>> PlayScript::Parse(const std::string& file, const std::string& text,
                                                                std::string* error) {
    std::vector<Step> steps;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // Trimming also removes the carriage return that CRLF files leave at the end, as Run reads
        // the script in binary mode.
        const std::string line = Trim(raw);
        // A '#' is a comment mark only at the start of a line; after a step it is read as one more
        // argument.
        if (line.empty() || line.front() == '#') continue;
        Step step;
        step.line = number;
        step.source = line;
        std::string reason;
        std::vector<Word> words;
        // Returns std::nullopt so that each check can report and leave in one statement. The
        // message is skipped when the caller passed no error string.
        auto fail = [&](const std::string& why) {
            if (error != nullptr) *error = file + ":" + std::to_string(number) + ": " + line + ": " + why;
            return std::nullopt;
        };
        if (!Split(line, words, reason)) return fail(reason);
        // A quoted first word becomes an empty verb, which matches no branch and ends as an
        // unknown step. The first word exists because blank lines were skipped above.
        const std::string verb = words.front().quoted ? std::string() : words.front().text;
        const std::size_t args = words.size() - 1;
        auto target = [&](const Word& w) { return Target{w.quoted, w.text}; };
        if (verb == "tap" || verb == "hold") {
            step.verb = verb == "tap" ? Verb::Tap : Verb::Hold;
            const std::size_t most = step.verb == Verb::Hold ? 2 : 1;
            if (args < 1 || args > most) return fail(verb + (most == 1 ? " takes one target" : " takes a target and a duration"));
            if (words[1].text.empty()) return fail("the target is empty");
            step.targets.push_back(target(words[1]));
            // Set before the optional duration is parsed, which overwrites it. It is in seconds,
            // matching the step's default of not counting frames. A tap gets it too, but RunStep
            // does not read it there.
            step.amount = DEFAULT_HOLD_SECONDS;
            if (args == 2 && !ParseDuration(words[2], step.frames, step.amount)) {
                return fail("\"" + words[2].text + "\" is not a duration (2s, 0.5s or 30f)");
            }
        } else if (verb == "drag") {
            step.verb = Verb::Drag;
            if (args != 2) return fail("drag takes two targets");
            if (words[1].text.empty() || words[2].text.empty()) return fail("a target is empty");
            step.targets = {target(words[1]), target(words[2])};
        } else if (verb == "wait") {
            step.verb = Verb::Wait;
            if (args != 1) return fail("wait takes one duration");
            if (!ParseDuration(words[1], step.frames, step.amount)) {
                return fail("\"" + words[1].text + "\" is not a duration (2s, 0.5s or 30f)");
            }
        } else if (verb == "expect") {
            step.verb = Verb::Expect;
            // Two arguments are refused, so a duration without "within" is an error and not
            // silently ignored.
            if (args != 1 && args != 3) return fail("expect takes a quoted text and, optionally, within DURATION");
            if (!words[1].quoted || words[1].text.empty()) return fail("expect needs a quoted, non-empty text");
            step.text = words[1].text;
            step.amount = DEFAULT_EXPECT_SECONDS;
            if (args == 3) {
                if (words[2].quoted || words[2].text != "within") return fail("expected \"within\", not \"" + words[2].text + "\"");
                if (!ParseDuration(words[3], step.frames, step.amount)) {
                    return fail("\"" + words[3].text + "\" is not a duration (2s, 0.5s or 30f)");
                }
            }
        } else if (verb == "screenshot") {
            step.verb = Verb::Screenshot;
            if (args != 1) return fail("screenshot takes one file name");
            const std::string& name = words[1].text;
            // The name needs something before the extension, so ".png" alone fails, and the
            // comparison is case-sensitive.
            if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".png") != 0) return fail("the file must end in .png");
            step.text = name;
        } else if (verb == "dump") {
            step.verb = Verb::Dump;
            if (args != 0) return fail("dump takes nothing");
        } else {
            return fail("unknown step \"" + words.front().text + "\" (tap, hold, drag, wait, expect, screenshot, dump)");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The order matters: parse, boot, set up fonts, clock, seed and input, then load the launch scene.
// Returns before the boot succeeds bypass the closing routine, because its set-up has not happened
// yet.
int PlayScript::Run(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::ifstream in(options.file, std::ios::binary);
    if (!in) {
        err << options.file << ": cannot read the script\n";
        return EXIT_STEP_FAILED;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<std::vector<Step>> steps = Parse(options.file, text.str(), &error);
    if (!steps) {
        err << error << "\n";
        return EXIT_STEP_FAILED;
    }
    if (!GameServices::Boot(BootOptions{options.dataDir}, &error)) {
        err << "idlehero: " << error << "\n";
        return 1;
    }
    // Fonts are set up just for scripts that take a screenshot. If they cannot be initialised the
    // run goes on with the text measuring already in place.
    const bool drawing = std::any_of(steps->begin(), steps->end(), [](const Step& s) { return s.verb == Verb::Screenshot; });
    const bool fonts = drawing && engine::SdlFonts::Init();
    if (fonts) engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
    engine::Engine::SetFixedStep(true, STEP);
    // Seeded before the first frame, so random draws made through the engine during start-up
    // follow the given seed too.
    engine::Random::SeedAll(options.seed);
    auto player = std::make_unique<Player>();
    engine::Input::Attach(&player->input);
    // Closes the run and passes the status through. Storage and preferences are written before the
    // services that are shut down next, and the input lets go of the player's queue before the
    // player is destroyed.
    auto finish = [&](int status) {
        KVStorage::Flush();
        CPlayerPrefs::Save();
        GameServices::Shutdown();
        engine::Input::Reset();
        if (fonts) {
            engine::TextMetrics::Set(nullptr);
            engine::SdlFonts::Shutdown();
        }
        return status;
    };

    Ostrel::StartupHook::Run();  // the event system that turns presses into UI events
    LaunchScene::Load();
    // Ends as soon as the launcher reports any outcome other than running, or when the frame limit
    // is used up. The check below treats everything but home as a failure.
    for (int i = 0; i < START_UP_FRAMES && Launcher::LastOutcome() == Launcher::Outcome::Running; ++i) player->Frame();
    if (Launcher::LastOutcome() != Launcher::Outcome::Home) {
        err << "idlehero: " << (Launcher::LastFailure().empty() ? "the start-up did not finish" : Launcher::LastFailure())
            << "\n";
        return finish(1);
    }
    // Reaching home as an outcome does not mean its scene is built, so frames run until a scene
    // root exists for the first step to search.
    for (int i = 0; i < START_UP_FRAMES && SceneMag::CurrentRoot() == nullptr; ++i) player->Frame();

    // Later steps rely on the state earlier ones left behind, so the first failure ends the run;
    // saving and shutdown still take place.
    for (const Step& step : *steps) {
        std::string reason;
        if (!RunStep(step, *player, out, reason)) {
            err << options.file << ":" << step.line << ": " << step.source << ": " << reason << "\n";
            return finish(EXIT_STEP_FAILED);
        }
    }
    return finish(0);
}
