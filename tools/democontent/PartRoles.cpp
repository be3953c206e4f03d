/*
 * Decides from a template's name what kind of part it is and how it should look, then has the
 * matching builder model it. RoleOfTemplate and VariantOfTemplate both search the lower-cased name
 * for known words; a caller can pass their results to BuildPart, which picks a builder by the kind
 * of vehicle and falls back to a common one. The functions here keep no state between calls, and
 * the word table is constant, but its order is part of the logic.
 */
#include "tools/democontent/VehicleParts.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace DemoContent {

namespace {

// Finds aWord anywhere in aText, also inside a longer word, and compares letter case exactly.
// Callers therefore lower the name first, and the words they look for must be written in lower
// case.
bool Has(const std::string& aText, std::string_view aWord)
{
    return aText.find(aWord) != std::string::npos;
}

// First match wins, so the longer, more specific words come first.
const std::pair<const char*, PartRole> kWords[] = {
    {"passenger", PartRole::PassengerPegs},
    {"decal", PartRole::Decal},
    {"graphic", PartRole::Decal},
    {"stripe", PartRole::Decal},
    {"legcover", PartRole::LegCover},
    {"leg_cover", PartRole::LegCover},
    {"apron", PartRole::LegCover},
    {"basket", PartRole::Basket},
    {"winchmount", PartRole::WinchMount},
    {"winch_mount", PartRole::WinchMount},
    {"crashbar", PartRole::CrashBars},
    {"crash_bar", PartRole::CrashBars},
    {"crash-bar", PartRole::CrashBars},
    {"engineguard", PartRole::CrashBars},
    {"engine_guard", PartRole::CrashBars},
    {"handguard", PartRole::HandGuards},
    {"hand_guard", PartRole::HandGuards},
    {"skid", PartRole::SkidPlate},
    {"bash", PartRole::SkidPlate},
    {"sump", PartRole::SkidPlate},
    {"lightbar", PartRole::LightBar},
    {"light_bar", PartRole::LightBar},
    {"auxlight", PartRole::LightBar},
    {"aux_light", PartRole::LightBar},
    {"spotlight", PartRole::LightBar},
    {"foglight", PartRole::LightBar},
    {"rollcage", PartRole::RollCage},
    {"roll_cage", PartRole::RollCage},
    {"rollbar", PartRole::RollCage},
    {"cage", PartRole::RollCage},
    {"pannier", PartRole::Panniers},
    {"sidecase", PartRole::Panniers},
    {"side_case", PartRole::Panniers},
    {"saddlebag", PartRole::Panniers},
    {"topcase", PartRole::Topcase},
    {"top_case", PartRole::Topcase},
    {"topbox", PartRole::Topcase},
    {"top_box", PartRole::Topcase},
    {"bagholder", PartRole::BagHolder},
    {"bag_holder", PartRole::BagHolder},
    {"holder", PartRole::BagHolder},
    {"bracket", PartRole::BagHolder},
    {"sidebag", PartRole::SideBag},
    {"side_bag", PartRole::SideBag},
    {"bag", PartRole::SideBag},
    {"backrest", PartRole::Backrest},
    {"back_rest", PartRole::Backrest},
    {"sissy", PartRole::Backrest},
    {"rack", PartRole::Rack},
    {"carrier", PartRole::Rack},
    {"mirror", PartRole::Mirrors},
    {"legshield", PartRole::Body},
    {"leg_shield", PartRole::Body},
    {"windscreen", PartRole::Screen},
    {"windshield", PartRole::Screen},
    {"screen", PartRole::Screen},
    {"shield", PartRole::Screen},
    {"visor", PartRole::Screen},
    {"dbkiller", PartRole::ExhaustInsert},
    {"db_killer", PartRole::ExhaustInsert},
    {"dbk", PartRole::ExhaustInsert},
    {"insert", PartRole::ExhaustInsert},
    {"exhaust", PartRole::Exhaust},
    {"muffler", PartRole::Exhaust},
    {"silencer", PartRole::Exhaust},
    {"slipon", PartRole::Exhaust},
    {"slip_on", PartRole::Exhaust},
    {"pipe", PartRole::Exhaust},
    {"steering", PartRole::SteeringWheel},
    {"spare", PartRole::SpareWheel},
    {"handlebar", PartRole::Handlebar},
    {"clipon", PartRole::Handlebar},
    {"clip_on", PartRole::Handlebar},
    {"bars", PartRole::Handlebar},
    {"bar", PartRole::Handlebar},
    {"taillight", PartRole::RearFender},
    {"tail_light", PartRole::RearFender},
    {"rearlight", PartRole::RearFender},
    {"headlight", PartRole::Headlight},
    {"headlamp", PartRole::Headlight},
    {"head_light", PartRole::Headlight},
    {"lamp", PartRole::Headlight},
    {"light", PartRole::Headlight},
    {"tank", PartRole::Tank},
    {"seat", PartRole::Seat},
    {"saddle", PartRole::Seat},
    {"bench", PartRole::Seat},
    {"wheel_front", PartRole::FrontWheel},
    {"front_wheel", PartRole::FrontWheel},
    {"frontwheel", PartRole::FrontWheel},
    {"wheelfront", PartRole::FrontWheel},
    {"wheel_f", PartRole::FrontWheel},
    {"wheel_rear", PartRole::RearWheel},
    {"rear_wheel", PartRole::RearWheel},
    {"rearwheel", PartRole::RearWheel},
    {"wheelrear", PartRole::RearWheel},
    {"wheel_r", PartRole::RearWheel},
    {"wheel", PartRole::Wheels},
    {"rim", PartRole::Wheels},
    {"tyre", PartRole::Wheels},
    {"tire", PartRole::Wheels},
    {"fork", PartRole::Fork},
    {"fender_front", PartRole::FrontFender},
    {"front_fender", PartRole::FrontFender},
    {"frontfender", PartRole::FrontFender},
    {"mudguard_front", PartRole::FrontFender},
    {"front_mudguard", PartRole::FrontFender},
    {"beak", PartRole::FrontFender},
    {"fender", PartRole::RearFender},
    {"mudguard", PartRole::RearFender},
    {"hugger", PartRole::RearFender},
    {"tail", PartRole::RearFender},
    {"fairing", PartRole::Fairing},
    {"cowl", PartRole::Fairing},
    {"nose", PartRole::Fairing},
    {"belly", PartRole::BellyPan},
    {"footpeg", PartRole::Footrests},
    {"footrest", PartRole::Footrests},
    {"floorboard", PartRole::Footrests},
    {"peg", PartRole::Footrests},
    {"plate", PartRole::NumberPlate},
    {"licen", PartRole::NumberPlate},
    {"roof", PartRole::Roof},
    {"canopy", PartRole::Roof},
    {"cargo", PartRole::CargoBed},
    {"bed", PartRole::CargoBed},
    {"box", PartRole::CargoBed},
    {"bumper", PartRole::Bumper},
    {"winch", PartRole::Winch},
    {"door", PartRole::Doors},
    {"net", PartRole::Doors},
    {"body", PartRole::Body},
    {"panel", PartRole::Body},
    {"cover", PartRole::Body},
    {"hood", PartRole::Body},
    {"engine", PartRole::Engine},
    {"motor", PartRole::Engine},
    {"frame", PartRole::Frame},
    {"chassis", PartRole::Frame},
    {"swingarm", PartRole::Frame},
};

} // namespace

// The result depends on the order of the table, not on where a word stands in the name.
// "Crash_Bar" becomes "crash_bar" and meets the crash bar entry long before "bar", which would
// make it a handlebar. A new word has to go above every shorter word it contains.
PartRole RoleOfTemplate(std::string_view aTemplateName)
{
    const std::string name = Text::ToLowerAscii(aTemplateName);
    for (const auto& [word, role] : kWords) {
        if (Has(name, word))
            return role;
    }
    // An unknown name is not an error; it gets the generic role, which RoleName calls an
    // accessory.
    return PartRole::Generic;
}

// Unlike the role, the flags do not exclude each other: every group of words is tested on its own.
// "High_Sport_Seat" sets both High and Sport, and a name with none of the words leaves all the
// flags false.
PartVariant VariantOfTemplate(std::string_view aTemplateName)
{
    const std::string name = Text::ToLowerAscii(aTemplateName);
    PartVariant variant;
    variant.Sport = Has(name, "sport") || Has(name, "race") || Has(name, "racing") || Has(name, "carbon");
    variant.Comfort = Has(name, "comfort") || Has(name, "touring") || Has(name, "gel") || Has(name, "heated");
    variant.Solo = Has(name, "solo") || Has(name, "single");
    // Low and High are tested separately, so a name holding both words sets both; whoever reads
    // the variant has to settle which one counts.
    variant.Low = Has(name, "low");
    variant.High = Has(name, "high") || Has(name, "tall") || Has(name, "raised");
    variant.Short = Has(name, "short") || Has(name, "small") || Has(name, "mini");
    variant.Rugged = Has(name, "adventure") || Has(name, "rally") || Has(name, "offroad") || Has(name, "heavy");
    variant.Classic = Has(name, "classic") || Has(name, "retro") || Has(name, "vintage") || Has(name, "chrome");
    // There is no flag for the rear here: false says just that the name lacks the word "front".
    variant.Front = Has(name, "front");
    variant.Soft = Has(name, "soft") || Has(name, "sun") || Has(name, "fabric") || Has(name, "bimini");
    // The seed comes from the lowered name, so spellings that differ only in letter case hand
    // Jitter the same text.
    variant.Seed = Jitter(name, "variant");
    return variant;
}

// Returns string literals, which live as long as the program, so callers may keep the pointer and
// must not free it.
const char* RoleName(PartRole aRole)
{
    // The switch has no default label, which lets compilers that check enum switches warn when a
    // new role has no name yet.
    switch (aRole) {
    case PartRole::Frame:
        return "frame";
    case PartRole::Engine:
        return "engine";
    case PartRole::Tank:
        return "tank";
    case PartRole::Seat:
        return "seat";
    case PartRole::FrontWheel:
        return "front wheel";
    case PartRole::RearWheel:
        return "rear wheel";
    // The role for names that say wheel, rim or tyre without a side. The sided spellings stand
    // earlier in the table, so "front_wheel" never gets this far.
    case PartRole::Wheels:
        return "wheels";
    case PartRole::Fork:
        return "fork";
    // The bare word "bar" leads here, so light bars, crash bars and roll bars need their own
    // entries above it.
    case PartRole::Handlebar:
        return "handlebar";
    case PartRole::Exhaust:
        return "exhaust";
    // "exhaust_insert" holds two words of the table; "insert" stands above "exhaust", so the
    // insert wins.
    case PartRole::ExhaustInsert:
        return "exhaust insert";
    case PartRole::Mirrors:
        return "mirrors";
    case PartRole::Screen:
        return "screen";
    case PartRole::Headlight:
        return "headlight";
    case PartRole::FrontFender:
        return "front fender";
    // A fender or mudguard whose name does not match one of the front spellings counts as a rear
    // one.
    case PartRole::RearFender:
        return "rear fender";
    case PartRole::Fairing:
        return "fairing";
    case PartRole::BellyPan:
        return "belly pan";
    // Leg shields belong here too: their entries precede the plain "shield", which stands for a
    // screen.
    case PartRole::Body:
        return "body";
    case PartRole::Panniers:
        return "panniers";
    case PartRole::Topcase:
        return "top case";
    case PartRole::SideBag:
        return "side bag";
    // "bag_holder" is listed before "bag", otherwise a holder would be modelled as a side bag.
    case PartRole::BagHolder:
        return "bag holder";
    case PartRole::CrashBars:
        return "crash bars";
    case PartRole::SkidPlate:
        return "skid plate";
    case PartRole::HandGuards:
        return "hand guards";
    case PartRole::Rack:
        return "rack";
    case PartRole::Backrest:
        return "backrest";
    case PartRole::Footrests:
        return "footrests";
    // "skid_plate" does not end up here, because "skid" is found before "plate".
    case PartRole::NumberPlate:
        return "number plate";
    case PartRole::RollCage:
        return "roll cage";
    case PartRole::Roof:
        return "roof";
    case PartRole::SteeringWheel:
        return "steering wheel";
    case PartRole::CargoBed:
        return "cargo bed";
    case PartRole::Bumper:
        return "bumper";
    case PartRole::Winch:
        return "winch";
    case PartRole::LightBar:
        return "light bar";
    // "spare_wheel" gets this role since "spare" is listed above all the wheel words.
    case PartRole::SpareWheel:
        return "spare wheel";
    case PartRole::Doors:
        return "doors";
    case PartRole::PassengerPegs:
        return "passenger pegs";
    case PartRole::Decal:
        return "decal";
    case PartRole::LegCover:
        return "leg cover";
    case PartRole::Basket:
        return "basket";
    // Listed ahead of the plain "winch", so that "winch_mount" yields the mount and not the winch
    // itself.
    case PartRole::WinchMount:
        return "winch mount";
    // No word of the table leads to this role or to the next two, so RoleOfTemplate never returns
    // them; code that wants them has to name them itself.
    case PartRole::TopcasePad:
        return "top case pad";
    case PartRole::FairingLamps:
        return "fairing lamps";
    case PartRole::ElectricDrive:
        return "electric drive";
    case PartRole::Generic:
        return "accessory";
    }
    // Reached only by a value without a case above, such as a role added to the enum but not here;
    // it keeps the function from running off its end.
    return "accessory";
}

// Adds the part's geometry to aBuilder and returns its finishes. An empty result means that
// neither the vehicle's own builder nor the common one gave any finish for this role.
std::vector<Finish> BuildPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                              MeshBuilder& aBuilder)
{
    std::vector<Finish> finishes = IsFourWheeler(aShape.Kind) ? BuildFourWheelerPart(aRole, aVariant, aShape, aBuilder)
                                                              : BuildTwoWheelerPart(aRole, aVariant, aShape, aBuilder);
    // No finishes is the sign that the first builder does not know the role. The common builder
    // then continues on the same aBuilder, so a builder that returns nothing must not have added
    // geometry, or it would stay mixed into the part.
    if (finishes.empty())
        finishes = BuildCommonPart(aRole, aVariant, aShape, aBuilder);
    return finishes;
}

} // namespace DemoContent
