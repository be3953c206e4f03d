/*
 * Fixes the behaviour of the catalogue records apart from pricing: the segment tables, app data
 * entries, part copies, model lookups, configuration defaults, country IDs and version intervals.
 * The tests use no fixture; they build their own records and compare fields directly. Much of the
 * weight lies on input that doesn't match, where a lookup answers with NONE, an empty text or a
 * null pointer. Case rules differ from lookup to lookup and are checked one by one.
 */
#include "src/catalogue/BuildInfoVO.h"
#include "src/catalogue/CountryIDVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/catalogue/Segments.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CatalogueTest;

// The rows stand in enum order, and the running counter ties the segments to the numbers 0 to 10,
// with NONE at 11. A segment inserted in the middle would shift the numbers after it and fail
// here.
TEST(SegmentsTest, NameAndShortNameTables)
{
    const std::vector<std::tuple<Segments, std::string, std::string>> rows = {
        {Segments::VINTARO, "Vintaro", "vn"},     {Segments::STREETAX, "SX", "sx"},
        {Segments::CIRCUITA, "Circuita", "cr"},   {Segments::MAXIROLLS, "Maxirolls", "mxr"},
        {Segments::LONGHAUL, "Longhaul", "lh"},   {Segments::CITIFLUX, "Citiflux", "cf"},
        {Segments::TRAILWILD, "Trailwild", "tw"}, {Segments::QUADRUN, "Quadruns", "qdrn"},
        {Segments::DUNERIG, "Dunerig", "dnrg"},   {Segments::WORKRIG, "Workrig", "wkrg"},
        {Segments::RALLYRIG, "Rallyrig", "rlrg"},
    };
    int value = 0;
    for (const auto& [segment, name, shortName] : rows) {
        EXPECT_EQ(static_cast<int>(segment), value++);
        EXPECT_EQ(SegmentTables::NameByEnum(segment), name);
        EXPECT_EQ(SegmentTables::EnumByName(name), segment);
        EXPECT_EQ(SegmentTables::ShortNameByEnum(segment), shortName);
        EXPECT_EQ(SegmentTables::EnumByShortName(shortName), segment);
    }
    EXPECT_EQ(static_cast<int>(Segments::NONE), 11);
    // Names must match exactly: "sx" is a short name, "Quadrun" lacks the final s of the display
    // name, and "NONE" is an enum name, not a display name.
    for (const char* other : {"sx", "VINTARO", "vintaro", "", "Quadrun", "NONE"}) {
        EXPECT_EQ(SegmentTables::EnumByName(other), Segments::NONE) << other;
    }
    EXPECT_EQ(SegmentTables::EnumByShortName("VN"), Segments::NONE);
    EXPECT_EQ(SegmentTables::NameByEnum(Segments::NONE), "");
    // Numbers on either side of the enum can arrive through a cast. They must give an empty name
    // and not index past the table.
    EXPECT_EQ(SegmentTables::NameByEnum(static_cast<Segments>(12)), "");
    EXPECT_EQ(SegmentTables::NameByEnum(static_cast<Segments>(-1)), "");
    // EnumName gives the identifier, while NameByEnum gives the display name "Quadruns" for the
    // same value.
    EXPECT_EQ(SegmentTables::EnumName(Segments::QUADRUN), "QUADRUN");
}

TEST(SegmentVOTest, NewSegmentAndAppDataEntry)
{
    SegmentVO segment;
    EXPECT_EQ(segment.SegmentID, Segments::NONE);
    EXPECT_TRUE(segment.IsActive);
    EXPECT_TRUE(segment.OverrideTitle);
    EXPECT_FALSE(segment.IsLoaded);
    EXPECT_TRUE(segment.Models.empty() && segment.OutOfStockModels.empty() && segment.Bundles.empty() &&
                segment.ModelFilterMap.empty() && segment.LicenseCodes.empty());

    // The name is looked up in the segment tables to get SegmentID, and the one label fills both
    // Title and CityMapTitle.
    segment.ReadAppDataEntry({{"name", "Dunerig"},
                              {"key", "dunerig"},
                              {"short", "dnrg"},
                              {"parent", "Quadruns"},
                              {"label", "Dune rigs"},
                              {"serverPath", "dunerig"},
                              {"localeSegmentPrefix", "DNRG"},
                              {"dealerService", "ORV"},
                              {"overrideTitle", false}});
    EXPECT_EQ(segment.SegmentID, Segments::DUNERIG);
    EXPECT_EQ(segment.Title, "Dune rigs");
    EXPECT_EQ(segment.CityMapTitle, "Dune rigs");
    EXPECT_EQ(segment.Parent, "Quadruns");
    EXPECT_FALSE(segment.OverrideTitle);

    SegmentVO unknown;
    // An unknown name is kept as text although its ID stays NONE. "no" is a string, not a JSON
    // boolean, so OverrideTitle keeps its default of true, and without a label the title stays
    // empty.
    unknown.ReadAppDataEntry({{"name", "Hoverbikes"}, {"overrideTitle", "no"}});
    EXPECT_EQ(unknown.Name, "Hoverbikes");
    EXPECT_EQ(unknown.SegmentID, Segments::NONE);
    EXPECT_TRUE(unknown.OverrideTitle);
    EXPECT_TRUE(unknown.Title.empty());
}

TEST(PartVOTest, CopiesShareElementsButNotLists)
{
    auto required = Part("REQ", 10.0f);
    auto source = Part("P1", 99.0f, {PartColor("A", 120.0f)});
    // The logic is held through a pointer to const, so copies can share one JSON object without
    // being able to change it through that pointer.
    source->Logic = std::make_shared<const nlohmann::json>(nlohmann::json{{"required", {"REQ"}}});
    source->Required = {required};
    source->Conflicting = {"P9"};
    source->SelectedColorKey = "A";
    source->UsedAsRequiredPart = true;
    source->PartType = "seat";

    // The shared pointers are compared by address, so equality below means the very same Logic,
    // colour and required part, not equal contents. UsedAsRequiredPart describes the source's role
    // and starts again as false in the copy.
    auto copy = PartVO::CopyOf(source);
    EXPECT_EQ(copy->ID, "P1");
    EXPECT_EQ(copy->PartType, "seat");
    EXPECT_EQ(copy->SelectedColorKey, "A");
    EXPECT_FALSE(copy->UsedAsRequiredPart);
    EXPECT_EQ(copy->Logic, source->Logic);
    EXPECT_EQ(copy->Colors[0], source->Colors[0]);
    EXPECT_EQ(copy->Required[0], required);

    // Growing the copy's lists must leave the source's lists at one entry each, since the vectors
    // are separate even though their elements are shared.
    copy->Required.push_back(Part("OTHER", 1.0f));
    copy->Conflicting.push_back("P10");
    EXPECT_EQ(source->Required.size(), 1u);
    EXPECT_EQ(source->Conflicting.size(), 1u);

    // Copying from null yields a new part with default values, so callers get an object back in
    // that case too.
    auto fresh = PartVO::CopyOf(nullptr);
    EXPECT_TRUE(fresh->ID.empty());
    EXPECT_EQ(fresh->VisibilityType, PartVO::PartVisibilityType::NOT_SET);
    EXPECT_TRUE(fresh->Required.empty() && fresh->Optionals.empty() && fresh->StreetLegal.empty() &&
                fresh->Colors.empty() && fresh->Conflicting.empty() && fresh->ComponentsToMakeStreetLegal.empty());
    EXPECT_EQ(source->Clone()->Price, 99.0f);
}

// Either sign hides a part: the visibility type NOT_VISIBLE, or the NonVisiblePart flag even when
// the type says VISIBLE. A type that was not set does not hide it.
TEST(PartVOTest, VariantsAndVisibility)
{
    auto part = Part("P1", 0.0f, {PartColor("A", 1.0f, "P1"), PartColor("B", 2.0f, "P1-B")});
    EXPECT_EQ(part->GetVariationCodeOfColor("B"), "P1-B");
    EXPECT_EQ(part->GetVariationCodeOfColor("X"), "");
    EXPECT_FALSE(part->IsNonVisiblePart());
    part->VisibilityType = PartVO::PartVisibilityType::NOT_VISIBLE;
    EXPECT_TRUE(part->IsNonVisiblePart());
    part->VisibilityType = PartVO::PartVisibilityType::VISIBLE;
    part->NonVisiblePart = true;
    EXPECT_TRUE(part->IsNonVisiblePart());
}

TEST(ModelVOTest, PartLookups)
{
    auto model = Model("ABC", 2024, 1000.0f);
    auto seat = Part("SEAT", 1.0f, {PartColor("BLK", 1.0f, "SEAT"), PartColor("BRN", 1.0f, "SEAT-B")});
    seat->PartCategory = "Comfort";
    seat->PartType = "Seat";
    auto holder = Part("HOLDER", 1.0f);
    holder->PartCategory = "luggage";
    auto bag = Part("BAG", 1.0f);
    bag->PartCategory = "luggage";
    bag->Required = {holder};
    auto standard = Part("STD", 0.0f);
    standard->PartCategory = "COMFORT";
    standard->DefaultPart = true;
    // The holder is found through the bag even though the model lists it later.
    model->Parts = {seat, bag, standard, holder};

    // The ID lookup also accepts a variant's code, so "SEAT-B" leads to the seat that owns it.
    // Case matters here, unlike in the type and category lookups below.
    EXPECT_EQ(model->GetPartOfId("SEAT"), seat);
    EXPECT_EQ(model->GetPartOfId("SEAT-B"), seat);
    EXPECT_EQ(model->GetPartOfId("HOLDER"), holder);
    EXPECT_EQ(model->GetPartOfId("seat"), nullptr);
    EXPECT_EQ(model->GetPartOfId("NOPE"), nullptr);

    // Categories come in the order they are first met and are told apart by case, so "Comfort" and
    // "COMFORT" both appear while "luggage" appears once.
    EXPECT_EQ(model->GetCategoryList(), (std::vector<std::string>{"Comfort", "luggage", "COMFORT"}));
    // Counting ignores case but leaves out standard parts: STD matches "comfort" and yet the count
    // is 1. The holder counts once, although the bag requires it as well.
    EXPECT_EQ(model->GetPartCountOfCategory("comfort"), 1);
    EXPECT_EQ(model->GetPartCountOfCategory("LUGGAGE"), 2);
    EXPECT_EQ(model->GetPartCountOfCategory("none"), 0);

    auto list = std::make_shared<ModelVO::PartListVO>();
    list->parts = {seat};
    model->PartsTree["seat"] = list;
    EXPECT_EQ(model->GetPartListOfPartType("seat"), list);
    EXPECT_EQ(model->GetPartListOfPartType("SEAT"), list);
    EXPECT_EQ(model->GetPartListOfPartType("SeAt"), list);
    EXPECT_EQ(model->GetPartListOfPartType(""), nullptr);
    EXPECT_EQ(model->GetPartListOfPartType("exhaust"), nullptr);
    EXPECT_EQ(list->selected, -1);

    EXPECT_EQ(model->GetModelColorOfKey("X"), nullptr);
    // With a duplicate key the first entry wins, so the price is 1 and not 2.
    model->ColorDetails = {ModelColor("X", 1.0f), ModelColor("X", 2.0f)};
    EXPECT_FLOAT_EQ(model->GetModelColorOfKey("X")->Price, 1.0f);
}

// Two parts that name each other could hold each other alive after the model is gone. The weak
// pointers watch them without owning them, so once the inner scope has dropped the model and the
// locals, both must have expired.
TEST(ModelVOTest, PartsThatRequireEachOtherAreReleasedWithTheirModel)
{
    std::weak_ptr<PartVO> left;
    std::weak_ptr<PartVO> right;
    {
        auto model = Model("ABC", 2024, 1000.0f);
        auto a = Part("A", 1.0f);
        auto b = Part("B", 1.0f);
        a->Required = {b};
        b->Optionals = {a};
        model->Parts = {a, b};
        left = a;
        right = b;
    }
    EXPECT_TRUE(left.expired());
    EXPECT_TRUE(right.expired());
}

TEST(ModelConfigVOTest, NewConfigurationAndItsQuestions)
{
    ModelConfigVO config;
    EXPECT_EQ(config.index, -1);
    EXPECT_EQ(config.Id, 0);
    EXPECT_TRUE(config.IsPopulated);
    EXPECT_TRUE(config.Parts.empty());
    EXPECT_EQ(config.UserInfo.Id, -1);
    EXPECT_EQ(config.DealerInfo.Id, -1);
    EXPECT_EQ(config.DealerInfo.Number, -1);
    EXPECT_FALSE(config.GetCreateDate().empty());
    EXPECT_EQ(config.GetBikeLogoPath(), "");
    EXPECT_EQ(config.GetShareBikeLogoPath(), "");
    EXPECT_EQ(config.GetBikeImagePath(), "");
    EXPECT_EQ(config.GetDefaultModelColor(), "");

    config.ModelData = Model("VN850", 2024, 1000.0f, "RED");
    // The image paths use the model code in lower case. Without model data they are empty, as
    // checked above.
    EXPECT_EQ(config.GetBikeLogoPath(), "logo_centered_vn850");
    EXPECT_EQ(config.GetShareBikeLogoPath(), "logo_share_vn850");
    EXPECT_EQ(config.GetBikeImagePath(), "bikeimage_vn850");
    EXPECT_EQ(config.GetDefaultModelColor(), "RED");

    auto standard = Part("STD", 0.0f);
    standard->DefaultPart = true;
    auto bundle = Bundle("B1", 100.0f, {Part("P1", 1.0f)});
    // Only P1 and P2 count as accessories; the standard part and the bundle's own entry don't.
    config.Parts = {Part("P1", 1.0f), Part("P2", 2.0f), standard, bundle->GetBundlePart()};
    EXPECT_EQ(config.GetAccessoryCount(), 2);
    // A configuration that isn't populated has no reliable part list, so the stored count is
    // reported in place of the counted one.
    config.IsPopulated = false;
    config.AccessoryCount = 4;
    EXPECT_EQ(config.GetAccessoryCount(), 4);

    // A bundle is valid when each of its parts is in the configuration. An empty bundle passes
    // because nothing is missing, and B2 fails on P9 alone.
    EXPECT_FALSE(config.ValidateBundle(nullptr));
    EXPECT_TRUE(config.ValidateBundle(bundle));
    EXPECT_TRUE(config.ValidateBundle(Bundle("EMPTY", 1.0f)));
    EXPECT_FALSE(config.ValidateBundle(Bundle("B2", 1.0f, {Part("P1", 1.0f), Part("P9", 1.0f)})));
}

TEST(CountryIDVOTest, IdsAndPieces)
{
    EXPECT_EQ(CountryIDVO::GetCountryID("EU", "en-EU"), "EU|en-EU");
    // A bare language is completed with the country, "de" to "de-DE", while a full culture is
    // taken as it is. The completed form goes only into the ID; the Culture field keeps what was
    // passed.
    EXPECT_EQ(CountryIDVO::GetCountryID("DE", "de"), "DE|de-DE");
    const CountryIDVO built("DE", "de");
    EXPECT_EQ(built.ID, "DE|de-DE");
    EXPECT_EQ(built.Culture, "de");
    const CountryIDVO france(std::string("FR|fr-FR"));
    EXPECT_EQ(france.Code, "FR");
    EXPECT_EQ(france.Culture, "fr-FR");
    // Without the separator the whole text is the code and the culture stays empty.
    const CountryIDVO bare(std::string("FR"));
    EXPECT_EQ(bare.Code, "FR");
    EXPECT_EQ(bare.Culture, "");
    const CountryIDVO empty(std::string(""));
    EXPECT_TRUE(empty.Code.empty() && empty.Culture.empty());
}

TEST(BuildInfoVOTest, VersionTextAndInterval)
{
    BuildInfoVO info;
    EXPECT_EQ(info.GetVersionString(), "v0.0.0 (STAGING)");
    info = BuildInfoVO(VersionInfoVO{"2", "5", "10"}, SERVER_ENVIRONMENT::TEST);
    EXPECT_EQ(info.GetVersionString(), "v2.5.10 (TEST)");
    // The environment is added in brackets except for production, where the version stands alone.
    info.EnvironmentInfo = SERVER_ENVIRONMENT::PRODUCTION;
    EXPECT_EQ(info.GetVersionString(), "v2.5.10");

    // Both ends belong to the interval, and pieces compare as numbers: 2.5.9 lies below 2.5.10,
    // though as text it would sort after it. Fewer than three pieces or letters give false, while
    // a fourth piece is accepted.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"1.2", "9.9.9", false},   {"2.5.10", "2.5.10", true},   {"2.5.10", "3.0.0", true},
        {"1.0.0", "2.5.10", true}, {"2.5.11", "9.0.0", false},   {"1.0.0", "2.5.9", false},
        {"2.4.99", "2.6.0", true}, {"1.0.0.7", "3.0.0.1", true}, {"a.b.c", "9.9.9", false},
    };
    for (const auto& [low, high, inside] : cases) {
        EXPECT_EQ(info.IsInVersionInterval(low, high), inside) << low << " .. " << high;
    }
}
