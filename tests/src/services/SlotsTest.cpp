/*
 * Covers the configuration slots that UserProfileProxy keeps as folders on disk, one bike.json per
 * slot, grouped by segment. The fixture fills a small catalogue and a table of superseded codes
 * first, since loading a document resolves its model and parts against them. Most tests save
 * through the proxy, change or inspect the files directly, and read back through its lists. Those
 * lists are cached, so a test that edits a file behind the proxy's back has to invalidate the
 * cache before reading.
 */
#include "ServicesTestSupport.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/UserProfileProxy.h"

#include "platform/mvc/Facade.h"

namespace ServicesTest {
namespace {

using namespace CatalogueTest;

// Dunerig DR1 (parts SEAT in RED/BLK, BAG without colours), Rallyrig RR1,
// Vintaro VN1; the superseded code OLDSEAT now is SEAT.
class SlotsTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        _facade = Mvc::Facade::GetInstance("SlotsTest");
        auto catalogue = std::make_shared<ProductDataProxy>();
        _facade->RegisterProxy(catalogue);
        auto mapping = std::make_shared<AssetMappingProxy>();
        _facade->RegisterProxy(mapping);
        // The mapping's load callback is called directly with its JSON, so no download is
        // involved.
        mapping->OnSupersededMappingLoaded("", FeedTypes::SUPERSEDED, R"([{"old": "OLDSEAT", "new": "SEAT"}])");

        _dr1 = AddModel(*catalogue, "Dunerig", "DR1");
        _dr1->Parts = {Part("SEAT", 100.0f, {PartColor("RED", 0.0f), PartColor("BLK", 0.0f)}), Part("BAG", 50.0f)};
        _rr1 = AddModel(*catalogue, "Rallyrig", "RR1");
        _vn1 = AddModel(*catalogue, "Vintaro", "VN1");

        // Registered after the catalogue and the mapping, so both are there for whatever the proxy
        // looks up.
        auto proxy = std::make_shared<UserProfileProxy>();
        _facade->RegisterProxy(proxy);
        _proxy = proxy.get();
    }

    // Adds a new segment with a single model on each call. A second call for the same segment
    // would add another segment entry, not extend the first.
    static std::shared_ptr<ModelVO> AddModel(ProductDataProxy& aCatalogue, const std::string& aSegment,
                                             const std::string& aCode)
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = aSegment;
        segment->SegmentID = ProductDataProxy::GetSegmentEnumByName(aSegment);
        auto model = Model(aCode, 2024, 1000.0f, "WHT");
        // The model carries both the segment's id and its folder name; the folder name decides
        // where its configurations are stored.
        model->SegmentID = segment->SegmentID;
        model->SegmentFolder = aSegment;
        segment->Models = {model};
        aCatalogue.GetSegments().push_back(segment);
        return model;
    }

    // A configuration of aModel saved into aSlot.
    std::shared_ptr<ModelConfigVO> Save(const std::shared_ptr<ModelVO>& aModel, int aSlot, int aId = 1,
                                        const std::string& aDate = "2026-01-01T10:00:00")
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = aModel;
        config->ModelId = aModel->Code;
        config->Id = aId;
        config->LastModDate = aDate;
        // With Segments::NONE the proxy takes the segment from the configuration's model, which is
        // why the files turn up under that model's folder.
        _proxy->SaveConfiguration(config, aSlot, Segments::NONE, true);
        return config;
    }

    // Reduces a list to its slot numbers, in list order, so tests can compare content and sorting
    // at once. The entries must not be null.
    static std::vector<int> Slots(const UserProfileProxy::ConfigList& aList)
    {
        std::vector<int> slots;
        for (const auto& config : aList) {
            slots.push_back(config->index);
        }
        return slots;
    }

    fs::path SlotFolder(const std::string& aSegment, int aSlot) const
    {
        return _data / "configs" / aSegment / ("config_" + std::to_string(aSlot));
    }

    Mvc::Facade* _facade = nullptr;
    UserProfileProxy* _proxy = nullptr;
    std::shared_ptr<ModelVO> _dr1, _rr1, _vn1;
};

TEST_F(SlotsTest, TheGarageHoldsTheLowSlotsAndTheSideBySideGroupCountsTogether)
{
    for (int slot : {0, 3, 5}) {
        Save(_dr1, slot);
    }
    Save(_dr1, 7);
    // Slot 7 is filled and emptied again to show that a deleted configuration is in neither list
    // and in no count.
    _proxy->DeleteConfiguration(7, Segments::DUNERIG, true);
    Save(_rr1, 0);

    EXPECT_EQ(_proxy->GetConfigurationFolder(3, Segments::DUNERIG), SlotFolder("Dunerig", 3).string() + "/");
    EXPECT_TRUE(fs::is_regular_file(SlotFolder("Dunerig", 3) / "bike.json"));
    // Starts with a null entry to prove that the split clears its output lists; if it stayed,
    // Slots would follow a null pointer.
    UserProfileProxy::ConfigList garage{nullptr};
    UserProfileProxy::ConfigList more;
    _proxy->SplitConfigurations(Segments::DUNERIG, garage, more);
    // The Dunerig garage has 4 places, slots 0 to 3, so 0 and 3 belong to it and 5 goes to the
    // other list. The limit is on the slot number, not on how many are stored.
    EXPECT_EQ(Slots(garage), (std::vector<int>{0, 3}));
    EXPECT_EQ(Slots(more), (std::vector<int>{5}));
    EXPECT_EQ(_proxy->GetCountOfMoreConfigurations(Segments::DUNERIG), 1);
    EXPECT_EQ(UserProfileProxy::GetMaxGarageConfigs(Segments::DUNERIG), 4);
    EXPECT_EQ(UserProfileProxy::GetMaxGarageConfigs(Segments::VINTARO), 8);
    EXPECT_EQ(_proxy->GetStoredConfigurationCount(Segments::DUNERIG), 3);
    // Nothing was saved for Quadrun itself. It reports the group's total: three Dunerig
    // configurations plus one Rallyrig, 3 + 1 = 4, while Dunerig above reports just its own 3.
    EXPECT_EQ(_proxy->GetStoredConfigurationCount(Segments::QUADRUN), 4);

    // A later save marks the cache stale; the next read sees it.
    Save(_dr1, 1, 42);
    EXPECT_EQ(Slots(_proxy->GetLocalConfigs(Segments::DUNERIG)), (std::vector<int>{0, 1, 3, 5}));
    ASSERT_TRUE(_proxy->GetConfigById(42, Segments::DUNERIG));
    // The id 42 and the slot 1 are separate numbers: the lookup goes by id and the result tells
    // the slot.
    EXPECT_EQ(_proxy->GetConfigById(42, Segments::DUNERIG)->index, 1);
}

TEST_F(SlotsTest, TheNextFreeSlotIsTheLowestWithoutADocument)
{
    for (int slot = 0; slot < 8; ++slot) {
        Save(_vn1, slot);
    }
    // Slots 0 to 7 are taken, and the search goes on past the 8 garage places to 8.
    EXPECT_EQ(_proxy->GetNextAvailableConfigurationSlot(Segments::VINTARO, true), 8);
    // Only slots 0 to 511 exist.
    Save(_vn1, 512);
    // Slots outside the range on either side are dropped without creating a folder, and their
    // folder path is empty.
    Save(_vn1, -1);
    EXPECT_FALSE(fs::exists(SlotFolder("Vintaro", 512)));
    EXPECT_FALSE(fs::exists(SlotFolder("Vintaro", -1)));
    EXPECT_EQ(_proxy->GetConfigurationFolder(512, Segments::VINTARO), "");

    // Empty documents occupy their slots but are not listed.
    for (int slot = 8; slot < UserProfileProxy::MAX_CONFIGS; ++slot) {
        Write(SlotFolder("Vintaro", slot) / "bike.json", "");
    }
    // With all 512 slots occupied there is no free one, which is reported as -1.
    EXPECT_EQ(_proxy->GetNextAvailableConfigurationSlot(Segments::VINTARO, true), -1);
    // Occupation depends on the document's presence, the count below on documents that load: slot
    // 300 is taken, yet just the 8 real configurations are counted.
    EXPECT_TRUE(_proxy->IsConfiguration(300, Segments::VINTARO));
    EXPECT_EQ(_proxy->GetStoredConfigurationCount(Segments::VINTARO), 8);
}

TEST_F(SlotsTest, TheOldestGarageConfigurationIsChosenByItsDate)
{
    // A row lists what to save and the slot expected as the oldest, or -1 if no configuration
    // qualifies.
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, std::string>> configs; // slot, id, last-modified date
        int oldest;
    };
    const Case cases[] = {
        {"the earliest date",
         {{0, 1, "2026-03-01T10:00:00"}, {1, 2, "2025-03-01T10:00:00"}, {2, 3, "2026-01-01T10:00:00"}},
         1},
        {"equal dates: the higher slot", {{0, 1, "2025-05-05T05:05:05"}, {2, 2, "2025-05-05T05:05:05"}}, 2},
        {"not on the service (-1) never", {{0, -1, "2020-01-01T00:00:00"}, {1, 5, "2025-01-01T00:00:00"}}, 1},
        {"a date in the future never", {{0, 1, "2999-01-01T00:00:00"}}, -1},
        {"an unreadable date reads as the oldest", {{0, 1, "2020-01-01T00:00:00"}, {1, 2, "not a date"}}, 1},
        {"the culture's general form", {{0, 1, "2026-01-01T00:00:00"}, {1, 2, "06/30/2024 17:45:00"}}, 1},
        {"only the first garage-size configurations",
         {{0, 1, "2026-01-01T00:00:00"},
          {1, 1, "2026-01-01T00:00:00"},
          {2, 1, "2026-01-01T00:00:00"},
          {3, 1, "2026-01-01T00:00:00"},
          {4, 1, "2000-01-01T00:00:00"}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one data folder, so the slots of the previous row are cleared first. The
        // highest slot used by a row is 4.
        for (int slot = 0; slot < 8; ++slot) {
            _proxy->DeleteConfiguration(slot, Segments::DUNERIG, true);
        }
        for (const auto& [slot, id, date] : c.configs) {
            Save(_dr1, slot, id, date);
        }
        // In the last row slot 4 has by far the earliest date but comes after the first four
        // configurations. Slots 0 to 3 have equal dates, so the higher slot wins and the answer is
        // 3.
        EXPECT_EQ(_proxy->GetOldestConfigurationInGarage(Segments::DUNERIG, true), c.oldest);
    }
}

TEST_F(SlotsTest, StoredDocumentsFollowTheCatalogue)
{
    auto config = Save(_dr1, 0);
    // A document of a part that was superseded, and of one that is gone.
    const fs::path file = SlotFolder("Dunerig", 0) / "bike.json";
    nlohmann::json document = ReadJson(file);
    // Three items become two parts: OLDSEAT is loaded as SEAT and keeps its colour BLK, GONE is
    // dropped, and BAG loads without a colour.
    document["items"] = {{{"id", "OLDSEAT"}, {"type", "seat"}, {"color", "BLK"}},
                         {{"id", "GONE"}, {"type", "seat"}, {"color", nullptr}},
                         {{"id", "BAG"}, {"type", "bag"}, {"color", nullptr}}};
    Write(file, document.dump());
    // The document was changed without the proxy, so its cached state has to be discarded before
    // the load.
    _proxy->InvalidateLocalCache(Segments::DUNERIG);
    auto loaded = _proxy->LoadConfigurationFromFile(0, Segments::DUNERIG);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsSaved);
    // Compares pointers: the configuration refers to the catalogue's own model object, not to a
    // copy.
    EXPECT_EQ(loaded->ModelData, _dr1);
    ASSERT_EQ(loaded->Parts.size(), 2u);
    EXPECT_EQ(loaded->Parts[0]->ID, "SEAT");
    EXPECT_EQ(loaded->Parts[0]->SelectedColorKey, "BLK");
    EXPECT_EQ(loaded->Parts[1]->ID, "BAG");

    // A model that left the catalogue: no configuration, the slot stays taken.
    Save(_vn1, 1);
    auto* catalogue = _facade->Retrieve<ProductDataProxy>();
    for (auto& segment : catalogue->GetSegments()) {
        if (segment->SegmentID == Segments::VINTARO) {
            // The segment stays and loses its models, so the document in slot 1 names a model that
            // can no longer be found.
            segment->Models.clear();
        }
    }
    EXPECT_FALSE(_proxy->LoadConfigurationFromFile(1, Segments::VINTARO));
    EXPECT_TRUE(_proxy->GetLocalConfigs(Segments::VINTARO).empty());
    // Slot 0 was never used for Vintaro and is the lowest free one. That slot 1 remains taken is
    // shown by the next check.
    EXPECT_EQ(_proxy->GetNextAvailableConfigurationSlot(Segments::VINTARO, true), 0);
    EXPECT_TRUE(_proxy->IsConfiguration(1, Segments::VINTARO));

    // Documents from elsewhere that are no objects give nothing.
    EXPECT_FALSE(_proxy->JSONToModelConfigVO(0, "[]"));
    // The first text is valid JSON of the wrong kind, the second is cut off; both give no
    // configuration and neither throws.
    EXPECT_FALSE(_proxy->JSONToModelConfigVO(0, "{"));
    // The same document is refused for slot -1 and accepted for slot 3, so it is the slot number
    // that decides.
    EXPECT_FALSE(_proxy->LoadConfigurationFromAPI(-1, UserProfileProxy::ModelConfigToJSON(config, false)));
    EXPECT_TRUE(_proxy->LoadConfigurationFromAPI(3, UserProfileProxy::ModelConfigToJSON(config, false)));
}

TEST_F(SlotsTest, DeletingAndMovingKeepWhatTheyShould)
{
    Save(_dr1, 2);
    // The picture names contain the slot number 2, which matters once the files are copied to
    // another slot.
    for (const char* name : {"bike_2.png", "cmp_2.png", "bike.pos"}) {
        Write(SlotFolder("Dunerig", 2) / name, name);
    }
    EXPECT_TRUE(_proxy->ConfigurationHasScreenshot(2, Segments::DUNERIG));

    // A move copies under the same names and leaves the source in place.
    _proxy->MoveConfiguration(Segments::DUNERIG, 2, 9);
    for (const char* name : {"bike.json", "bike_2.png", "cmp_2.png", "bike.pos"}) {
        EXPECT_TRUE(fs::exists(SlotFolder("Dunerig", 2) / name)) << name;
        EXPECT_TRUE(fs::exists(SlotFolder("Dunerig", 9) / name)) << name;
    }
    // The copied pictures still have 2 in their names, so slot 9 has no screenshot under its own
    // number.
    EXPECT_FALSE(_proxy->ConfigurationHasScreenshot(9, Segments::DUNERIG));
    EXPECT_EQ(Slots(_proxy->GetLocalConfigs(Segments::DUNERIG)), (std::vector<int>{2, 9}));

    // A delete without screenshots frees the slot and keeps its pictures.
    _proxy->DeleteConfiguration(2, Segments::DUNERIG, false);
    EXPECT_FALSE(fs::exists(SlotFolder("Dunerig", 2) / "bike.json"));
    EXPECT_TRUE(fs::exists(SlotFolder("Dunerig", 2) / "bike_2.png"));
    EXPECT_TRUE(fs::exists(SlotFolder("Dunerig", 2) / "bike.pos"));
    // The folder still exists with its pictures, but without bike.json the slot counts as free.
    EXPECT_FALSE(_proxy->IsConfiguration(2, Segments::DUNERIG));
    EXPECT_EQ(_proxy->GetNextAvailableConfigurationSlot(Segments::DUNERIG, true), 0);
    EXPECT_EQ(Slots(_proxy->GetLocalConfigs(Segments::DUNERIG)), (std::vector<int>{9}));
    EXPECT_TRUE(_log.LoggedAbout("DeleteConfiguration() deleted: 2"));

    _proxy->DeleteConfiguration(9, Segments::DUNERIG, true);
    // Deleting with screenshots removes the whole folder, not just the document.
    EXPECT_FALSE(fs::exists(SlotFolder("Dunerig", 9)));
    _proxy->DeleteConfiguration(100, Segments::DUNERIG, true);
    // Deleting a slot that holds nothing is harmless and writes no "deleted" line.
    EXPECT_FALSE(_log.LoggedAbout("deleted: 100"));
}

TEST_F(SlotsTest, ScreenshotPlacementsAreInRenderedPixelsOverTheScale)
{
    // The slots are saved first because a placement is stored in an existing slot folder and does
    // not create one.
    Save(_vn1, 0);
    Save(_vn1, 1);
    Save(_vn1, 3);
    ASSERT_TRUE(_proxy->SaveBikeScreenshotPosition(0, Segments::VINTARO, 300.0f, 150.0f, 600.0f, 450.0f, 0.75f));
    Write(SlotFolder("Vintaro", 1) / "bike.pos", "not json");
    Write(SlotFolder("Vintaro", 3) / "bike.pos", R"({"position": {"x": 10, "y": 20}})");
    EXPECT_FALSE(_proxy->SaveBikeScreenshotPosition(5, Segments::VINTARO, 1, 1, 1, 1, 1)) << "no slot folder";

    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> sizes;
    _proxy->GetBikeScreenshotPositions(Segments::VINTARO, positions, sizes);
    // The lists have one entry per Vintaro garage place, 8 in all, and the index is the slot
    // number, so slots without a placement still have an entry.
    ASSERT_EQ(positions.size(), 8u);
    ASSERT_EQ(sizes.size(), 8u);
    // Stored values are divided by the scale: 300 / 0.75 = 400, 150 / 0.75 = 200, and the width
    // 600 / 0.75 = 800.
    EXPECT_FLOAT_EQ(positions[0].x, 400.0f);
    EXPECT_FLOAT_EQ(positions[0].y, 200.0f);
    EXPECT_FLOAT_EQ(sizes[0].x, 800.0f);
    // A placement file that cannot be parsed reads as zero and does not disturb the other slots.
    EXPECT_EQ(positions[1], glm::vec2(0.0f));
    EXPECT_EQ(positions[3], glm::vec2(10.0f, 20.0f));
    // The file for slot 3 has a position but no size; the position is used and the size stays
    // zero.
    EXPECT_EQ(sizes[3], glm::vec2(0.0f));
    EXPECT_EQ(positions[7], glm::vec2(0.0f));
}

TEST_F(SlotsTest, SegmentFoldersFromTheFeedStayInsideTheConfigurationRoot)
{
    auto inside = std::make_shared<ModelConfigVO>();
    inside->ModelData = Model("NEW", 2024, 1.0f);
    inside->ModelData->SegmentFolder = "Newseg";
    auto outside = std::make_shared<ModelConfigVO>();
    outside->ModelData = Model("BAD", 2024, 1.0f);
    // Joined to the configuration root this would lead to "x" beside the configs folder, which is
    // where the check below looks.
    outside->ModelData->SegmentFolder = "../x";
    auto absolute = std::make_shared<ModelConfigVO>();
    absolute->ModelData = Model("ABS", 2024, 1.0f);
    // Joining an absolute path to a folder with std::filesystem replaces the folder altogether, so
    // this case needs its own check besides "..".
    absolute->ModelData->SegmentFolder = (_data / "elsewhere").string();
    // A null entry and a configuration without a model are mixed in; they must be passed over
    // without stopping the valid "Newseg" from being created.
    _proxy->EnsureSegmentFoldersAvailable({nullptr, inside, outside, absolute, std::make_shared<ModelConfigVO>()});

    EXPECT_TRUE(fs::is_directory(_data / "configs" / "Newseg"));
    EXPECT_FALSE(fs::exists(_data / "x"));
    EXPECT_FALSE(fs::exists(_data / "elsewhere"));
    EXPECT_TRUE(_log.WarnedAbout("\"../x\""));
}

TEST_F(SlotsTest, AFailedDocumentWriteKeepsTheStoredConfiguration)
{
    Save(_dr1, 0, 7);
    const std::string before = Read(SlotFolder("Dunerig", 0) / "bike.json");
    auto changed = _proxy->LoadConfigurationFromFile(0, Segments::DUNERIG);
    // The long name pushes the document over the 64-byte limit, so the write below cannot
    // complete.
    changed->ModelName = std::string(4096, 'n');
    {
        const FileSizeLimit full(64);
        _proxy->SaveConfiguration(changed, 0, Segments::DUNERIG, true);
    }
    EXPECT_EQ(Read(SlotFolder("Dunerig", 0) / "bike.json"), before);
    auto kept = _proxy->LoadConfigurationFromFile(0, Segments::DUNERIG);
    // The old document must still load, not merely have the same bytes, and keeps the id 7 it was
    // saved with.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Id, 7);
}

TEST_F(SlotsTest, BikeNamesComeFromTheDocumentOrTheLocalisedDefault)
{
    auto named = Save(_vn1, 0);
    named->ModelName = "My Vintaro";
    // Saved a second time because the helper had already written the document before the name was
    // set.
    _proxy->SaveConfiguration(named, 0, Segments::VINTARO, true);
    Save(_vn1, 1);
    bool isDefault = true;
    EXPECT_EQ(_proxy->GetBikeName(0, Segments::VINTARO, isDefault), "MY VINTARO");
    EXPECT_FALSE(isDefault);

    // Without the localisation proxy the default name is empty.
    EXPECT_EQ(_proxy->GetBikeName(1, Segments::VINTARO, isDefault), "");
    EXPECT_TRUE(isDefault);
    auto localization = std::make_shared<LocalizationProxy>();
    _facade->RegisterProxy(localization);
    localization->OnLocaleDataLoaded("en", FeedTypes::LOCALE,
                                     R"([{"name": "APP_BIKE_DEFAULT_NAME", "value": "Bike {0}"}])");
    // The placeholder receives the slot number plus one, so slot 1 gives "Bike 2", which is then
    // upper-cased.
    EXPECT_EQ(_proxy->GetBikeName(1, Segments::VINTARO, isDefault), "BIKE 2");
    EXPECT_TRUE(isDefault);
    // Slot 6 holds no configuration and still gets a default name.
    EXPECT_EQ(_proxy->GetBikeName(6, Segments::VINTARO, isDefault), "BIKE 7");
    // Names in any script upper-case by Unicode's rules.
    named->ModelName = "Gro\xc3\x9f \xc3\xa9t\xc3\xa9 \xd0\xb1\xd0\xb0\xd0\xb9\xd0\xba";
    _proxy->SaveConfiguration(named, 0, Segments::VINTARO, true);
    EXPECT_EQ(_proxy->GetBikeName(0, Segments::VINTARO, isDefault),
              "GROSS \xc3\x89T\xc3\x89 \xd0\x91\xd0\x90\xd0\x99\xd0\x9a");

    // The favourite flag is stored in the slot's document.
    _proxy->UpdateFavouriteFlag(0, Segments::VINTARO, true);
    EXPECT_EQ(ReadJson(SlotFolder("Vintaro", 0) / "bike.json")["isFavourite"], true);
    // Without a document in the slot there is nothing to flag, and no folder may be created for
    // it.
    _proxy->UpdateFavouriteFlag(5, Segments::VINTARO, true);
    EXPECT_FALSE(fs::exists(SlotFolder("Vintaro", 5)));
}

} // namespace
} // namespace ServicesTest
