/*
 * Writes bike configurations as JSON documents and reads them back. Reading takes two steps:
 * ReadFields fills the plain fields and returns the year and the item entries, and ResolveItems
 * later turns those entries into parts and a bundle. Between the two the caller must set
 * ModelData, because the items are looked up in that model. The fixture supplies one model with
 * coloured parts and a bundle, and a configuration that uses them.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/catalogue/ModelConfigJson.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {

class ModelConfigJsonTest : public Engine::Testing::RuntimeTest {
protected:
    ModelConfigJsonTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        _model = Model("ABC123", 2022, 10000.0f, "C1");
        _model->ID = "m-abc";
        _model->ColorDetails = {ModelColor("C1", 0.0f, "kw-red"), ModelColor("C2", 11000.0f, "kw-blue")};
        // The brown variant has a part code of its own, SEAT-B, while the black one shares the
        // base code. ReadingRules relies on this to find the seat through a variant's code.
        auto seat = Part("SEAT", 120.0f, {PartColor("BLK", 120.0f, "SEAT"), PartColor("BRN", 150.0f, "SEAT-B")});
        seat->PartType = "Seat";
        seat->PartCategory = "comfort";
        // Without colours, this part shows how an item with nothing to choose is written.
        auto bag = Part("BAG", 80.0f);
        bag->PartType = "luggage";
        _model->Parts = {seat, bag, Part("MIRROR", 40.0f)};
        _bundle = Bundle("BUNDLE1", 300.0f, {bag});
        _model->Bundles = {_bundle};
    }

    // Fills the fields with values that differ from the defaults, such as index 3 instead of -1,
    // so that a field lost on the way through JSON shows up in the round trip.
    std::unique_ptr<ModelConfigVO> FullConfig() const
    {
        auto config = std::make_unique<ModelConfigVO>();
        config->index = 3;
        config->Segment = "Vintaro";
        config->Id = 4711;
        config->ModelId = _model->Code;
        config->ModelName = "MY BIKE";
        config->ModelColor = "C2";
        config->IsChanged = true;
        config->IsABSModel = true;
        config->IsFavorite = true;
        config->TransferId = 9;
        config->AccessoryCount = 2;
        config->LastModDate = "03/04/2024 10:11:12";
        config->SetCreateDate("01/02/2024 08:00:00");
        config->ModelData = _model;
        // A copy is taken because the colour choice is stored in the part itself; setting it on
        // the model's own part would change the model for its other users.
        auto seat = PartVO::CopyOf(_model->Parts[0]);
        seat->SelectedColorKey = "BRN";
        // The bundle appears twice in a configuration: as an entry among the parts and as the
        // Bundle pointer set below.
        config->Parts = {seat, PartVO::CopyOf(_model->Parts[1]), _bundle->GetBundlePart()};
        auto standard = Part("STD", 0.0f);
        // Marks the part as standard equipment, which is left out of the written items: four parts
        // here become three entries.
        standard->DefaultPart = true;
        config->Parts.push_back(standard);
        config->Bundle = _bundle;
        config->UserInfo = {12, "MR", "Jan", "Smit", "jan@example.com"};
        config->DealerInfo = {34, "Moto Centrum", 567, "vic-1", true};
        config->IsUserConfig = true;
        config->IsDealerConfig = true;
        return config;
    }

    LogCapture _log;
    std::shared_ptr<ModelVO> _model;
    std::shared_ptr<ModelAccessoryBundleVO> _bundle;
};

} // namespace

TEST_F(ModelConfigJsonTest, LocalDocumentRoundTrip)
{
    auto original = FullConfig();
    // The document passes through text, as it would in storage, so values also have to survive
    // dumping and parsing.
    const std::string text = ModelConfigJson::ToJson(*original, true).dump();

    ModelConfigVO copy;
    const auto document = ModelConfigJson::ReadFields(nlohmann::json::parse(text), copy);
    ASSERT_TRUE(document.has_value());
    // The year isn't a field of the configuration that was read; it comes back with the document
    // and belongs to the model.
    EXPECT_EQ(document->Year, 2022);
    // Has to come before ResolveItems, which searches this model for the stored ids.
    copy.ModelData = _model;
    ModelConfigJson::ResolveItems(copy, *document);

    EXPECT_EQ(copy.index, 3);
    EXPECT_EQ(copy.Segment, "Vintaro");
    EXPECT_EQ(copy.Id, 4711);
    EXPECT_EQ(copy.ModelId, "ABC123");
    EXPECT_EQ(copy.ModelName, "MY BIKE");
    EXPECT_EQ(copy.ModelColor, std::optional<std::string>("C2"));
    EXPECT_TRUE(copy.IsChanged);
    EXPECT_TRUE(copy.IsABSModel);
    EXPECT_TRUE(copy.IsFavorite);
    EXPECT_EQ(copy.TransferId, 9);
    EXPECT_EQ(copy.AccessoryCount, 2);
    EXPECT_TRUE(copy.IsPopulated);
    EXPECT_EQ(copy.LastModDate, "03/04/2024 10:11:12");
    EXPECT_EQ(copy.GetCreateDate(), "01/02/2024 08:00:00");
    EXPECT_EQ(copy.UserInfo.Id, 12);
    EXPECT_EQ(copy.UserInfo.Prefix, "MR");
    EXPECT_EQ(copy.UserInfo.EmailAddress, "jan@example.com");
    EXPECT_TRUE(copy.IsUserConfig);
    EXPECT_EQ(copy.DealerInfo.Id, 34);
    EXPECT_EQ(copy.DealerInfo.Name, "Moto Centrum");
    EXPECT_EQ(copy.DealerInfo.Number, 567);
    EXPECT_EQ(copy.DealerInfo.VicinityId, "vic-1");
    EXPECT_TRUE(copy.DealerInfo.InStore);
    EXPECT_TRUE(copy.IsDealerConfig);

    // The standard entry is not stored; the others come back as new copies
    // of the model's parts with their colours.
    ASSERT_EQ(copy.Parts.size(), 3u);
    EXPECT_EQ(copy.Parts[0]->ID, "SEAT");
    EXPECT_EQ(copy.Parts[0]->SelectedColorKey, "BRN");
    // The part must be a new object, so that later colour choices don't reach the model's own
    // part.
    EXPECT_NE(copy.Parts[0], _model->Parts[0]);
    EXPECT_EQ(copy.Parts[1]->ID, "BAG");
    EXPECT_EQ(copy.Parts[2]->PartType, "BUNDLE");
    EXPECT_EQ(copy.Bundle, _bundle);
    // The total agrees only if the model, its colour, the parts with their colours and the bundle
    // were all restored.
    EXPECT_EQ(copy.GetPrice(true), original->GetPrice(true));
    // Built from the model's year, its code and the chosen colour: 2022, ABC123 and C2.
    EXPECT_EQ(copy.GetModelSKU(), "2022-ABC123-C2");
}

TEST_F(ModelConfigJsonTest, DocumentKeysAndForms)
{
    auto config = FullConfig();
    config->ModelColor = "";
    // The second argument selects the form: true writes the local document, false the one for the
    // service, which lacks the six keys checked below.
    const nlohmann::json local = ModelConfigJson::ToJson(*config, true);
    const nlohmann::json service = ModelConfigJson::ToJson(*config, false);

    // The model is identified twice, by its ID under "ProductId" and by its code under "model".
    EXPECT_EQ(local["ProductId"], "m-abc");
    EXPECT_EQ(local["model"], "ABC123");
    EXPECT_EQ(local["year"], 2022);
    // An empty colour is stored as the default colour, with its keyword.
    EXPECT_EQ(local["color"], "C1");
    EXPECT_EQ(local["colorKeywordId"], "kw-red");
    EXPECT_EQ(local["transferredFrom"]["username"], "jan@example.com");

    const auto& items = local["items"];
    ASSERT_EQ(items.size(), 3u);
    // Types are written in lower case: "Seat" becomes "seat" and the bundle's "BUNDLE" becomes
    // "bundle".
    EXPECT_EQ(items[0]["type"], "seat");
    // The quantity is written as text, not as a number.
    EXPECT_EQ(items[0]["qty"], "1");
    EXPECT_EQ(items[0]["color"], "BRN");
    ASSERT_EQ(items[0]["colors"].size(), 2u);
    EXPECT_EQ(items[0]["colors"][1]["variationPartcode"], "SEAT-B");
    EXPECT_FLOAT_EQ(items[0]["colors"][1]["variationPrice"].get<float>(), 150.0f);
    // A part without colours gets a null colour and an empty list; both keys are still present.
    EXPECT_TRUE(items[1]["color"].is_null());
    EXPECT_TRUE(items[1]["colors"].empty());
    EXPECT_EQ(items[2]["type"], "bundle");

    for (const char* key : {"isChanged", "lastModDate", "createDate", "isPopulated", "accessoriesCount", "index"}) {
        EXPECT_TRUE(local.contains(key)) << key;
        EXPECT_FALSE(service.contains(key)) << key;
    }
    // Together with the loop this pins down the difference between the forms: a key added to only
    // one of them breaks the count.
    EXPECT_EQ(local.size(), service.size() + 6);

    // A part without a chosen colour is stored with its first colour.
    config->Parts[0]->SelectedColorKey.clear();
    EXPECT_EQ(ModelConfigJson::ToJson(*config, false)["items"][0]["color"], "BLK");
}

TEST_F(ModelConfigJsonTest, MissingKeysLeaveDefaults)
{
    ModelConfigVO config;
    // The constructor already sets a creation date. It is kept here to prove that a document
    // without the key doesn't replace it.
    const std::string created = config.GetCreateDate();
    const auto document = ModelConfigJson::ReadFields(nlohmann::json::object(), config);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->Year, 0);
    EXPECT_TRUE(document->Items.empty());
    EXPECT_EQ(config.index, -1);
    EXPECT_EQ(config.Id, -1);
    EXPECT_FALSE(config.ModelColor.has_value());
    // Set by the reading itself, even if the document holds nothing.
    EXPECT_TRUE(config.IsPopulated);
    EXPECT_FALSE(config.IsUserConfig);
    EXPECT_FALSE(config.IsDealerConfig);
    EXPECT_EQ(config.UserInfo.Id, -1);
    EXPECT_EQ(config.DealerInfo.Number, -1);
    EXPECT_EQ(config.GetCreateDate(), created);

    // Anything but an object is refused with an empty result, unlike the empty object above.
    EXPECT_FALSE(ModelConfigJson::ReadFields(nlohmann::json::array(), config).has_value());
}

TEST_F(ModelConfigJsonTest, ReadingRules)
{
    // Values of the wrong kind count as absent: the text "yes" doesn't make a favourite and a null
    // dealer sets nothing. The user's first name is read, but an id of -1 means that the
    // configuration belongs to no user.
    const nlohmann::json document = {
        {"index", 7},
        {"isFavourite", "yes"},
        {"transferredFrom", {{"id", -1}, {"firstName", "Ann"}}},
        {"dealer", nullptr},
        {"items",
         {{{"id", "SEAT"}, {"color", "BLK"}},
          {{"id", "GONE"}},
          {{"id", "OLD-MIRROR"}},
          {{"id", "SEAT-B"}},
          {{"id", "BUNDLE1"}, {"type", "Bundle"}},
          {{"color", "X"}}}},
    };
    ModelConfigVO fromStorage;
    auto items = ModelConfigJson::ReadFields(document, fromStorage);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(fromStorage.index, 7);
    EXPECT_FALSE(fromStorage.IsFavorite);
    EXPECT_EQ(fromStorage.UserInfo.FirstName, "Ann");
    EXPECT_FALSE(fromStorage.IsUserConfig);
    EXPECT_FALSE(fromStorage.IsDealerConfig);

    ModelConfigVO inSlot;
    // An index passed by the caller wins over the stored one, so the document's 7 becomes 2.
    items = ModelConfigJson::ReadFields(document, inSlot, 2);
    EXPECT_EQ(inSlot.index, 2);

    inSlot.ModelData = _model;
    // Asked for the successor of an id that the model doesn't know; an empty string means there is
    // none.
    ModelConfigJson::ResolveItems(inSlot, *items, [](const std::string& aId) {
        return aId == "OLD-MIRROR" ? std::string("MIRROR") : std::string();
    });
    std::vector<std::string> ids;
    for (const auto& part : inSlot.Parts) {
        ids.push_back(part->ID);
    }
    // A colour variant's code finds its base part; an unknown id without a
    // successor is dropped.
    EXPECT_EQ(ids, (std::vector<std::string>{"SEAT", "MIRROR", "SEAT", "BUNDLE1"}));
    EXPECT_EQ(inSlot.Parts[0]->SelectedColorKey, "BLK");
    // The entry's type "Bundle" is recognised despite its capital letter, and it also restores the
    // Bundle pointer.
    EXPECT_EQ(inSlot.Bundle, _bundle);
}

TEST_F(ModelConfigJsonTest, CreateDateFallsBackToLastModification)
{
    ModelConfigVO config;
    EXPECT_FALSE(config.GetCreateDate().empty());
    config.LastModDate = "05/06/2024 07:08:09";
    // An empty date makes the configuration use its last modification date instead.
    config.SetCreateDate("");
    EXPECT_EQ(config.GetCreateDate(), "05/06/2024 07:08:09");
    config.LastModDate = "later";
    // The borrowed date is held from then on, so a later modification no longer moves the creation
    // date.
    EXPECT_EQ(config.GetCreateDate(), "05/06/2024 07:08:09");
    EXPECT_EQ(ModelConfigJson::ToJson(config, true)["createDate"], "05/06/2024 07:08:09");
}
