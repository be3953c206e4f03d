/*
 * Checks the prices, price texts and SKUs that models, parts, bundles and whole configurations
 * give out. The tests build small records with the CatalogueTest helpers, ask a record for a float
 * or a text and compare it with a value worked out by hand. The model rules come first, since a
 * configuration's total builds on the model's price for its colour and ABS choice. The texts also
 * depend on static state: the current culture, LocalizationProxy::NumberFormat and
 * FormatUtil::PriceFormat. A test that changes one of these must leave it restored, or later tests
 * would format differently.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace CatalogueTest;

namespace {

// One question to GetModelPrice. ColorKey has three meanings: nullopt asks for the model's default
// colour, an empty string for no colour, and other text for that key, which may be unknown.
struct ModelPriceCase {
    const char* Name;
    std::optional<std::string> ColorKey;
    bool Abs;
    float Expected;
};

// The log capture is a member, so it is built after the RuntimeTest base and destroyed before it.
// Its resets therefore run while the base part of the fixture still exists.
class ModelPriceTest : public Engine::Testing::RuntimeTest {
protected:
    ModelPriceTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    LogCapture _log;
};

} // namespace

// The price is searched from the most specific place outwards: the chosen version's colour, the
// model's colour, the version's own price, then the base price. A price of 0 counts as not set and
// passes the search on. For the versioned model with ABS, A gives 9600 although the model lists A
// at 12000, C gives the model's 12500, and X falls through to 9500.
TEST_F(ModelPriceTest, ColourPriceIsTheWholePriceAndVersionsGoFirst)
{
    // Base 8000; colour A has no price of its own, B costs 12999 in total.
    auto plain = Model("ABC123", 2021, 8000.0f, "B");
    plain->ColorDetails = {ModelColor("A", 0.0f), ModelColor("B", 12999.0f)};

    // Versions: non-ABS 9000 (A 9100), ABS 9500 (A 9600); model colour C 12500.
    auto versioned = Model("ABC123", 2021, 8000.0f, "A");
    versioned->ColorDetails = {ModelColor("A", 12000.0f), ModelColor("C", 12500.0f)};
    versioned->ModelVersions = {Version(false, 9000.0f, {ModelColor("A", 9100.0f)}),
                                Version(true, 9500.0f, {ModelColor("A", 9600.0f)})};

    // One ABS version only: no ABS option, but the version still prices the model.
    auto singleAbs = Model("ABC123", 2021, 8000.0f);
    singleAbs->ModelVersions = {Version(true, 9500.0f)};

    // Versions without prices of their own keep the base price.
    auto unpricedVersions = Model("ABC123", 2021, 8000.0f);
    unpricedVersions->ModelVersions = {Version(false, 0.0f), Version(true, 0.0f)};

    // Several rows share one model object, so a lookup that altered its model would show up in the
    // rows after it.
    const std::vector<std::pair<std::shared_ptr<ModelVO>, ModelPriceCase>> cases = {
        {plain, {"colour without price: base", std::string("A"), false, 8000.0f}},
        {plain, {"colour price replaces base", std::string("B"), false, 12999.0f}},
        {plain, {"no key: default colour", std::nullopt, false, 12999.0f}},
        {plain, {"empty key: no colour", std::string(""), false, 8000.0f}},
        {plain, {"unknown key: base", std::string("X"), false, 8000.0f}},
        {versioned, {"ABS version colour", std::string("A"), true, 9600.0f}},
        {versioned, {"first version colour", std::string("A"), false, 9100.0f}},
        {versioned, {"model colour when version has none", std::string("C"), true, 12500.0f}},
        {versioned, {"version price for unknown colour", std::string("X"), true, 9500.0f}},
        {versioned, {"first version price", std::string("X"), false, 9000.0f}},
        {singleAbs, {"single ABS version taken anyway", std::nullopt, true, 9500.0f}},
        {singleAbs, {"single ABS version without ABS", std::nullopt, false, 9500.0f}},
        {unpricedVersions, {"versions without price", std::nullopt, true, 8000.0f}},
    };
    for (const auto& [model, c] : cases) {
        // The comparison allows a few units of float rounding. The row's name is streamed because
        // a failed EXPECT doesn't stop the loop.
        EXPECT_FLOAT_EQ(model->GetModelPrice(c.ColorKey, c.Abs), c.Expected) << c.Name;
    }
    // An ABS option needs a choice between versions. The single ABS version prices its model at
    // 9500 but leaves nothing to choose.
    EXPECT_TRUE(versioned->HasAbsOption());
    EXPECT_FALSE(singleAbs->HasAbsOption());
}

TEST_F(ModelPriceTest, ModelWithoutAnyPriceShowsNotAvailable)
{
    // A negative price makes the helper leave PriceDetails null, which must read as 0 and "N/A"
    // instead of being dereferenced.
    auto model = Model("ABC123", 2021, -1.0f);
    EXPECT_FLOAT_EQ(model->GetModelPrice(std::nullopt, false), 0.0f);
    EXPECT_EQ(model->GetPriceString(std::nullopt, false), "N/A");
    model->PriceDetails = std::make_shared<ModelPriceDetailsVO>();
    model->PriceDetails->FirstCurrencyPrice = 12999.0f;
    // A format passed in brings the currency sign and the grouping. With neither this argument nor
    // LocalizationProxy::NumberFormat set, texts stay plain, as in "99.00".
    const auto* usd = &CultureInfo::GetCultureInfo("en-US")->NumberFormat;
    EXPECT_EQ(model->GetPriceString(std::nullopt, false, usd), "$12,999.00");
}

TEST_F(ModelPriceTest, SkuOfModelAndConfiguration)
{
    auto model = Model("ABC123", 2021, 8000.0f, "C1");
    EXPECT_EQ(model->GetModelSKU(), "2021-ABC123-C1");
    // The dash before the colour stays when the default colour is empty, so the SKU keeps its
    // three fields.
    model->DefaultModelColor.clear();
    EXPECT_EQ(model->GetModelSKU(), "2021-ABC123-");

    // Without ModelDetails there is no year to put in front, and the SKU is the bare Code.
    auto bare = std::make_shared<ModelVO>();
    bare->Code = "CODE9";
    EXPECT_EQ(bare->GetModelSKU(), "CODE9");

    ModelConfigVO config;
    config.ModelCode = "FALLBACK";
    EXPECT_EQ(config.GetModelSKU(), "FALLBACK");
    config.ModelData = Model("ABC123", 2022, 8000.0f, "C1");
    EXPECT_EQ(config.GetModelSKU(), "2022-ABC123-C1");
    // For the SKU an empty colour counts as not chosen and the default C1 is used. Pricing treats
    // the same empty value as "no colour".
    config.ModelColor = "";
    EXPECT_EQ(config.GetModelSKU(), "2022-ABC123-C1");
    config.ModelColor = "C2";
    EXPECT_EQ(config.GetModelSKU(), "2022-ABC123-C2");
    // A model without details doesn't lend its own "CODE9" to the configuration, which goes back
    // to its ModelCode.
    config.ModelData = bare;
    EXPECT_EQ(config.GetModelSKU(), "FALLBACK");
}

TEST_F(ModelPriceTest, PowerAndEngineSizeTexts)
{
    ModelVO model;
    EXPECT_EQ(model.GetPowerString(), "N/A");
    EXPECT_FLOAT_EQ(model.GetHP(), 0.0f);
    EXPECT_EQ(model.GetEngineSizeString(), "N/A");
    model.Power = 100.0f;
    model.EngineSize = 853.0f;
    EXPECT_EQ(model.GetPowerString(), "100.0 (136.0)");
    EXPECT_EQ(model.GetEngineSizeString(), "853.0");
    // The culture is read when the text is made, so the same record changes its decimal separator
    // without being touched.
    CultureInfo::SetCurrentCulture("de-DE");
    EXPECT_EQ(model.GetPowerString(), "100,0 (136,0)");

    // Beside prices of the price culture the figures take its separator too.
    CultureInfo::SetCurrentCulture("en-US");
    // PriceFormat is static and outlives the test, so the old value is kept and put back at the
    // end. The checks between are EXPECTs, which carry on after a failure and let the last line
    // run.
    const std::optional<NumberFormatInfo> previous = FormatUtil::PriceFormat;
    FormatUtil::PriceFormat = CultureInfo::GetCultureInfo("de-DE")->NumberFormat;
    EXPECT_EQ(model.GetPowerString(), "100,0 (136,0)");
    // A four-digit size shows that only the decimal separator is taken over: "1247,0", not
    // "1.247,0".
    model.EngineSize = 1247.0f;
    EXPECT_EQ(model.GetEngineSizeString(), "1247,0");
    FormatUtil::PriceFormat = previous;
}

// Once a part has colours, its own price of 99 is out of play. The selected key decides, and a
// missing or unknown key falls back to the first variant, index 0.
TEST_F(ModelPriceTest, PartCostsItsSelectedVariant)
{
    auto part = Part("P1", 99.0f, {PartColor("A", 120.0f), PartColor("B", 150.0f)});
    EXPECT_FLOAT_EQ(part->GetPriceFloat(), 120.0f);
    part->SelectedColorKey = "B";
    EXPECT_FLOAT_EQ(part->GetPriceFloat(), 150.0f);
    EXPECT_EQ(part->GetSelectedColorIndex(), 1);
    part->SelectedColorKey = "X";
    EXPECT_FLOAT_EQ(part->GetPriceFloat(), 120.0f);
    EXPECT_EQ(part->GetSelectedColorIndex(), 0);

    // An unpriced variant gives "N/A" and does not fall back to the part's 99.
    auto unpricedVariant = Part("P2", 99.0f, {PartColor("A", 0.0f)});
    EXPECT_FLOAT_EQ(unpricedVariant->GetPriceFloat(), 0.0f);
    EXPECT_EQ(unpricedVariant->GetPriceString(), "N/A");

    auto plain = Part("P3", 99.0f);
    EXPECT_EQ(plain->GetPriceString(), "99.00");

    // A standard part comes with the bike: it costs 0 and its text is empty, which differs from
    // the "N/A" of an unknown price.
    auto standard = Part("P4", 99.0f, {PartColor("A", 120.0f)});
    standard->DefaultPart = true;
    EXPECT_FLOAT_EQ(standard->GetPriceFloat(), 0.0f);
    EXPECT_EQ(standard->GetPriceString(), "");
}

// A bundle has two prices: its own, 300, and the original one summed from its parts, 100 + 50 + 0
// = 150. Its entry in a part list carries the bundle's ID and price.
TEST_F(ModelPriceTest, BundlePrices)
{
    auto bundle = Bundle("B1", 300.0f, {Part("P1", 100.0f), Part("P2", 50.0f), Part("P3", 0.0f)});
    auto entry = bundle->GetBundlePart();
    EXPECT_EQ(entry->PartType, "BUNDLE");
    EXPECT_EQ(entry->ID, "B1");
    EXPECT_FLOAT_EQ(entry->GetPriceFloat(), 300.0f);
    EXPECT_FLOAT_EQ(bundle->GetOriginalPriceFloat(), 150.0f);
    EXPECT_EQ(bundle->GetPriceString(), "300.00");
    EXPECT_EQ(bundle->GetOriginalPriceString(), "150.00");

    // This format applies when a call passes none. It stays set for the rest of the test, and the
    // fixture's log capture clears it. The escaped bytes are the euro sign in UTF-8.
    LocalizationProxy::NumberFormat = CultureInfo::GetCultureInfo("de-DE")->NumberFormat;
    EXPECT_EQ(bundle->GetPriceString(), "300,00 \xE2\x82\xAC");

    auto unpriced = Bundle("B2", 0.0f, {Part("P1", 0.0f)});
    EXPECT_EQ(unpriced->GetPriceString(), "N/A");
    EXPECT_EQ(unpriced->GetOriginalPriceString(), "N/A");
    bundle->DefaultPart = true;
    EXPECT_EQ(bundle->GetPriceString(), "");
    EXPECT_FLOAT_EQ(bundle->GetPriceFloat(), 0.0f);
}

namespace {

// Total is the text expected from GetPrice, which skips parts without a price.
// TotalWithoutUnpriced is for GetPrice_ExcludeNAParts, which gives "N/A" as soon as a counted part
// has no price.
struct ConfigPriceCase {
    const char* Name;
    bool IncludeBike;
    std::vector<std::shared_ptr<PartVO>> Parts;
    std::shared_ptr<ModelAccessoryBundleVO> Bundle;
    std::vector<std::shared_ptr<PartVO>> Excluded;
    const char* Total;
    const char* TotalWithoutUnpriced;
};

// The price of 500 is there to be ignored: if it counted, a bike at 10000 with S1 would come to
// 10500.
std::shared_ptr<PartVO> Standard(const std::string& aId)
{
    auto part = Part(aId, 500.0f);
    part->DefaultPart = true;
    return part;
}

} // namespace

// Exclusion and bundle cover go by part ID, not by object, so the rows use separate objects with
// equal IDs. In the bundle row BP1 and BP2 are covered and the entry isn't added again: 10000 +
// 300 + 80 = 10380. A total of nothing, as with standard parts and no bike, reads "N/A".
TEST_F(ModelPriceTest, ConfigurationTotals)
{
    auto bundle = Bundle("B1", 300.0f, {Part("BP1", 100.0f), Part("BP2", 50.0f)});
    const std::vector<ConfigPriceCase> cases = {
        {"bike and parts", true, {Part("P1", 200.0f), Part("P2", 0.0f)}, nullptr, {}, "10200.00", "N/A"},
        {"all parts priced", true, {Part("P1", 200.0f), Part("P3", 50.5f)}, nullptr, {}, "10250.50", "10250.50"},
        {"only standard parts", false, {Standard("S1"), Standard("S2")}, nullptr, {}, "N/A", "N/A"},
        {"standard parts cost nothing", true, {Standard("S1")}, nullptr, {}, "10000.00", "10000.00"},
        {"excluded by another object with the same id",
         true,
         {Part("P1", 200.0f), Part("P3", 50.0f)},
         nullptr,
         {Part("P1", 999.0f)},
         "10050.00",
         "10050.00"},
        {"excluded unpriced part does not spoil the total",
         true,
         {Part("P1", 200.0f), Part("P2", 0.0f)},
         nullptr,
         {Part("P2", 0.0f)},
         "10200.00",
         "10200.00"},
        {"bundle covers its parts and its entry",
         true,
         {PartVO::CopyOf(bundle->Parts[0]), PartVO::CopyOf(bundle->Parts[1]), bundle->GetBundlePart(),
          Part("P3", 80.0f)},
         bundle,
         {},
         "10380.00",
         "10380.00"},
        {"variant price counts", false, {Part("P4", 10.0f, {PartColor("A", 120.0f)})}, nullptr, {}, "120.00", "120.00"},
    };
    for (const auto& c : cases) {
        ModelConfigVO config;
        config.ModelData = Model("ABC123", 2022, 10000.0f, "C1");
        config.Parts = c.Parts;
        config.Bundle = c.Bundle;
        EXPECT_EQ(config.GetPrice(c.IncludeBike, c.Excluded), c.Total) << c.Name;
        EXPECT_EQ(config.GetPrice_ExcludeNAParts(c.IncludeBike, c.Excluded), c.TotalWithoutUnpriced) << c.Name;
    }
}

// With no colour chosen the default C1 sets the price, 10500. Choosing C2 makes it 11000.
TEST_F(ModelPriceTest, ConfigurationBikePriceUsesTheChosenColourAndFormat)
{
    ModelConfigVO config;
    config.ModelData = Model("ABC123", 2022, 10000.0f, "C1");
    config.ModelData->ColorDetails = {ModelColor("C1", 10500.0f), ModelColor("C2", 11000.0f)};
    const auto* usd = &CultureInfo::GetCultureInfo("en-US")->NumberFormat;
    EXPECT_EQ(config.GetPrice(true, {}, usd), "$10,500.00");
    config.ModelColor = "C2";
    EXPECT_EQ(config.GetPrice(true, {}, usd), "$11,000.00");
    // An empty colour is passed on: no colour price, only the base.
    config.ModelColor = "";
    EXPECT_EQ(config.GetPrice(true, {}, usd), "$10,000.00");
    EXPECT_EQ(config.GetModelSKU(), "2022-ABC123-C1");

    LocalizationProxy::NumberFormat = CultureInfo::GetCultureInfo("nl-NL")->NumberFormat;
    EXPECT_EQ(config.GetPrice(true), "\xE2\x82\xAC 10.000,00");
}

// Both versions have prices, so the base of 8000 does not appear. IsABSModel starts out false and
// selects the 9000 version.
TEST_F(ModelPriceTest, ConfigurationAbsChoice)
{
    ModelConfigVO config;
    config.ModelData = Model("ABC123", 2022, 8000.0f);
    config.ModelData->ModelVersions = {Version(false, 9000.0f), Version(true, 9500.0f)};
    EXPECT_EQ(config.GetPrice(true), "9000.00");
    config.IsABSModel = true;
    EXPECT_EQ(config.GetPrice(true), "9500.00");
}
