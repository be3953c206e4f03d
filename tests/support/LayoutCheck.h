#pragma once

#include "platform/render/ColorContrast.h"
#include "platform/render/ImageFile.h"
#include "platform/text/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace Testing {

// What a buyer meets on a screen, read from an app script's dump (the UI tree
// with rectangles, glyph boxes, colours and hit results, see
// platform/runtime/README.md) and the screenshot taken with it:
// - no shown text cut (lines lost to truncation), running out of its
//   rectangle (a word too wide for it, shown whole), or cut by the screen's
//   edge (a list's mask cutting a row partly scrolled in is no fault);
// - no word broken across two lines (the dump's "lineTexts": a line ending
//   in a letter or digit with the next starting in one; lines of
//   ideographic scripts break anywhere);
// - no button or text under another control that takes the tap there (a
//   full-screen blocker behind a popup is a modal layer and does not count,
//   nor does a row of the same scrolled list);
// - what lies under a blocker (the dump's "under": a message box's dimming,
//   the panel behind a side menu) is left for the screen without the layer;
//   the layer's own texts and controls are checked;
// - no text below 3:1 contrast against the pixels drawn behind it, but for
//   the label of a control that takes no taps now (a disabled button is
//   dimmed on purpose, as accessibility rules allow);
// - no label that best fit shrank by more than kLargestShrink of its own
//   size to below kSmallestShrunkText screen pixels (whole, but too small to
//   read: its box is too small for its text; a label drawn small by design
//   and trimmed a little to fit is not);
// - no raw text key ("CONFIG_DONE") or "NA" / "N/A" shown, but for the one place the
//   list mode shows "NA" by design (IsShownAsNotAvailable).
// Each problem names the screen, its state, the element's path and rectangle.
namespace LayoutCheckDetail {

struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    float Area() const { return std::max(0.0f, width) * std::max(0.0f, height); }
};

// The smallest size, in screen pixels, a label shrunk by best fit may be drawn
// at, and the part of its own size best fit may take before that counts.
constexpr float kSmallestShrunkText = 12.0f;
constexpr float kLargestShrink = 0.15f;

inline Box BoxOf(const nlohmann::json& aRect)
{
    if (!aRect.is_object()) {
        return {};
    }
    return {aRect.value("x", 0.0f), aRect.value("y", 0.0f), aRect.value("width", 0.0f), aRect.value("height", 0.0f)};
}

inline Box Intersect(const Box& a, const Box& b)
{
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

inline std::string Describe(const Box& aBox)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", aBox.x, aBox.y, aBox.width, aBox.height);
    return text;
}

// The colour most of the box shows once pixels of the text's own colour are
// left out (the glyphs themselves and their antialiased cores): the
// background the text is read against. Rows of the image run bottom up, as
// the dump's rectangles do. False when the box holds no pixel.
inline bool BackgroundUnder(const Render::ImageData& aShot, const Box& aBox, const std::array<double, 3>& aText,
                            std::array<double, 3>& aBackground)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(aBox.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(aBox.y)));
    const int x1 = std::min(aShot.width, static_cast<int>(std::ceil(aBox.XMax())));
    const int y1 = std::min(aShot.height, static_cast<int>(std::ceil(aBox.YMax())));
    if (x1 <= x0 || y1 <= y0 || aShot.channels < 3) {
        return false;
    }
    struct Bin {
        int count = 0;
        std::array<double, 3> sum{};
    };
    std::map<int, Bin> bins;
    int total = 0;
    int kept = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* pixel = &aShot.pixels[(static_cast<std::size_t>(y) * aShot.width + x) *
                                                      static_cast<std::size_t>(aShot.channels)];
            ++total;
            const std::array<double, 3> colour{pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
            const double distance = std::max(
                {std::abs(colour[0] - aText[0]), std::abs(colour[1] - aText[1]), std::abs(colour[2] - aText[2])});
            if (distance < 6.0 / 255.0) {
                continue;
            }
            ++kept;
            Bin& bin = bins[(pixel[0] >> 3) << 10 | (pixel[1] >> 3) << 5 | (pixel[2] >> 3)];
            ++bin.count;
            for (int c = 0; c < 3; ++c) {
                bin.sum[static_cast<std::size_t>(c)] += colour[static_cast<std::size_t>(c)];
            }
        }
    }
    // Nearly every pixel in the text's colour: the text is drawn on its own colour.
    if (kept * 10 < total) {
        aBackground = aText;
        return true;
    }
    const auto most = std::max_element(bins.begin(), bins.end(),
                                       [](const auto& a, const auto& b) { return a.second.count < b.second.count; });
    for (std::size_t c = 0; c < 3; ++c) {
        aBackground[c] = most->second.sum[c] / most->second.count;
    }
    return true;
}

// A letter or digit of a word that must stay on one line: ASCII letters and
// digits and the letters of alphabetic scripts; spaces, punctuation and
// ideographs (which break between any two) are not.
inline bool IsWordCharacter(char32_t c)
{
    if (c < 0x80) {
        return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    }
    const bool ideographic =
        (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000;
    const bool punctuation = c <= 0xBF || (c >= 0x2000 && c <= 0x2BFF) || c == 0xD7 || c == 0xF7 || c == 0xFFFD;
    return !ideographic && !punctuation;
}

// The first place a word is broken across two of the lines, as
// "end of one line" / "start of the next"; empty when there is none.
inline std::string SplitWord(const nlohmann::json& aLines)
{
    if (!aLines.is_array()) {
        return {};
    }
    for (std::size_t i = 1; i < aLines.size(); ++i) {
        const std::u32string before = Text::Utf8::DecodeLossy(aLines[i - 1].get<std::string>());
        const std::u32string after = Text::Utf8::DecodeLossy(aLines[i].get<std::string>());
        if (before.empty() || after.empty() || !IsWordCharacter(before.back()) || !IsWordCharacter(after.front())) {
            continue;
        }
        std::size_t wordBegin = before.size();
        while (wordBegin > 0 && IsWordCharacter(before[wordBegin - 1])) {
            --wordBegin;
        }
        std::size_t wordEnd = 0;
        while (wordEnd < after.size() && IsWordCharacter(after[wordEnd])) {
            ++wordEnd;
        }
        return "\"" + Text::Utf8::Encode(std::u32string_view(before).substr(wordBegin)) + "\" / \"" +
               Text::Utf8::Encode(std::u32string_view(after).substr(0, wordEnd)) + "\"";
    }
    return {};
}

inline bool IsRawKey(const std::string& aText)
{
    static const std::regex key("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$");
    // "NA" or "N/A": a value the screen did not have.
    static const std::regex notAvailable("(^|[^A-Za-z0-9])N/?A([^A-Za-z0-9]|$)");
    const std::size_t first = aText.find_first_not_of(" \t\r\n");
    const std::size_t last = aText.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return false;
    }
    const std::string trimmed = aText.substr(first, last - first + 1);
    return std::regex_match(trimmed, key) || std::regex_search(trimmed, notAvailable);
}

// Where the configurator's list mode shows "NA" on purpose: the price of a
// part row whose price text is empty (the bike's standard part). Only that
// element, and only the bare "NA", is let through.
inline bool IsShownAsNotAvailable(const std::string& aPath, const std::string& aText)
{
    static const std::regex priceOfPartRow("^UI/EditWheelView/SafeAreaContainer/BasicConfigurationOverview/Scroll/"
                                           "Content/[^/]+/Price$");
    return aText == "NA" && std::regex_match(aPath, priceOfPartRow);
}

// A control that covers most of the screen is the backing of a modal layer.
inline bool IsModalLayer(const nlohmann::json& aCover, const Box& aScreen)
{
    return BoxOf(aCover["rect"]).Area() >= aScreen.Area() * 0.5f;
}

// A text or control drawn under a blocker: out of reach and dimmed until the
// layer goes, read on the screens without it.
inline bool IsUnderBlocker(const nlohmann::json& aEntry)
{
    return aEntry.contains("under");
}

// A blocker's backing (or the button that holds it) takes the taps that
// nothing on top of it takes: the layer's own panels covering it in places is
// its purpose.
inline bool IsBlocker(const nlohmann::json& aDump, const std::string& aPath)
{
    for (const nlohmann::json& blocker : aDump.value("blockers", nlohmann::json::array())) {
        const std::string path = blocker.value("path", "");
        if (path == aPath || path.rfind(aPath + "/", 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace LayoutCheckDetail

// The problems of one screen; without a screenshot (aShot null) the
// contrast rule is left out.
inline std::vector<std::string> CheckLayout(const std::string& aScreen, const nlohmann::json& aDump,
                                            const Render::ImageData* aShot)
{
    using namespace LayoutCheckDetail;
    std::vector<std::string> problems;
    const std::string state = aDump.value("state", "");
    const nlohmann::json size = aDump.value("screen", nlohmann::json::object());
    const Box screen{0.0f, 0.0f, aShot ? static_cast<float>(aShot->width) : size.value("width", 0.0f),
                     aShot ? static_cast<float>(aShot->height) : size.value("height", 0.0f)};
    const auto report = [&](const std::string& aPath, const Box& aRect, const std::string& aWhat) {
        problems.push_back(aScreen + " (" + state + "): " + aPath + " " + Describe(aRect) + ": " + aWhat);
    };
    const auto covered = [&](const nlohmann::json& aEntry) {
        const auto cover = aEntry.find("coveredBy");
        if (cover == aEntry.end()) {
            return std::string();
        }
        if (IsModalLayer(*cover, screen)) {
            return std::string();
        }
        return (*cover)["path"].get<std::string>() + " " + Describe(BoxOf((*cover)["rect"]));
    };

    std::vector<std::string> disabled;
    for (const nlohmann::json& button : aDump.value("buttons", nlohmann::json::array())) {
        if (!button.value("interactable", true)) {
            disabled.push_back(button.value("path", "") + "/");
        }
    }
    const auto inDisabledControl = [&](const std::string& aPath) {
        return std::any_of(disabled.begin(), disabled.end(),
                           [&](const std::string& aButton) { return aPath.rfind(aButton, 0) == 0; });
    };

    for (const nlohmann::json& text : aDump.value("texts", nlohmann::json::array())) {
        if (!text.value("shown", false) || IsUnderBlocker(text)) {
            continue;
        }
        const std::string path = text.value("path", "");
        const std::string content = text.value("text", "");
        const Box rect = BoxOf(text["rect"]);
        const Box glyphs = BoxOf(text["glyphs"]);
        // What its list's mask leaves of it, and of that what the screen shows.
        const Box inList = text.contains("clip") ? Intersect(glyphs, BoxOf(text["clip"])) : glyphs;
        const Box seen = Intersect(inList, screen);
        // Scrolled out of its list, or off the screen: nobody sees it.
        if (seen.Area() <= 0.0f) {
            continue;
        }
        const std::string quoted = "\"" + content + "\"";
        const int lines = text.value("lines", 0);
        const int totalLines = text.value("totalLines", 0);
        if (totalLines > lines) {
            report(path, rect,
                   quoted + " is cut: " + std::to_string(lines) + " of its " + std::to_string(totalLines) +
                       " lines fit");
        }
        if (const std::string split = SplitWord(text.value("lineTexts", nlohmann::json::array())); !split.empty()) {
            report(path, rect, quoted + " breaks a word across lines: " + split);
        }
        constexpr float kSlack = 2.0f;
        if (glyphs.x < rect.x - kSlack || glyphs.XMax() > rect.XMax() + kSlack || glyphs.y < rect.y - kSlack ||
            glyphs.YMax() > rect.YMax() + kSlack) {
            report(path, rect, quoted + " runs out of its rectangle: its glyphs fill " + Describe(glyphs));
        }
        // Cut by its list's mask alone, a row is partly scrolled into view;
        // the screen's edge cuts what nobody can scroll in.
        if (seen.width < inList.width - kSlack || seen.height < inList.height - kSlack) {
            report(path, rect, quoted + " is cut by the screen's edge: " + Describe(seen) + " of " + Describe(inList));
        }
        if (const float size = text.value("fontSize", 0.0f);
            text.value("shrunkToFit", false) && size > 0.0f && size < kSmallestShrunkText &&
            size < text.value("largestFontSize", 0.0f) * (1.0f - kLargestShrink)) {
            char what[96];
            std::snprintf(what, sizeof what, " is shrunk to %.1f px to fit its box, too small to read", size);
            report(path, rect, quoted + what);
        }
        if (const std::string cover = covered(text); !cover.empty()) {
            report(path, rect, quoted + " lies under " + cover);
        }
        if (IsRawKey(content) && !IsShownAsNotAvailable(path, content)) {
            report(path, rect, quoted + " is a raw text key or a missing value");
        }
        // Behind a modal layer (a popup's or a tip's dimming blocker) a text
        // is dimmed on purpose and read once the layer goes.
        const bool behindModal = text.contains("coveredBy") && IsModalLayer(text["coveredBy"], screen);
        const bool dimmedOnPurpose = behindModal || inDisabledControl(path);
        const nlohmann::json colour = text.value("color", nlohmann::json::array());
        if (aShot && !dimmedOnPurpose && colour.size() == 4 && seen.width >= 2.0f && seen.height >= 2.0f) {
            const std::array<double, 3> own{colour[0].get<double>(), colour[1].get<double>(), colour[2].get<double>()};
            const double alpha = std::clamp(colour[3].get<double>(), 0.0, 1.0);
            std::array<double, 3> background{};
            if (BackgroundUnder(*aShot, seen, own, background)) {
                std::array<double, 3> drawn{};
                for (std::size_t c = 0; c < 3; ++c) {
                    drawn[c] = own[c] * alpha + background[c] * (1.0 - alpha);
                }
                const double ratio =
                    Render::ContrastRatio(Render::RelativeLuminance(drawn[0], drawn[1], drawn[2]),
                                          Render::RelativeLuminance(background[0], background[1], background[2]));
                if (ratio < 3.0) {
                    char what[160];
                    std::snprintf(what, sizeof what, " has %.2f:1 contrast against #%02X%02X%02X behind it", ratio,
                                  static_cast<int>(std::lround(background[0] * 255)),
                                  static_cast<int>(std::lround(background[1] * 255)),
                                  static_cast<int>(std::lround(background[2] * 255)));
                    report(path, rect, quoted + what);
                }
            }
        }
    }

    for (const nlohmann::json& button : aDump.value("buttons", nlohmann::json::array())) {
        const Box rect = BoxOf(button["rect"]);
        if (!button.value("interactable", false) || button.value("alpha", 1.0f) <= 0.05f ||
            Intersect(rect, screen).Area() <= 0.0f || IsUnderBlocker(button) ||
            IsBlocker(aDump, button.value("path", ""))) {
            continue;
        }
        // Scrolled out of its list, or its middle, where the tap is tried, off
        // the screen or outside its list's mask (a row of a list partly
        // scrolled in, tapped once it is in).
        const float middleX = rect.x + rect.width / 2.0f;
        const float middleY = rect.y + rect.height / 2.0f;
        const auto outside = [&](const Box& aBox) {
            return middleX < aBox.x || middleX > aBox.XMax() || middleY < aBox.y || middleY > aBox.YMax();
        };
        if ((button.contains("clip") && (Intersect(Intersect(rect, BoxOf(button["clip"])), screen).Area() <= 0.0f ||
                                         outside(BoxOf(button["clip"])))) ||
            outside(screen)) {
            continue;
        }
        // Rows of one scrolled list that overlap (a carousel's cards fanned
        // over each other) are the list's own layout: it tells which row a
        // tap means.
        const auto parentOf = [](const std::string& aPath) { return aPath.substr(0, aPath.rfind('/')); };
        const std::string path = button.value("path", "");
        if (const auto cover = button.find("coveredBy");
            cover != button.end() && button.contains("clip") &&
            parentOf((*cover)["path"].get<std::string>()) == parentOf(path)) {
            continue;
        }
        if (const std::string cover = covered(button); !cover.empty()) {
            report(path, rect, "a tap on it reaches " + cover);
        }
    }
    return problems;
}

// Every NAME.json in aFolder that is a dump (it has "texts"), with NAME.png
// beside it when there is one; the screen is NAME.
inline std::vector<std::string> CheckLayoutFolder(const std::filesystem::path& aFolder)
{
    std::vector<std::string> problems;
    std::vector<std::filesystem::path> dumps;
    for (const auto& entry : std::filesystem::directory_iterator(aFolder)) {
        if (entry.path().extension() == ".json") {
            dumps.push_back(entry.path());
        }
    }
    std::sort(dumps.begin(), dumps.end());
    for (const std::filesystem::path& file : dumps) {
        std::ifstream in(file);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        if (!dump.is_object() || !dump.contains("texts")) {
            continue;
        }
        std::filesystem::path shotFile = file;
        shotFile.replace_extension(".png");
        Render::ImageData shot;
        const bool hasShot = std::filesystem::exists(shotFile) && Render::ImageFile::Load(shotFile.string(), shot, 3);
        const std::vector<std::string> found = CheckLayout(file.stem().string(), dump, hasShot ? &shot : nullptr);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

} // namespace Testing
