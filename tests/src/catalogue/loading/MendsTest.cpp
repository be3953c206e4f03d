/*
 * Checks that the catalogue contains damage and keeps user state: similar models do not mix, a
 * broken record costs only itself, and a language change carries the current configuration over to
 * the new records. For the last point a small configurator proxy is registered, which the
 * catalogue reaches through ConfiguratorAccess. Such a test loads first, registers the proxy, sets
 * segment, configuration and model, and only then calls LoadProductData(true). That call builds
 * new models and parts, so the checks tell old objects from new ones by pointer.
 */
#include "tests/src/catalogue/loading/CatalogueFixture.h"

#include "src/catalogue/ConfiguratorAccess.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/core/notes/ModelNotes.h"

#include <algorithm>

using namespace CatalogueLoadingTest;

namespace {

// The configurator's proxy as the catalogue sees it.
class StandInConfiguratorProxy : public Mvc::Proxy, public ConfiguratorAccess {
public:
    // Registers under the name that ConfiguratorAccess defines, so code that looks up the
    // configurator by that name gets this object.
    StandInConfiguratorProxy() : Mvc::Proxy(ConfiguratorAccess::PROXY_NAME) {}

    // Creates an empty configuration on the first call, so callers never get null, not even after
    // a null was set.
    std::shared_ptr<ModelConfigVO> GetCurrentConfig() override
    {
        if (!_config) {
            _config = std::make_shared<ModelConfigVO>();
        }
        return _config;
    }
    void SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig) override { _config = std::move(aConfig); }
    std::shared_ptr<ModelVO> GetCurrentModelData() const override { return _model; }
    // Notifies only when the pointer changes; setting the same model again is silent. The model is
    // stored before the notification goes out, so a receiver that asks for the current model
    // already gets the new one.
    void SetCurrentModelData(std::shared_ptr<ModelVO> aModel) override
    {
        if (aModel != _model) {
            _model = std::move(aModel);
            SendNotification(ModelNotes::MODEL_UPDATED, _model);
        }
    }
    // Adds the parts whose ID the configuration does not have yet and returns whether there were
    // any. Parts added earlier in the same call count as known, so two parts with the ID "bag"
    // give one entry. With nothing new, the changed and saved flags stay as they were.
    bool AddParts(const std::vector<std::shared_ptr<PartVO>>& aParts) override
    {
        auto config = GetCurrentConfig();
        bool added = false;
        for (const auto& part : aParts) {
            const bool known = std::any_of(config->Parts.begin(), config->Parts.end(),
                                           [&part](const auto& aKnown) { return aKnown->ID == part->ID; });
            if (known) {
                continue;
            }
            // Only a part with a choice of colours and no selection gets a key. It is written into
            // the passed object itself, so callers should hand in copies if the catalogue's own
            // part must stay unselected.
            if (part->Colors.size() > 1 && part->SelectedColorKey.empty()) {
                part->SelectedColorKey = part->Colors[static_cast<std::size_t>(part->GetSelectedColorIndex())]->Key;
            }
            config->Parts.push_back(part);
            added = true;
        }
        if (added) {
            config->IsChanged = true;
            config->IsSaved = false;
        }
        return added;
    }

private:
    std::shared_ptr<ModelConfigVO> _config;
    std::shared_ptr<ModelVO> _model;
};

class MendsTest : public CatalogueFixture {};

TEST_F(MendsTest, GalleryAndSpecificationsStayWithTheirOwnModel)
{
    // A second VN1, of another year, in another segment.
    json other = ModelEntry("VN1", 2023,
                            {{"Assets", {{"Images", {{{"url", "sx-vn1.jpg"}}}}}},
                             {"TechSpecifications", {{{"Description", "SX engine"}}}}});
    // The new entry goes into the second segment, which is SX. It shares its code with the VN1 in
    // Vintaro, so a look-up by code alone could attach its gallery or specifications to the wrong
    // model.
    Segments["Segment"][1]["Models"].push_back(other);
    // Without a mapping for 2023 the second VN1 would be dropped and the test would have nothing
    // to compare.
    BikeMapping.push_back(MapEntry("VN1", {2023}));
    Start();

    const auto vintaro = Catalogue().GetSegmentByName("Vintaro");
    const auto sx = Catalogue().GetSegmentByName("SX");
    const auto first = Catalogue().GetSegmentModelByCode(vintaro, "VN1", 0);
    const auto second = Catalogue().GetSegmentModelByCode(sx, "VN1", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    ASSERT_EQ(first->Assets.size(), 2u);
    EXPECT_EQ(first->Assets[0]->URL, "vn1.jpg");
    ASSERT_EQ(first->Specs.size(), 1u);
    EXPECT_EQ(first->Specs[0]->Description, "Engine");
    ASSERT_EQ(second->Assets.size(), 1u);
    EXPECT_EQ(second->Assets[0]->URL, "sx-vn1.jpg");
    ASSERT_EQ(second->Specs.size(), 1u);
    EXPECT_EQ(second->Specs[0]->Description, "SX engine");
}

TEST_F(MendsTest, ABrokenModelOrPriceCostsOnlyItself)
{
    json& models = Segments["Segment"][1]["Models"];
    // Placed in front of the valid model to show that the entries after a broken one are still
    // read.
    models.insert(models.begin(), "not a model");
    models.push_back({{"ProductName", "No code"}});
    models.push_back(ModelEntry("CHEAP", 2024, {{"Price", "cheap"}}));
    models.push_back(ModelEntry("ODD", 2024,
                                {{"Price", {{"FirstCurrencyPrice", "a lot"}}},
                                 {"Colors", "red"},
                                 {"PartCategories", {{"Key", "x"}}},
                                 {"Features", 5}}));
    models.push_back(ModelEntry("SOON", 2024, {{"ProductModelYear", "soon"}}));
    // A numeric PartCode makes the part unusable, so it is left out. The next one has a valid code
    // and only a faulty price, so it stays with price 0: eight parts plus one gives the nine
    // checked below.
    Segments["Parts"].push_back({{"PartCode", 42}, {"Title", "numbered"}});
    Segments["Parts"].push_back(PartEntry("priceless", {{"Price", {{"amount", 5}}}}));
    for (const char* code : {"CHEAP", "ODD"}) {
        BikeMapping.push_back(MapEntry(code, {2024}));
    }
    // The year "soon" is read as 0, so the mapping must list year 0 for this model to be kept.
    BikeMapping.push_back(MapEntry("SOON", {0}));
    Start();

    EXPECT_EQ(_recorder->Count(CoreNotes::PRODUCT_DATA_COMPLETE), 1);
    EXPECT_TRUE(_log.WarnedAbout("Skipping a model entry that is no object"));
    EXPECT_TRUE(_log.WarnedAbout("Skipping a model without ProductModelID or ProductModelCode"));
    EXPECT_TRUE(_log.WarnedAbout("Error Parsing PartVO!"));
    // The warning gives the length of the text, not the text itself: "cheap" has 5 bytes and
    // "soon" below has 4.
    EXPECT_TRUE(_log.WarnedAbout("Model CHEAP: Price holds a text of 5 bytes, no price object; read as no price"));
    EXPECT_TRUE(
        _log.WarnedAbout("Model SOON: ProductModelYear holds a text of 4 bytes, no whole number; read as no year"));

    std::vector<std::string> codes;
    for (const auto& model : Catalogue().GetSegmentByName("SX")->Models) {
        codes.push_back(model->Code);
    }
    // The two unusable entries leave no gaps, and the others keep the order of the feed.
    EXPECT_EQ(codes, (std::vector<std::string>{"SX1", "CHEAP", "ODD", "SOON"}));
    // Two kinds of broken price end differently: a price that is no object leaves PriceDetails
    // null, while an object with an unreadable amount keeps its details with the amount 0.
    EXPECT_EQ(Model("CHEAP")->PriceDetails, nullptr);
    EXPECT_EQ(Model("CHEAP")->GetPriceString(std::nullopt, false), "N/A");
    EXPECT_EQ(Model("ODD")->PriceDetails->FirstCurrencyPrice, 0.0f);
    EXPECT_TRUE(Model("ODD")->ColorDetails.empty());
    EXPECT_TRUE(Model("ODD")->Parts.empty());
    EXPECT_EQ(Model("SOON")->ModelDetails->ProductModelYear, 0);
    EXPECT_EQ(Catalogue().GetPartById("priceless")->Price, 0.0f);
    EXPECT_EQ(Catalogue().GetParts().size(), 9u) << "the numbered part is left out";
}

TEST_F(MendsTest, ALanguageChangeKeepsTheConfigurationItsPartsAndTheirColours)
{
    Start();
    auto configurator = std::make_shared<StandInConfiguratorProxy>();
    _facade->RegisterProxy(configurator);
    Catalogue().SetCurrentSegment(Catalogue().GetSegmentByName("Vintaro"));

    const auto oldModel = Model("VN1");
    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = oldModel;
    config->ModelId = "VN1";
    config->ModelCode = "2024-VN1-BLK";
    config->ModelColor = "BLK";
    config->ModelName = "Weekend bike";
    config->index = 3;
    config->Id = 42;
    config->IsFavorite = true;
    config->IsSaved = true;
    config->IsChanged = false;
    config->Bundle = oldModel->Bundles[0];
    // Cloned so that choosing a colour changes only the configuration's copy and not the model's
    // own part.
    auto seat = oldModel->GetPartOfId("seat-a")->Clone();
    seat->SelectedColorKey = "BRN";
    auto bag = oldModel->GetPartOfId("bag")->Clone();
    // This part is in no feed, so the reload cannot find it again. Of the four parts set below,
    // three must remain.
    auto gone = CatalogueTest::Part("withdrawn", 5.0f);
    config->Parts = {seat, bag, gone, config->Bundle->GetBundlePart()};
    configurator->SetCurrentConfig(config);
    configurator->SetCurrentModelData(oldModel);
    // Removes the completion of the first load and the MODEL_UPDATED sent by the line above, so
    // the checks below see only what the reload sends.
    _recorder->Clear();

    // The feeds on disk are unchanged, yet the reload builds new objects. Differences in pointers,
    // not in content, show that the configuration was moved over.
    Catalogue().LoadProductData(true);

    const auto newModel = Model("VN1");
    ASSERT_NE(newModel, oldModel);
    EXPECT_EQ(configurator->GetCurrentModelData(), newModel);
    ASSERT_EQ(_recorder->Count(CoreNotes::PRODUCT_DATA_COMPLETE), 1);
    EXPECT_TRUE(_recorder->Has(ModelNotes::MODEL_UPDATED));

    const auto rebuilt = configurator->GetCurrentConfig();
    ASSERT_NE(rebuilt, config);
    EXPECT_EQ(rebuilt->ModelData, newModel);
    EXPECT_EQ(rebuilt->ModelColor, std::optional<std::string>("BLK"));
    EXPECT_EQ(rebuilt->Segment, "Vintaro Classics");
    EXPECT_EQ(rebuilt->ModelName, "Weekend bike");
    EXPECT_EQ(rebuilt->index, 3);
    EXPECT_EQ(rebuilt->Id, 42);
    EXPECT_TRUE(rebuilt->IsFavorite);
    // AddParts sets changed and clears saved when it adds something, so a rebuild that goes
    // through it has to put the user's saved state back afterwards.
    EXPECT_TRUE(rebuilt->IsSaved);
    EXPECT_FALSE(rebuilt->IsChanged);
    EXPECT_EQ(rebuilt->Bundle, newModel->Bundles[0]);

    ASSERT_EQ(rebuilt->Parts.size(), 3u) << "the withdrawn part is gone";
    const auto& newSeat = rebuilt->Parts[0];
    EXPECT_EQ(newSeat->ID, "seat-a");
    EXPECT_EQ(newSeat->SelectedColorKey, "BRN") << "the user's colour survives";
    EXPECT_EQ(newSeat->GetPriceFloat(), 120.0f);
    EXPECT_NE(newSeat, newModel->GetPartOfId("seat-a")) << "a configuration copy";
    EXPECT_NE(newSeat, Catalogue().GetPartById("seat-a"));
    EXPECT_EQ(Catalogue().GetPartById("seat-a")->SelectedColorKey, "") << "the global part is untouched";
    // Required holds pointers, so equality means that the copy refers to the very part objects of
    // the new model and not to equal-looking old ones.
    EXPECT_EQ(rebuilt->Parts[1]->Required, newModel->GetPartOfId("bag")->Required)
        << "the copy knows the new model's logic";
    // The part that stands for the bundle comes through too, still last in the list.
    EXPECT_EQ(rebuilt->Parts[2]->PartType, ModelAccessoryBundleVO::BUNDLE_PART_TYPE);
    EXPECT_TRUE(_log.WarnedAbout("Updated current config with modelData 2024-VN1-BLK and 3 parts"));
}

TEST_F(MendsTest, AColourThatNoLongerExistsFallsBackToTheFirst)
{
    Start();
    auto configurator = std::make_shared<StandInConfiguratorProxy>();
    _facade->RegisterProxy(configurator);
    Catalogue().SetCurrentSegment(Catalogue().GetSegmentByName("Vintaro"));
    auto seat = Model("VN1")->GetPartOfId("seat-a")->Clone();
    // The seat has no colour with this key, so the selection cannot be carried over; the first
    // colour, "BLK", has to take its place.
    seat->SelectedColorKey = "PNK";
    configurator->GetCurrentConfig()->Parts = {seat};
    configurator->SetCurrentModelData(Model("VN1"));

    Catalogue().LoadProductData(true);

    ASSERT_EQ(configurator->GetCurrentConfig()->Parts.size(), 1u);
    EXPECT_EQ(configurator->GetCurrentConfig()->Parts[0]->SelectedColorKey, "BLK");
}

TEST_F(MendsTest, WithoutACurrentModelTheConfigurationIsLeftAlone)
{
    Start();
    auto configurator = std::make_shared<StandInConfiguratorProxy>();
    _facade->RegisterProxy(configurator);
    Catalogue().SetCurrentSegment(Catalogue().GetSegmentByName("Vintaro"));
    // Fetched before the reload, because this first call creates the configuration. No current
    // model is ever set, so the reload has nothing to rebuild from, and the same object must still
    // be there afterwards.
    const auto config = configurator->GetCurrentConfig();

    Catalogue().LoadProductData(true);

    EXPECT_EQ(configurator->GetCurrentConfig(), config);
    EXPECT_FALSE(_log.WarnedAbout("Updated current config"));
}

} // namespace
