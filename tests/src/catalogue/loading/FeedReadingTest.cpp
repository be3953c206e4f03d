/*
 * Checks how the text of the segments feed is read, through the catalogue that results from it.
 * Digest and its helpers flatten a loaded catalogue into plain JSON, so two loads can be compared
 * by value although they create different objects. One test compares such digests across two
 * parsers, one writes a member twice, and a table-driven one checks which repeated models are
 * skipped. Where the exact text matters, WriteSegmentsText replaces the file the fixture wrote,
 * and that has to happen before the load.
 */
#include "tests/src/catalogue/loading/CatalogueFixture.h"

#include <string>
#include <vector>

using namespace CatalogueLoadingTest;

namespace {

// Links between parts are recorded as IDs and not as nested records, so parts that refer to one
// another cannot make the digest recurse. A null link becomes a JSON null and keeps its position,
// so a lost link still shows up as a difference.
json Ids(const std::vector<std::shared_ptr<PartVO>>& aParts)
{
    json ids = json::array();
    for (const auto& part : aParts) {
        ids.push_back(part ? json(part->ID) : json());
    }
    return ids;
}

json Colour(const Render::Color32& aColor)
{
    return {aColor.r, aColor.g, aColor.b, aColor.a};
}

json PartRecord(const PartVO& aPart)
{
    // Starts as an array so that a part without colours records [] and not null.
    json colors = json::array();
    for (const auto& color : aPart.Colors) {
        colors.push_back({color->Key, color->KeywordId, color->Name, color->Image, color->VariationPartCode,
                          color->VariationPrice, color->IsMainVariation, Colour(color->ColorValue)});
    }
    // The values are grouped under a few short keys and depend on their position within a group.
    // Both digests come from this same code, so the order matters only for reading a failed
    // comparison.
    return {{"id", aPart.ID},
            {"text", {aPart.SKU, aPart.ParentID, aPart.Name, aPart.Description, aPart.AudioFile}},
            {"place", {aPart.PartType, aPart.PartCategory, aPart.PartCategoryTranslated}},
            {"price", aPart.Price},
            {"flags", {aPart.DefaultPart, aPart.NonVisiblePart, static_cast<int>(aPart.VisibilityType)}},
            {"colors", colors},
            {"logic", aPart.Logic ? *aPart.Logic : json()},
            {"links", {Ids(aPart.Required), Ids(aPart.Optionals), Ids(aPart.StreetLegal), aPart.Conflicting}}};
}

// Flattens a model with everything hanging from it. Lists filled by push_back create their key
// with the first element, so a model without bundles has no "bundles" key at all; that too differs
// from a model that has some.
json ModelRecord(const ModelVO& aModel)
{
    const auto& details = *aModel.ModelDetails;
    json record = {{"code", aModel.Code},
                   {"id", aModel.ID},
                   {"details",
                    {details.ProductModelCode, details.ProductModelYear, details.ProductName, details.ProductNameShort,
                     details.ProductType, details.OverviewHeader, details.IntroShort, details.ProductStoryHeader,
                     details.Disclaimer}},
                   {"state", {aModel.OutOfStock, aModel.PremiereBike, aModel.DefaultModelColor, aModel.FilterIndex}},
                   {"size", {aModel.Power, aModel.EngineSize}},
                   {"licences", aModel.LicenseCodes}};
    // PriceDetails may be null, for instance when the feed's price is no object. The key is then
    // left out.
    if (aModel.PriceDetails) {
        record["price"] = {aModel.PriceDetails->FirstCurrencyPrice, aModel.PriceDetails->Description};
    }
    for (const auto& color : aModel.ColorDetails) {
        record["colors"].push_back(
            {color->Key, color->KeywordId, color->Variant, color->Name, color->Price, Colour(color->ColorValue)});
    }
    for (const auto& part : aModel.Parts) {
        record["parts"].push_back(PartRecord(*part));
    }
    for (const auto& bundle : aModel.Bundles) {
        record["bundles"].push_back({bundle->ID, bundle->Name, bundle->Description, bundle->Price, bundle->DefaultPart,
                                     bundle->PartIDs, Ids(bundle->Parts)});
    }
    for (const auto& feature : aModel.KeyFeatures) {
        record["features"].push_back(
            {feature->ID, feature->Label, feature->Description, feature->CameraPresetID, feature->Parts});
    }
    for (const auto& asset : aModel.Assets) {
        record["assets"].push_back({static_cast<int>(asset->AssetType), asset->URL});
    }
    for (const auto& group : aModel.Specs) {
        json specs = json::array();
        for (const auto& item : group->Specs) {
            specs.push_back({item->Label, item->Values});
        }
        record["specs"].push_back({group->Description, specs});
    }
    // The tree is recorded by part type with the IDs of its parts in order, so a part filed under
    // another type or in another position changes the digest.
    for (const auto& [type, list] : aModel.PartsTree) {
        record["partsTree"][type] = Ids(list->parts);
    }
    for (const auto& [key, entry] : aModel.CategoryTree) {
        record["categoryTree"][key] = {entry->key, entry->title, entry->partCount, entry->partTypes};
    }
    return record;
}

// Every record the catalogue holds after a load, as plain values.
json Digest(const ProductDataProxy& aCatalogue)
{
    json digest;
    for (const auto& part : aCatalogue.GetParts()) {
        digest["parts"].push_back(PartRecord(*part));
    }
    for (const auto& summary : const_cast<ProductDataProxy&>(aCatalogue).GetAccessorySummaries()) {
        digest["summaries"].push_back(summary);
    }
    for (const auto& segment : aCatalogue.GetSegments()) {
        json record = {{"key", segment->Key},
                       {"id", segment->ID},
                       {"titles", {segment->Title, segment->CityMapTitle}},
                       {"loaded", segment->IsLoaded},
                       {"licences", segment->LicenseCodes},
                       {"filters", segment->ModelFilterMap.size()}};
        // Both lists are pushed even when empty, so index 0 always holds the models in stock and
        // index 1 those out of stock. The first test relies on this when it reads ["models"][0].
        for (const auto* list : {&segment->Models, &segment->OutOfStockModels}) {
            json models = json::array();
            for (const auto& model : *list) {
                models.push_back(ModelRecord(*model));
            }
            record["models"].push_back(models);
        }
        for (const auto& bundle : segment->Bundles) {
            record["bundles"].push_back(bundle->ID);
        }
        digest["segments"].push_back(record);
    }
    return digest;
}

class FeedReadingTest : public CatalogueFixture {
protected:
    // WriteContent goes first because it writes the segments file along with the other feeds; the
    // other way round it would overwrite the given text.
    void WriteSegmentsText(const std::string& aText)
    {
        WriteContent();
        const fs::path file = ResourceLoader::GetContentRoot() /
                              "Segments/Global/Resources/Data/fallback/v4.0/zor-prod-eu/en/segments/index.json";
        // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before a load can read it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << aText;
    }

    // The product names of every model kept, segment by segment, in stock first.
    std::vector<std::string> ModelNames() const
    {
        std::vector<std::string> names;
        for (const auto& model : Catalogue().GetModels(true)) {
            names.push_back(model->ModelDetails->ProductName);
        }
        return names;
    }
};

TEST_F(FeedReadingTest, AFeedOnlyTheGeneralParserTakesGivesTheSameCatalogue)
{
    Start();
    ASSERT_TRUE(Catalogue().isProductDataComplete);
    const json before = Digest(Catalogue());
    // Guards the final comparison: two empty catalogues would also have equal digests.
    ASSERT_EQ(before["segments"][0]["models"][0].size(), 2u) << before.dump(1);

    // A byte order mark and a number beyond 64 bits: the in-place parser
    // refuses the text, the general one reads it.
    std::string text = Segments.dump(2);
    // Position 1 is just behind the opening brace, so the new member becomes the first one and its
    // trailing comma leads on to the old first member. The 30-digit number is far above the 64-bit
    // limit of about 1.8e19.
    text.insert(1, "\"Revision\": 123456789012345678901234567890,");
    // The three bytes of the mark are put in front only after the insertion, which counts on the
    // brace being at position 0.
    WriteSegmentsText("\xEF\xBB\xBF" + text);
    // The argument true forces a second read; with false a catalogue that is already loaded would
    // not read the feed again.
    Catalogue().LoadProductData(true);

    ASSERT_TRUE(Catalogue().isProductDataComplete);
    EXPECT_EQ(Digest(Catalogue()), before);
}

TEST_F(FeedReadingTest, AMemberWrittenTwiceCountsWithItsLastValue)
{
    // As the general parser keeps it: the second name and a single model list.
    std::string text = Segments.dump();
    // The search works because dump without an indent writes no spaces around the colon. The
    // ASSERT that follows stops the test if the fixture's name changes, since the insertion needs
    // a valid position.
    const auto at = text.find("\"ProductName\":\"Model VN1\"");
    ASSERT_NE(at, std::string::npos);
    // Inserted in front of the existing member, so "First" is the earlier value and "Model VN1"
    // the last one, which must win.
    text.insert(at, "\"ProductName\":\"First\",");
    WriteSegmentsText(text);
    Boot();
    ASSERT_TRUE(Catalogue().isProductDataComplete);
    ASSERT_NE(Model("VN1"), nullptr);
    EXPECT_EQ(Model("VN1")->ModelDetails->ProductName, "Model VN1");
}

// One row of the table below: the models put into two segments and the product names expected to
// survive. Kept leaves out the two filler models, which the loop adds itself.
struct DuplicateCase {
    const char* Name;
    json Vintaro;
    json Streetax;
    std::vector<std::string> Kept;
};

TEST_F(FeedReadingTest, AModelAlreadyReadWithTheSameStockAndYearIsSkipped)
{
    // aExtra is taken by value, so adding the name does not change the outOfStock object that
    // several rows share.
    auto model = [](const char* aCode, int aYear, const char* aName, json aExtra = json::object()) {
        aExtra["ProductName"] = aName;
        return ModelEntry(aCode, aYear, aExtra);
    };
    const json outOfStock = {{"OutOfStock", true}};
    // The names a1, a2 and so on tell apart models with equal codes. The last row keeps both a2
    // and a3 although they share code, year and stock state, so the rule is not plain uniqueness:
    // what the look-up finds among the models read before decides.
    const DuplicateCase cases[] = {
        {"the same code and year twice", {model("A", 2024, "a1"), model("A", 2024, "a2")}, json::array(), {"a1"}},
        {"another year", {model("A", 2024, "a1"), model("A", 2025, "a2")}, json::array(), {"a1", "a2"}},
        {"another stock state",
         {model("A", 2024, "a1"), model("A", 2024, "a2", outOfStock)},
         json::array(),
         {"a1", "a2"}},
        {"out of stock twice",
         {model("A", 2024, "a1", outOfStock), model("A", 2024, "a2", outOfStock)},
         json::array(),
         {"a1"}},
        // json::array: a braced list of one json value is that value itself for clang, a list for gcc.
        {"in another segment", json::array({model("A", 2024, "a1")}), json::array({model("A", 2024, "a2")}), {"a1"}},
        {"without years", {model("A", 0, "a1"), model("A", 0, "a2")}, json::array(), {"a1"}},
        {"one without a year", {model("A", 0, "a1"), model("A", 2024, "a2")}, json::array(), {"a1", "a2"}},
        // With a year the look-up goes by product model code: "B" finds "A",
        // whose product model code it is.
        {"by product model code",
         {model("A", 2024, "a1", {{"ProductModelCode", "B"}}), model("B", 2024, "b1", {{"ProductModelCode", "C"}})},
         json::array(),
         {"a1"}},
        {"a later model before an earlier one",
         {model("B", 2024, "b1", {{"ProductModelCode", "X"}}), model("A", 0, "a1"),
          model("A", 2024, "a2", {{"ProductModelCode", "A"}}), model("A", 2024, "a3", {{"ProductModelCode", "A"}})},
         json::array(),
         {"b1", "a1", "a2", "a3"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.Name);
        // A model of their own keeps both segments from being dropped as empty.
        json vintaro = json::array({model("Y", 2024, "y")});
        vintaro.insert(vintaro.end(), item.Vintaro.begin(), item.Vintaro.end());
        json streetax = item.Streetax;
        streetax.push_back(model("Z", 2024, "z"));
        Segments["Segment"] = {{{"Key", "vintaro"}, {"Models", vintaro}}, {{"Key", "streetax"}, {"Models", streetax}}};
        // A model without a mapping for its code and year is dropped. Every pair used in the rows
        // is therefore mapped, with year 0 for models without a year, so that a missing name can
        // only come from the skipping under test.
        BikeMapping = json::array(
            {MapEntry("A", {0, 2024, 2025}), MapEntry("B", {2024}), MapEntry("Y", {2024}), MapEntry("Z", {2024})});
        WriteContent();
        // The first row boots the application. Later rows reload into the same catalogue, so they
        // also show that models of an earlier row do not count as already read.
        if (!_facade) {
            Boot();
        } else {
            Catalogue().LoadProductData(true);
        }
        ASSERT_TRUE(Catalogue().isProductDataComplete);
        // In stock before out of stock, segment by segment.
        std::vector<std::string> kept = {"y"};
        // For the first row the full expectation is y, a1, z. The fillers stand first in vintaro
        // and last in streetax, so the kept names always lie between them.
        kept.insert(kept.end(), item.Kept.begin(), item.Kept.end());
        kept.push_back("z");
        EXPECT_EQ(ModelNames(), kept);
    }
}

} // namespace
