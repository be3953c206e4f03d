/*
 * Plays a text script, line by line, against the running player. LoadText turns each line into a
 * step name, its words, the raw rest and an optional moment, and refuses unknown steps, so
 * application steps must be added before loading. Run waits for each line's moment and calls its
 * step; steps queue touches, keys or text on the scripted input and run frames through the
 * StepFrame hook until that input is used up. A failing step returns false with an error text,
 * which Run prefixes with source and line number. The loops that run frames all stop on a quit
 * request.
 */
#include "platform/runtime/ScriptRunner.h"

#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/ScriptedInput.h"
#include "platform/os/Files.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Ascii.h"
#include "platform/ui/UiDriver.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace Engine {

namespace {

// A scripted finger apart from the mouse's emulated ones, so a script and a
// hand on the mouse do not end each other's touches.
constexpr int kScriptFinger = 9;
// How long "until" waits when its line gives no time.
constexpr double kDefaultUntilSeconds = 30.0;
constexpr int kDragSteps = 5;
// Also caps the notches of "wheel" and the frames of "gyro".
constexpr int kMaxDragSteps = 600;
constexpr int kMaxScreenEdge = 16384;

nlohmann::json RectJson(const Engine::Rect& aRect)
{
    return {{"x", aRect.x}, {"y", aRect.y}, {"width", aRect.width}, {"height", aRect.height}};
}

// What takes a tap meant for the object, when something else does.
void AddCover(const UI::UiDriver::Node& aNode, nlohmann::json& aEntry)
{
    if (!aNode.coveredBy.empty()) {
        aEntry["coveredBy"] = {{"path", aNode.coveredBy}, {"rect", RectJson(aNode.coverRect)}};
    }
    if (!aNode.blockedBy.empty()) {
        aEntry["under"] = aNode.blockedBy;
    }
}

// Counts blank-separated words, so a name with a blank in it is two arguments here. With aMin 4
// and aMax 5, six words give "takes 4 to 5 argument(s), not 6".
bool WantArgs(const ScriptRunner::Line& aLine, std::size_t aMin, std::size_t aMax, std::string& aError)
{
    if (aLine.words.size() < aMin || aLine.words.size() > aMax) {
        aError = "\"" + aLine.step + "\" takes " +
                 (aMin == aMax ? std::to_string(aMin) : std::to_string(aMin) + " to " + std::to_string(aMax)) +
                 " argument(s), not " + std::to_string(aLine.words.size());
        return false;
    }
    return true;
}

// The line's first words as numbers, as many as aValues holds.
template <std::size_t N>
bool ReadNumbers(const ScriptRunner::Line& aLine, float (&aValues)[N], std::string& aError)
{
    // The index is not checked against the line's length: WantArgs must have passed first, which
    // callers ensure by the order of their || conditions.
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<double> value = ScriptRunner::ParseNumber(aLine.words[i]);
        // Whole numbers up to this bound survive the cast to float unchanged, since a float holds
        // them exactly up to 16777216.
        if (!value || std::abs(*value) > 1e7) {
            aError = "\"" + aLine.words[i] + "\" is not a number";
            return false;
        }
        aValues[i] = static_cast<float>(*value);
    }
    return true;
}

// The optional count at aIndex (aDefault when the line ends before it),
// a whole number from 1 to aMax.
bool ReadCount(const ScriptRunner::Line& aLine, std::size_t aIndex, int aDefault, int aMax, const char* aWhat,
               int& aCount, std::string& aError)
{
    aCount = aDefault;
    if (aLine.words.size() <= aIndex) {
        return true;
    }
    const std::optional<double> value = ScriptRunner::ParseNumber(aLine.words[aIndex]);
    // The floor test refuses fractions: 5 passes, 5.5 does not. The upper bound also keeps the
    // cast to int in range.
    if (!value || *value < 1 || *value > aMax || *value != std::floor(*value)) {
        aError = "\"" + aLine.words[aIndex] + "\" is not a number of " + aWhat + " (1 to " + std::to_string(aMax) + ")";
        return false;
    }
    aCount = static_cast<int>(*value);
    return true;
}

} // namespace

// StepFrame alone gets a default, because it is called without a check; the other callbacks may
// stay empty and are tested where they are used. The built-in steps are added here, so a later
// AddStep of the same name replaces one.
ScriptRunner::ScriptRunner(Input::ScriptedInput& aInput, Hooks aHooks) : _input(aInput), _hooks(std::move(aHooks))
{
    if (!_hooks.StepFrame) {
        _hooks.StepFrame = [] { Player::Step(); };
    }
    AddBuiltinSteps();
}

// Run looks the name up again, so replacing a step also changes lines that are already loaded.
// "at" and "frame" do not work as step names: ReadTiming takes them for timing prefixes.
void ScriptRunner::AddStep(const std::string& aName, Step aStep)
{
    _steps[aName] = std::move(aStep);
}

bool ScriptRunner::HasStep(const std::string& aName) const
{
    return _steps.count(aName) != 0;
}

// Cuts a line into step, rest and words; rest keeps its inner blanks as typed. "click Buy  Button"
// gives step "click", rest "Buy  Button" and the words "Buy" and "Button". aText must hold
// something besides blanks, or substr throws: LoadText skips blank lines, and ReadTiming passes
// text that begins at a word.
ScriptRunner::Line ScriptRunner::Split(const std::string& aText, int aNumber)
{
    Line line;
    line.number = aNumber;
    std::size_t start = aText.find_first_not_of(" \t");
    std::size_t end = aText.find_first_of(" \t", start);
    // With no blank after the step, end is npos: the step runs to the end of the text, and rest
    // and words stay empty.
    line.step = aText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end != std::string::npos) {
        const std::size_t restStart = aText.find_first_not_of(" \t", end);
        if (restStart != std::string::npos) {
            line.rest = aText.substr(restStart);
        }
    }
    std::istringstream words(line.rest);
    for (std::string word; words >> word;) {
        line.words.push_back(word);
    }
    return line;
}

bool ScriptRunner::Load(const std::string& aPath)
{
    // Binary mode leaves the line ends as they are; LoadText strips a trailing carriage return
    // itself.
    std::ifstream in(aPath, std::ios::binary);
    if (!in) {
        _error = "cannot read the script \"" + aPath + "\"";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), aPath);
}

// Parses the whole script before anything runs, so a misspelt step on the last line is found
// before the first one plays. The first bad line sets _error and clears _lines, so a script is
// never left half loaded.
bool ScriptRunner::LoadText(const std::string& aText, const std::string& aSourceName)
{
    _lines.clear();
    _error.clear();
    _quit = false;
    _source = aSourceName;
    std::istringstream in(aText);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank and comment lines are skipped, so messages carry the number an
        // editor shows.
        ++number;
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        const std::size_t first = text.find_first_not_of(" \t");
        // A # starts a comment only as the first non-blank character; later in a line it belongs
        // to the arguments.
        if (first == std::string::npos || text[first] == '#') {
            continue;
        }
        Line line = Split(text, number);
        std::string timingError;
        // Must come before the step lookup: until the prefix is taken off, line.step is "at" or
        // "frame" and not the step to run.
        if (!ReadTiming(line, timingError)) {
            _error = _source + ":" + std::to_string(number) + ": " + timingError + " in \"" + text + "\"";
            _lines.clear();
            return false;
        }
        if (!HasStep(line.step)) {
            _error =
                _source + ":" + std::to_string(number) + ": unknown step \"" + line.step + "\" in \"" + text + "\"";
            _lines.clear();
            return false;
        }
        _lines.push_back(std::move(line));
    }
    return true;
}

bool ScriptRunner::ReadTiming(Line& aLine, std::string& aError)
{
    if (aLine.step != "at" && aLine.step != "frame") {
        return true;
    }
    if (aLine.words.size() < 2) {
        aError = "\"" + aLine.step + "\" needs a " + (aLine.step == "at" ? "time" : "frame") + " and a step";
        return false;
    }
    const std::optional<double> value = ParseNumber(aLine.words[0]);
    if (aLine.step == "at") {
        if (!value || *value < 0) {
            aError = "\"" + aLine.words[0] + "\" is not a number of seconds";
            return false;
        }
    } else if (!value || *value < 0 || *value != std::floor(*value) || *value > 1e9) {
        aError = "\"" + aLine.words[0] + "\" is not a frame number";
        return false;
    }
    // rest begins with words[0], so the search starts right behind it; the check for two words
    // above ensures there is something to find.
    const std::size_t restStart = aLine.rest.find_first_not_of(" \t", aLine.words[0].size());
    Line inner = Split(aLine.rest.substr(restStart), aLine.number);
    if (inner.step == "at" || inner.step == "frame") {
        aError = "one \"at\" or \"frame\" a line";
        return false;
    }
    if (aLine.step == "at") {
        inner.atSeconds = *value;
    } else {
        // Fits an int, because values above 1e9 were refused above.
        inner.atFrame = static_cast<int>(*value);
    }
    aLine = std::move(inner);
    return true;
}

// Runs frames until the line's moment, which counts from the start of Run and not from the line
// before. A moment already past runs no frame: after "at 2 ..." a line "at 1 ..." plays at once.
// Without a moment the line also plays at once.
void ScriptRunner::WaitForMoment(const Line& aLine)
{
    if (aLine.atFrame) {
        while (Time::GetFrameCount() - _startFrame < *aLine.atFrame && !Application::IsQuitRequested()) {
            _hooks.StepFrame();
        }
        return;
    }
    if (!aLine.atSeconds) {
        return;
    }
    if (_hooks.RealTime) {
        const auto due = _startClock + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(*aLine.atSeconds));
        while (std::chrono::steady_clock::now() < due && !Application::IsQuitRequested()) {
            _hooks.StepFrame();
        }
        return;
    }
    // Headless frames are of a fixed length: the moment is on game time,
    // with a little slack so 2.5 s is frame 150 and not 151.
    while (Time::GetUnscaledTimeAsDouble() - _startSeconds < *aLine.atSeconds - 1e-6 &&
           !Application::IsQuitRequested()) {
        _hooks.StepFrame();
    }
}

// Returns true when the script ends or a quit is noticed between lines, and false with _error set
// when a step fails. Lines play strictly in order: a step must return before the next line's
// moment is waited for.
bool ScriptRunner::Run()
{
    _quit = false;
    // The zero points for "at" and "frame", taken anew on each Run. Game time and clock are both
    // kept because WaitForMoment uses one or the other, depending on RealTime.
    _startSeconds = Time::GetUnscaledTimeAsDouble();
    _startClock = std::chrono::steady_clock::now();
    _startFrame = Time::GetFrameCount();
    for (const Line& line : _lines) {
        if (Application::IsQuitRequested()) {
            _quit = true;
            return true;
        }
        WaitForMoment(line);
        // Asked again because WaitForMoment returns early on a quit request, possibly before the
        // line's moment has come.
        if (Application::IsQuitRequested()) {
            _quit = true;
            return true;
        }
        std::string error;
        if (_hooks.BeforeStep) {
            _hooks.BeforeStep(line);
        }
        // The lookup finds a step because LoadText kept only lines whose step is known.
        const bool ok = _steps[line.step](*this, line, error);
        // Called for failed steps too, before Run puts the full error together.
        if (_hooks.AfterStep) {
            _hooks.AfterStep(line, ok, error);
        }
        if (!ok) {
            _error = _source + ":" + std::to_string(line.number) + ": " + line.step +
                     (line.rest.empty() ? "" : " " + line.rest) + ": " + error;
            return false;
        }
        // Set by the "quit" step; AfterStep has already been called for it.
        if (_quit) {
            return true;
        }
    }
    return true;
}

void ScriptRunner::StepFrames(int aFrames)
{
    for (int i = 0; i < aFrames && !Application::IsQuitRequested(); ++i) {
        _hooks.StepFrame();
    }
}

// Runs frames until aDone holds. It is asked before the first frame, so a condition already met
// costs none. Time is up only when both the clock and game time have moved on by aSeconds: fast
// headless frames still leave work on other threads its full time on the clock, and slow frames
// still get their full game time. A quit request also returns false.
bool ScriptRunner::StepUntil(const std::function<bool()>& aDone, double aSeconds)
{
    const auto clockEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(aSeconds);
    const double gameEnd = Time::GetUnscaledTimeAsDouble() + aSeconds;
    while (!aDone()) {
        if (Application::IsQuitRequested() ||
            (std::chrono::steady_clock::now() >= clockEnd && Time::GetUnscaledTimeAsDouble() >= gameEnd)) {
            return false;
        }
        _hooks.StepFrame();
        if (!_hooks.RealTime) {
            // Headless frames would otherwise run far ahead of the clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

// Steps queue their input first and then call this, so a tap or drag has played out before the
// next script line is looked at.
void ScriptRunner::FlushInput()
{
    while (!_input.IsDone() && !Application::IsQuitRequested()) {
        _hooks.StepFrame();
    }
}

std::string ScriptRunner::GetState() const
{
    // Without a State hook the state is an empty string.
    return _hooks.State ? _hooks.State() : std::string();
}

// A wanted name without a slash also covers the states below it: "shop" accepts "shop" and
// "shop/list" but not "shopping". With a slash only the exact state counts.
bool ScriptRunner::IsInState(const std::string& aWanted) const
{
    const std::string state = GetState();
    if (aWanted.find('/') != std::string::npos) {
        return state == aWanted;
    }
    return state == aWanted || state.rfind(aWanted + "/", 0) == 0;
}

// The whole word must be a finite number: "12" passes, while "12px" is refused because only two of
// its four characters were used. "nan" and "inf" get through stod and fall to the isfinite test.
// Text that is no number, or is out of range, makes stod throw and gives nullopt as well.
std::optional<double> ScriptRunner::ParseNumber(const std::string& aText)
{
    try {
        std::size_t used = 0;
        const double value = std::stod(aText, &used);
        if (used != aText.size() || !std::isfinite(value)) {
            return std::nullopt;
        }
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Input::KeyCode> ScriptRunner::KeyByName(const std::string& aName)
{
    using Input::KeyCode;
    static const std::map<std::string, KeyCode> names = {{"backspace", KeyCode::Backspace},
                                                         {"tab", KeyCode::Tab},
                                                         {"return", KeyCode::Return},
                                                         {"enter", KeyCode::Return},
                                                         {"escape", KeyCode::Escape},
                                                         {"space", KeyCode::Space},
                                                         {"delete", KeyCode::Delete},
                                                         {"up", KeyCode::UpArrow},
                                                         {"down", KeyCode::DownArrow},
                                                         {"left", KeyCode::LeftArrow},
                                                         {"right", KeyCode::RightArrow},
                                                         {"home", KeyCode::Home},
                                                         {"end", KeyCode::End},
                                                         {"pageup", KeyCode::PageUp},
                                                         {"pagedown", KeyCode::PageDown}};
    // Lower case first, so "Escape" and "ESCAPE" find the same entry and a letter key is the same
    // in either case.
    const std::string name = Text::ToLowerAscii(aName);
    if (const auto it = names.find(name); it != names.end()) {
        return it->second;
    }
    // The cast to unsigned char is needed because isalnum must not be given a negative value other
    // than EOF.
    if (name.size() == 1 && (std::isalnum(static_cast<unsigned char>(name[0])) != 0)) {
        // Relies on KeyCode giving letters and digits their lower-case ASCII values: "A" becomes
        // 'a', which is 97.
        return static_cast<KeyCode>(name[0]);
    }
    return std::nullopt;
}

// Describes the UI from a single snapshot, so the lists agree with each other. Inactive nodes are
// left out, and one node can land in several lists, for example as a button that also has text.
nlohmann::json ScriptRunner::BuildDump() const
{
    nlohmann::json dump;
    dump["state"] = GetState();
    dump["screen"] = {{"width", Engine::Screen::GetWidth()}, {"height", Engine::Screen::GetHeight()}};
    nlohmann::json views = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    nlohmann::json buttons = nlohmann::json::array();
    nlohmann::json blockers = nlohmann::json::array();
    for (const UI::UiDriver::Node& node : UI::UiDriver::Snapshot()) {
        if (!node.activeInHierarchy) {
            continue;
        }
        if (node.isBlocker) {
            blockers.push_back({{"path", node.path}, {"rect", RectJson(node.screenRect)}});
        }
        // One slash means a direct child of a root: "Canvas/Menu" is listed as "Menu", while
        // "Canvas" and "Canvas/Menu/Title" are not views.
        if (std::count(node.path.begin(), node.path.end(), '/') == 1) {
            views.push_back(node.path.substr(node.path.find('/') + 1));
        }
        if (node.hasText) {
            nlohmann::json text = {{"path", node.path}, {"text", node.text}, {"rect", RectJson(node.screenRect)}};
            text["shown"] = node.textShown;
            // Text that is not shown gets no drawing details: its entry stops at path, text, rect
            // and a false "shown".
            if (node.textShown) {
                const Render::Color& c = node.textColor;
                text["color"] = {c.r, c.g, c.b, c.a};
                text["glyphs"] = RectJson(node.glyphRect);
                text["lines"] = node.lines;
                text["totalLines"] = node.totalLines;
                text["lineTexts"] = node.lineTexts;
                // Rounded to a tenth, so 14.26 is written as about 14.3.
                text["fontSize"] = std::round(node.fontSize * 10.0f) / 10.0f;
                if (node.shrunkToFit) {
                    text["shrunkToFit"] = true;
                    text["largestFontSize"] = std::round(node.largestFontSize * 10.0f) / 10.0f;
                }
                if (node.clipped) {
                    text["clip"] = RectJson(node.clipRect);
                }
                AddCover(node, text);
            }
            texts.push_back(std::move(text));
        }
        if (node.isButton) {
            nlohmann::json button = {
                {"path", node.path}, {"interactable", node.interactable}, {"rect", RectJson(node.screenRect)}};
            button["alpha"] = node.alpha;
            if (node.clipped) {
                button["clip"] = RectJson(node.clipRect);
            }
            AddCover(node, button);
            buttons.push_back(std::move(button));
        }
    }
    dump["views"] = std::move(views);
    dump["texts"] = std::move(texts);
    dump["buttons"] = std::move(buttons);
    dump["blockers"] = std::move(blockers);
    // Runs last, with the lists filled in, so the hook can add to the dump or replace parts of it.
    if (_hooks.Dump) {
        _hooks.Dump(dump);
    }
    return dump;
}

// Each step checks its arguments before it touches the input or the player, so a line with bad
// arguments fails with nothing done. Steps that send touches, keys or text end with FlushInput;
// those that change the screen or the player's state run one frame before they return.
void ScriptRunner::AddBuiltinSteps()
{
    AddStep("click", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        // WantArgs is sure to fail on a line without words; it is called for its message.
        if (aLine.rest.empty()) {
            return WantArgs(aLine, 1, 1, aError);
        }
        // The rest of the line: object names may hold blanks ("Buy Button").
        Engine::GameObject* object = UI::UiDriver::FindTappable(aLine.rest, aError);
        if (!object) {
            return false;
        }
        aRunner._input.Tap(kScriptFinger, UI::UiDriver::CenterOf(*object));
        aRunner.FlushInput();
        return true;
    });
    AddStep("tap", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[2] = {};
        if (!WantArgs(aLine, 2, 2, aError) || !ReadNumbers(aLine, values, aError)) {
            return false;
        }
        aRunner._input.Tap(kScriptFinger, {values[0], values[1]});
        aRunner.FlushInput();
        return true;
    });
    AddStep("type", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (aLine.words.empty()) {
            return WantArgs(aLine, 1, 1, aError);
        }
        const std::string& path = aLine.words[0];
        // rest begins with the path, so the text starts at the first non-blank behind it and keeps
        // its own blanks: "type Form/Name Ann  Lee" types "Ann  Lee". With nothing behind the path
        // the text is empty. The path itself cannot hold blanks here, unlike in "click".
        const std::size_t textStart = aLine.rest.find_first_not_of(" \t", path.size());
        const std::string text = textStart == std::string::npos ? "" : aLine.rest.substr(textStart);
        Engine::GameObject* object = UI::UiDriver::FindTappable(path, aError);
        if (!object) {
            return false;
        }
        // The tap is queued ahead of the text, so the object is touched before the characters
        // arrive.
        aRunner._input.Tap(kScriptFinger, UI::UiDriver::CenterOf(*object));
        aRunner._input.Type(text).NextFrame();
        aRunner.FlushInput();
        return true;
    });
    AddStep("key", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 1, 1, aError)) {
            return false;
        }
        const std::optional<Input::KeyCode> key = KeyByName(aLine.words[0]);
        if (!key) {
            aError = "no key is named \"" + aLine.words[0] + "\"";
            return false;
        }
        aRunner._input.KeyPress(*key).NextFrame();
        aRunner.FlushInput();
        return true;
    });
    AddStep("drag", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[4] = {};
        int steps = kDragSteps;
        // The fifth word is optional; without it the drag takes kDragSteps steps. The order
        // matters, as ReadNumbers reads four words without checking that they are there.
        if (!WantArgs(aLine, 4, 5, aError) || !ReadNumbers(aLine, values, aError) ||
            !ReadCount(aLine, 4, kDragSteps, kMaxDragSteps, "steps", steps, aError)) {
            return false;
        }
        aRunner._input.Drag(kScriptFinger, {values[0], values[1]}, {values[2], values[3]}, steps);
        aRunner.FlushInput();
        return true;
    });
    AddStep("wheel", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[3] = {};
        if (!WantArgs(aLine, 3, 3, aError) || !ReadNumbers(aLine, values, aError)) {
            return false;
        }
        // Rounded before the check: 2.4 turns two notches, while 0.4 becomes 0 and is refused. The
        // sign gives the direction.
        const float notches = std::round(values[2]);
        if (notches == 0.0f || std::abs(notches) > static_cast<float>(kMaxDragSteps)) {
            aError = "a wheel turn is 1 to " + std::to_string(kMaxDragSteps) + " notches either way";
            return false;
        }
        // The mouse to the point, then one notch a frame, as a hand turns it.
        aRunner._input.MouseMove({values[0], values[1]}).NextFrame();
        const float notch = notches > 0.0f ? 1.0f : -1.0f;
        for (int i = 0; i < static_cast<int>(std::abs(notches)); ++i) {
            aRunner._input.MouseWheel(notch).NextFrame();
        }
        aRunner.FlushInput();
        return true;
    });
    AddStep("pinch", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[4] = {};
        int steps = kDragSteps;
        if (!WantArgs(aLine, 4, 5, aError) || !ReadNumbers(aLine, values, aError) ||
            !ReadCount(aLine, 4, kDragSteps, kMaxDragSteps, "steps", steps, aError)) {
            return false;
        }
        if (values[2] <= 0.0f || values[3] <= 0.0f) {
            aError = "a pinch's finger distances must be above 0";
            return false;
        }
        // The second finger is kScriptFinger + 1, so a pinch uses fingers 9 and 10.
        aRunner._input.Pinch(kScriptFinger, kScriptFinger + 1, {values[0], values[1]}, values[2], values[3], steps);
        aRunner.FlushInput();
        return true;
    });
    AddStep("gyro", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[2] = {};
        int frames = 1;
        if (!WantArgs(aLine, 2, 3, aError) || !ReadNumbers(aLine, values, aError) ||
            !ReadCount(aLine, 2, 1, kMaxDragSteps, "frames", frames, aError)) {
            return false;
        }
        // The cast gives null when the current provider is not the scripted one; the step then
        // fails instead of running frames without any turning.
        auto* gyroscope = dynamic_cast<Input::ScriptedGyroscope*>(&Input::Gyroscope::GetProvider());
        if (!gyroscope) {
            aError = "\"gyro\" needs the scripted gyroscope; this run has none";
            return false;
        }
        Input::GyroscopeReading turning;
        turning.rotationRate = {values[0], values[1], 0.0f};
        // For 3 frames, three turning readings are pushed and then a fourth at rest, and
        // StepFrames runs 3 frames.
        for (int frame = 0; frame < frames; ++frame) {
            gyroscope->Push(turning);
        }
        // Then the device rests.
        gyroscope->Push(Input::GyroscopeReading{});
        aRunner.StepFrames(frames);
        return true;
    });
    AddStep("frames", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 1, 1, aError)) {
            return false;
        }
        const std::optional<double> frames = ParseNumber(aLine.words[0]);
        // 0 is accepted here, unlike in ReadCount, and runs no frame.
        if (!frames || *frames < 0 || *frames != std::floor(*frames)) {
            aError = "\"" + aLine.words[0] + "\" is not a number of frames";
            return false;
        }
        aRunner.StepFrames(static_cast<int>(*frames));
        return true;
    });
    AddStep("wait", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 1, 1, aError)) {
            return false;
        }
        const std::optional<double> seconds = ParseNumber(aLine.words[0]);
        if (!seconds || *seconds < 0) {
            aError = "\"" + aLine.words[0] + "\" is not a number of seconds";
            return false;
        }
        if (aRunner._hooks.RealTime) {
            // In real time the clock alone decides, so the number of frames depends on how long
            // each one takes.
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(*seconds);
            while (std::chrono::steady_clock::now() < end && !Application::IsQuitRequested()) {
                aRunner._hooks.StepFrame();
            }
        } else {
            // Turns seconds into whole frames, rounded up. With no capture step set a frame counts
            // as 1/60 s, so 0.51 s is 30.6 and gives 31 frames. The 1e-6 keeps a quotient such as
            // 6.0000000001 from becoming 7.
            const double delta = Time::GetCaptureDeltaTime() > 0 ? Time::GetCaptureDeltaTime() : 1.0 / 60.0;
            aRunner.StepFrames(static_cast<int>(std::ceil(*seconds / delta - 1e-6)));
        }
        return true;
    });
    AddStep("until", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 1, 2, aError)) {
            return false;
        }
        double seconds = kDefaultUntilSeconds;
        if (aLine.words.size() == 2) {
            const std::optional<double> value = ParseNumber(aLine.words[1]);
            if (!value || *value < 0) {
                aError = "\"" + aLine.words[1] + "\" is not a number of seconds";
                return false;
            }
            seconds = *value;
        }
        if (!aRunner.StepUntil([&] { return aRunner.IsInState(aLine.words[0]); }, seconds)) {
            // back() is the time as the script wrote it. On a line with one word it would be the
            // state's name, so the default time is put in below.
            aError = "still in " + aRunner.GetState() + " after " + aLine.words.back() + " s";
            if (aLine.words.size() == 1) {
                aError = "still in " + aRunner.GetState() + " after " +
                         std::to_string(static_cast<int>(kDefaultUntilSeconds)) + " s";
            }
            return false;
        }
        return true;
    });
    AddStep("resize", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[2] = {};
        if (!WantArgs(aLine, 2, 2, aError) || !ReadNumbers(aLine, values, aError)) {
            return false;
        }
        // ReadNumbers lets fractions and negative values through, so the limits of a screen size
        // are checked here: 1280 passes, 0 and 720.5 do not.
        for (int i = 0; i < 2; ++i) {
            if (values[i] < 1 || values[i] > kMaxScreenEdge || values[i] != std::floor(values[i])) {
                aError = "\"" + aLine.words[static_cast<std::size_t>(i)] + "\" is not a screen size (1 to " +
                         std::to_string(kMaxScreenEdge) + " pixels)";
                return false;
            }
        }
        const int width = static_cast<int>(values[0]);
        const int height = static_cast<int>(values[1]);
        // The hook, when set, takes the whole change over; Screen::SetSize is then not called from
        // here.
        if (aRunner._hooks.Resize) {
            aRunner._hooks.Resize(width, height);
        } else {
            Screen::SetSize(width, height);
        }
        // The UI lays itself out for the new size in the next frame.
        aRunner.StepFrames(1);
        return true;
    });
    AddStep("safearea", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        float values[4] = {};
        if (!WantArgs(aLine, 4, 4, aError) || !ReadNumbers(aLine, values, aError)) {
            return false;
        }
        // Only the size is checked; x and y may be negative.
        if (values[2] < 0 || values[3] < 0) {
            aError = "a safe area has no negative size";
            return false;
        }
        Screen::SetSafeArea(Rect{values[0], values[1], values[2], values[3]});
        aRunner.StepFrames(1);
        return true;
    });
    AddStep("pause", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 0, 0, aError)) {
            return false;
        }
        // The StepFrame hook is still called while paused, so the script goes on and can reach its
        // "resume".
        Player::SetPaused(true);
        aRunner.StepFrames(1);
        return true;
    });
    AddStep("resume", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 0, 0, aError)) {
            return false;
        }
        Player::SetPaused(false);
        aRunner.StepFrames(1);
        return true;
    });
    // Linux sends no low-memory message; this stands in for the platform's.
    AddStep("low-memory", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 0, 0, aError)) {
            return false;
        }
        Application::RaiseLowMemory();
        aRunner.StepFrames(1);
        return true;
    });
    AddStep("screenshot", [](ScriptRunner&, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 1, 1, aError)) {
            return false;
        }
        const std::shared_ptr<Render::Texture2D> image = UI::UiDriver::Screenshot();
        if (!image) {
            aError = "the screen could not be read";
            return false;
        }
        const std::vector<std::uint8_t> png = image->EncodeToPNG();
        // An empty png skips the write and leaves aError empty, so it gets its text below; a
        // reason given by the write is kept as it is.
        if (png.empty() ||
            !Os::WriteFileAtomic(aLine.words[0],
                                 std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &aError)) {
            if (aError.empty()) {
                aError = "the image could not be encoded";
            }
            return false;
        }
        return true;
    });
    AddStep("dump", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 1, 1, aError)) {
            return false;
        }
        // The write's result is the step's result, and it puts its reason straight into aError.
        // The path is one word, so it cannot hold blanks.
        return Os::WriteFileAtomic(aLine.words[0], aRunner.BuildDump().dump(2) + "\n", &aError);
    });
    AddStep("quit", [](ScriptRunner& aRunner, const Line& aLine, std::string& aError) {
        if (!WantArgs(aLine, 0, 0, aError)) {
            return false;
        }
        // Only sets the flag: Run still calls AfterStep for this line, then returns true without
        // looking at the lines behind it.
        aRunner._quit = true;
        return true;
    });
}

} // namespace Engine
