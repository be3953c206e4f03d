/*
 * Reads a template name into a list of parts, then models those parts into one mesh with shared
 * material slots. RecipeOfTemplate drops the model code and tries four readings in a fixed order:
 * decal, standard name, catalogue part, free words. The first that fits decides. BuildRecipe
 * builds each part separately and renumbers its slots, so that a slot number in the merged mesh is
 * an index into the list of finishes it returns.
 */
#include "tools/democontent/TemplateRecipe.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace DemoContent {

namespace {

// Empty pieces are dropped, so doubled or trailing separators do no harm: "ab__seat-01_" gives
// "ab", "seat", "01".
std::vector<std::string> Split(const std::string& aText)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : aText) {
        if (c == '_' || c == '-') {
            if (!token.empty())
                tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

bool IsDigits(const std::string& aText)
{
    // all_of is true for an empty range, hence the separate test. The unsigned parameter matters
    // because isdigit is undefined for negative char values.
    return !aText.empty() && std::all_of(aText.begin(), aText.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsLetters(const std::string& aText)
{
    return !aText.empty() && std::all_of(aText.begin(), aText.end(), [](unsigned char c) { return std::isalpha(c); });
}

bool Faired(const VehicleShape& aShape)
{
    return aShape.Style == VehicleStyle::Superbike || aShape.Style == VehicleStyle::Tourer;
}

using Step = TemplateRecipe::Step;

Step MakeStep(PartRole aRole, const std::string& aWords)
{
    return {aRole, VariantOfTemplate(aWords)};
}

// The standard templates every model of a kind has.
std::vector<Step> StandardSteps(const std::string& aWord, const VehicleShape& aShape, bool aElectric)
{
    const VehicleKind kind = aShape.Kind;
    const bool four = IsFourWheeler(kind);
    // Words are compared whole, so "seat_comfort" is not taken for "seat" and goes on to the later
    // readings.
    if (aWord == "frame") {
        if (kind == VehicleKind::Quad)
            return {MakeStep(PartRole::Frame, ""), MakeStep(PartRole::Engine, ""), MakeStep(PartRole::Handlebar, "")};
        if (kind == VehicleKind::SideBySide)
            return {MakeStep(PartRole::Frame, ""), MakeStep(PartRole::Engine, ""),
                    MakeStep(PartRole::SteeringWheel, "")};
        std::vector<Step> steps = {MakeStep(PartRole::Frame, ""),
                                   MakeStep(aElectric ? PartRole::ElectricDrive : PartRole::Engine, ""),
                                   MakeStep(PartRole::Fork, ""), MakeStep(PartRole::Handlebar, "")};
        // Faired models get their lamps from the "tank" template as FairingLamps, so a headlight
        // here would give them a second set.
        if (!Faired(aShape))
            steps.push_back(MakeStep(PartRole::Headlight, ""));
        if (kind != VehicleKind::Scooter)
            steps.push_back(MakeStep(PartRole::NumberPlate, ""));
        return steps;
    }
    if (aWord == "tank") {
        if (kind == VehicleKind::Quad)
            return {MakeStep(PartRole::Body, ""), MakeStep(PartRole::Tank, "")};
        if (kind == VehicleKind::SideBySide)
            return {MakeStep(PartRole::Body, ""), MakeStep(PartRole::Doors, "")};
        if (kind == VehicleKind::Scooter)
            return {MakeStep(PartRole::Body, ""), MakeStep(PartRole::FrontFender, "")};
        std::vector<Step> steps = {MakeStep(PartRole::Tank, ""), MakeStep(PartRole::FrontFender, ""),
                                   MakeStep(PartRole::RearFender, "")};
        // The fairing, its belly pan, lamps and screen come together, and they take the place of
        // the Body part that unfaired models get.
        if (Faired(aShape)) {
            steps.push_back(MakeStep(PartRole::Fairing, ""));
            steps.push_back(MakeStep(PartRole::BellyPan, ""));
            steps.push_back(MakeStep(PartRole::FairingLamps, ""));
            steps.push_back(MakeStep(PartRole::Screen, aShape.Style == VehicleStyle::Tourer ? "low" : ""));
        } else {
            steps.push_back(MakeStep(PartRole::Body, ""));
        }
        return steps;
    }
    if (aWord == "seat")
        return {MakeStep(PartRole::Seat, "")};
    if (aWord == "wheel_front")
        return {MakeStep(PartRole::FrontWheel, "")};
    if (aWord == "wheel_rear")
        return {MakeStep(PartRole::RearWheel, "")};
    if (aWord == "exhaust_std")
        return {MakeStep(PartRole::Exhaust, "")};
    if (aWord == "mirrors_std")
        return {MakeStep(PartRole::Mirrors, "")};
    // The same name stands for different parts: footrests on four-wheelers, passenger pegs on the
    // rest.
    if (aWord == "passenger_pegs")
        return {MakeStep(four ? PartRole::Footrests : PartRole::PassengerPegs, "")};
    if (aWord == "screen_std")
        return {MakeStep(PartRole::Screen, "")};
    if (aWord == "bumper_std")
        return {MakeStep(PartRole::Bumper, "short")};
    if (aWord == "cage_std")
        return {MakeStep(PartRole::RollCage, "")};
    // An empty list tells RecipeOfTemplate that this is no standard name.
    return {};
}

// A catalogue part "<prefix>_<type>_<nn>[_front|_rear|_pad]" by its type.
bool PartSteps(const std::vector<std::string>& aTokens, const VehicleShape& aShape, std::vector<Step>& aSteps)
{
    // Three tokens are needed, in the order letters, letters, digits: "ab_seat_01" fits, while
    // "seat_01" is too short. On false aSteps is untouched, so the caller can try the next
    // reading.
    if (aTokens.size() < 3 || !IsLetters(aTokens[0]) || !IsLetters(aTokens[1]) || !IsDigits(aTokens[2]))
        return false;
    const std::string& type = aTokens[1];
    const int number = std::stoi(aTokens[2]);
    // Whatever follows the number is joined again with underscores, so a suffix of several words
    // matches none of the single words tested below.
    std::string suffix;
    for (std::size_t i = 3; i < aTokens.size(); ++i)
        suffix += (suffix.empty() ? "" : "_") + aTokens[i];
    const bool scooter = aShape.Kind == VehicleKind::Scooter;
    // The type goes first and the suffix is left out, so "front" or "pad" takes effect only
    // through the switch below. The parsed number then replaces whatever number was read from the
    // words.
    PartVariant variant = VariantOfTemplate(type + "_" + aTokens[0] + "_" + aTokens[2]);
    variant.Number = number;
    PartRole role = PartRole::Generic;
    static const std::map<std::string, PartRole> kTypes = {
        {"seat", PartRole::Seat},     {"exh", PartRole::Exhaust},       {"hld", PartRole::BagHolder},
        {"bag", PartRole::SideBag},   {"mir", PartRole::Mirrors},       {"crb", PartRole::CrashBars},
        {"grd", PartRole::SkidPlate}, {"rck", PartRole::Rack},          {"top", PartRole::Topcase},
        {"scr", PartRole::Screen},    {"whl", PartRole::Wheels},        {"apr", PartRole::LegCover},
        {"bsk", PartRole::Basket},    {"bmp", PartRole::Bumper},        {"wmt", PartRole::WinchMount},
        {"win", PartRole::Winch},     {"box", PartRole::CargoBed},      {"led", PartRole::LightBar},
        {"rof", PartRole::Roof},      {"dbk", PartRole::ExhaustInsert}, {"pnr", PartRole::Panniers},
        {"bkr", PartRole::Backrest},  {"hgd", PartRole::HandGuards},    {"skd", PartRole::SkidPlate},
    };
    // An unknown type stays Generic and still counts as a match, so such a name never reaches the
    // reading by free words.
    if (auto it = kTypes.find(type); it != kTypes.end())
        role = it->second;
    // The flags assigned here overwrite what the words gave; flags a case does not mention keep
    // their value.
    switch (role) {
    case PartRole::Seat:
        variant.Comfort = number == 1;
        // Number 2 means different seats: solo on most vehicles, low on a scooter. Number 3 is low
        // on both.
        variant.Solo = number == 2 && !scooter;
        variant.Low = number == 3 || (number == 2 && scooter);
        break;
    case PartRole::Exhaust:
        variant.Sport = number == 1;
        variant.High = number == 2;
        break;
    case PartRole::Mirrors:
        variant.Short = number >= 1;
        break;
    case PartRole::Screen:
        // An urban scooter's screen is short whatever its number; elsewhere 1 is high and 2 is
        // sport.
        if (aShape.Style == VehicleStyle::UrbanScooter) {
            variant.Short = true;
        } else {
            variant.High = number == 1;
            variant.Sport = number == 2;
        }
        break;
    case PartRole::Wheels:
        variant.Sport = true;
        // Without one of these suffixes the role stays Wheels.
        if (suffix == "front")
            role = PartRole::FrontWheel;
        else if (suffix == "rear")
            role = PartRole::RearWheel;
        break;
    case PartRole::Topcase:
        if (suffix == "pad")
            role = PartRole::TopcasePad;
        break;
    case PartRole::Roof:
        variant.Soft = number == 2;
        break;
    case PartRole::CargoBed:
        variant.Short = aShape.Kind == VehicleKind::Quad;
        break;
    case PartRole::Rack:
        variant.Front = suffix == "front";
        break;
    default:
        break;
    }
    aSteps.push_back({role, variant});
    return true;
}

} // namespace

TemplateRecipe RecipeOfTemplate(const std::string& aTemplateName, const std::string& aModelCode,
                                const VehicleShape& aShape, bool aElectric)
{
    TemplateRecipe recipe;
    std::string rest = Text::ToLowerAscii(aTemplateName);
    // The underscore belongs to the prefix, so the code "ab" is taken off "ab_frame" but not off
    // "abc_frame". Both sides are lowered first, which makes the match ignore case.
    const std::string prefix = Text::ToLowerAscii(aModelCode) + "_";
    if (!aModelCode.empty() && rest.rfind(prefix, 0) == 0)
        rest = rest.substr(prefix.size());
    // Set before any return, so every recipe has it. The steps also depend on the shape and the
    // drive, so equal keys mean equal geometry only within one model.
    recipe.GeometryKey = rest;

    // Has to come before the catalogue reading: "decal_red_01" also has the form letters, letters,
    // digits and would end up as a Generic part of type "red".
    if (rest.rfind("decal", 0) == 0) {
        recipe.IsDecal = true;
        recipe.Steps.push_back(MakeStep(PartRole::Decal, rest));
        return recipe;
    }
    recipe.Steps = StandardSteps(rest, aShape, aElectric);
    if (!recipe.Steps.empty())
        return recipe;
    if (PartSteps(Split(rest), aShape, recipe.Steps))
        return recipe;
    // The last reading takes any name, so a recipe always has at least one step.
    recipe.Steps.push_back(MakeStep(RoleOfTemplate(rest), rest));
    return recipe;
}

std::vector<Finish> BuildRecipe(const TemplateRecipe& aRecipe, const VehicleShape& aShape, MeshBuilder& aOut)
{
    // The vehicle parts are modelled front towards +X; the catalogue's
    // vehicles face +Z, their right side towards +X.
    const glm::mat4 toWorld(glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0),
                            glm::vec4(0, 0, 0, 1));
    std::vector<Finish> finishes;
    // Paint is entered before any part is built, so it holds slot 0 even when an earlier step
    // brings other finishes. A decal recipe has only its Decal step and gets no such slot.
    const bool painted =
        std::any_of(aRecipe.Steps.begin(), aRecipe.Steps.end(), [&](const TemplateRecipe::Step& aStep) {
            return aStep.Role == PartRole::Tank || aStep.Role == PartRole::Body || aStep.Role == PartRole::Fairing;
        });
    if (painted)
        finishes.push_back(Finish::Paint);
    for (const TemplateRecipe::Step& step : aRecipe.Steps) {
        // Each part gets its own builder, because its slots count from 0 and must be renumbered
        // before merging.
        MeshBuilder part;
        // Set before modelling, so the part goes in already turned: its front at x = 1 lands at z
        // = 1, and a point at z = -1 lands at x = 1, the right side.
        part.SetTransform(toWorld);
        const std::vector<Finish> partFinishes = BuildPart(step.Role, step.Variant, aShape, part);
        // Entry i is the merged slot for the part's slot i. With Paint and Black already listed, a
        // part with Black and Chrome gives the map 1, 2 and adds Chrome as slot 2.
        std::vector<int> slotMap;
        for (Finish finish : partFinishes) {
            auto it = std::find(finishes.begin(), finishes.end(), finish);
            // Decals keep their two inks apart even when both read as accents.
            if (aRecipe.IsDecal || it == finishes.end()) {
                finishes.push_back(finish);
                slotMap.push_back(static_cast<int>(finishes.size()) - 1);
            } else {
                slotMap.push_back(static_cast<int>(it - finishes.begin()));
            }
        }
        aOut.Append(part, slotMap);
    }
    return finishes;
}

} // namespace DemoContent
