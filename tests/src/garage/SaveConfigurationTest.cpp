/*
 * Checks what a save request does to the slots on disk, to the notes sent and to the requests
 * reaching the configuration service. A typical test fills slots with Store, sends a configuration
 * through Save and then compares the slot's file, the recorded notes and the stub's request count.
 * Signed-out saves must stay local and marked as changed, while signed-in ones may reach the stub,
 * so tests about uploads call SignIn and then reset the stub's requests. Tests that expect no
 * completion send the note directly and step a fixed number of frames.
 */
#include "tests/src/garage/GarageTestSupport.h"

#include <fstream>

namespace GarageTest {
namespace {

class SaveConfigurationTest : public GarageTest {
protected:
    // The content is a single letter, not a picture: the tests only ask whether such a file exists
    // and where.
    static void Touch(const fs::path& aFile) { std::ofstream(aFile) << "x"; }
};

// Where a new configuration goes when its segment's garage is full or not.
TEST_F(SaveConfigurationTest, NewConfigurationsTakeTheirSlotByUserAndGarageSize)
{
    // One garage layout and the slot a new configuration must end in. The date applies to every
    // occupied slot, except that slot 3 gets an older one when a move is expected.
    struct Case {
        const char* name;
        Segments segment;
        std::vector<int> occupied;
        const char* dates; // of the occupied slots
        bool dealer;
        int expectedSlot;
        int movedTo; // where the oldest went, -1 for no move
    };
    // In the first case slots 0 to 7 are taken and slot 3 is the oldest, so its content goes to 8
    // and the new bike takes 3. In the third case 0, 1 and 3 are taken, which leaves 2.
    const Case cases[] = {
        {"a consumer's full garage: the oldest (slot 3) moves to 8",
         Segments::VINTARO,
         {0, 1, 2, 3, 4, 5, 6, 7},
         "2026-12-01T10:00:00",
         false,
         3,
         8},
        {"a dealer's full garage: slot 8, nothing moves",
         Segments::VINTARO,
         {0, 1, 2, 3, 4, 5, 6, 7},
         "2026-12-01T10:00:00",
         true,
         8,
         -1},
        {"a side-by-side segment: the free slot among 0 to 3",
         Segments::WORKRIG,
         {0, 1, 3},
         "2026-12-01T10:00:00",
         false,
         2,
         -1},
        {"no garage configuration dated before now: slot 8 is kept, nothing moves",
         Segments::VINTARO,
         {0, 1, 2, 3, 4, 5, 6, 7},
         "2099-01-01T10:00:00",
         false,
         8,
         -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both the files and the profile's cache must go, or a case would still see slots of the
        // one before.
        fs::remove_all(_data / "configs");
        Profile()->InvalidateLocalCache(test.segment);
        // Ids are 100 plus the slot, so a configuration can be recognised after it has moved: the
        // one from slot 3 stays 103.
        for (int slot : test.occupied) {
            Store(test.segment, slot, 100 + slot, test.dates);
        }
        if (test.movedTo != -1) {
            // The oldest, with its pictures.
            Store(test.segment, 3, 103, "2026-11-01T10:00:00");
            // These files carry the number of the slot they were made for. After the move
            // bike_3.png is expected under that same name in the folder of slot 8.
            Touch(Folder(test.segment, 3) / "bike_3.png");
            Touch(Folder(test.segment, 3) / "cmp_3.png");
            Touch(Folder(test.segment, 3) / "bike.pos");
        }
        _proxy->userType = test.dealer ? WebApiProxy::USER_TYPE::TYPE_DEALER : WebApiProxy::USER_TYPE::TYPE_USER;
        auto config = NewConfig(test.segment);
        config->ModelName = "new";
        const auto params = Save(config, test.segment);

        EXPECT_TRUE(params->SaveSuccessful);
        // Nothing came back from the service, so the configuration does not count as updated. The
        // signed-in upload test below expects the opposite.
        EXPECT_FALSE(params->ConfigUpdated);
        EXPECT_EQ(config->index, test.expectedSlot);
        const auto stored = Slot(test.segment, test.expectedSlot);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->ModelName, "new");
        EXPECT_TRUE(stored->IsChanged) << "signed out: kept for upload";
        // An unsaved configuration has index -1. That value must be replaced by a real slot before
        // a folder name is formed from it.
        EXPECT_FALSE(fs::exists(_data / "configs" / _models.at(test.segment)->SegmentFolder / "config_-1"));
        if (test.movedTo != -1) {
            const auto moved = Slot(test.segment, test.movedTo);
            ASSERT_TRUE(moved);
            EXPECT_EQ(moved->Id, 103);
            EXPECT_TRUE(fs::exists(Folder(test.segment, test.movedTo) / "bike_3.png"));
            // The reused slot shows none of the moved bike's pictures.
            for (const char* file : {"bike_3.png", "cmp_3.png", "bike.pos"}) {
                EXPECT_FALSE(fs::exists(Folder(test.segment, 3) / file)) << file;
            }
        } else if (test.occupied.size() == 8) {
            EXPECT_EQ(Slot(test.segment, 3)->Id, 103) << "nothing moved";
        }
    }
    // The user type is put back to the consumer's after the last case. The request count below
    // then covers all the cases together, since the stub is not reset between them.
    _proxy->userType = WebApiProxy::USER_TYPE::TYPE_USER;
    EXPECT_EQ(Requests("POST"), 0) << "signed out: nothing is sent";
}

TEST_F(SaveConfigurationTest, AFullSegmentShowsTheGarageFullBoxAndStoresNothing)
{
    const fs::path segment = _data / "configs" / "Vintaro";
    // Every slot up to MAX_CONFIGS gets a bike.json, created empty by opening and closing it. The
    // file's presence is enough to make a slot count as taken.
    for (int slot = 0; slot < UserProfileProxy::MAX_CONFIGS; ++slot) {
        fs::create_directories(segment / ("config_" + std::to_string(slot)));
        std::ofstream(segment / ("config_" + std::to_string(slot)) / "bike.json");
    }
    Profile()->InvalidateLocalCache(Segments::VINTARO);
    auto config = NewConfig();
    // Sent directly and not through Save, because no completion is expected here and Save would
    // wait for one.
    _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE,
                              std::make_shared<SaveConfigurationParams>(config, Segments::VINTARO, nullptr, nullptr,
                                                                        Action::SAVE_CONFIG_FOR_GARAGE));
    Frames(4);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"full at 512"});
    // The loading indicator has to be closed on this failure path too, although no completion
    // follows.
    EXPECT_EQ(_notes->GetLines("CoreNotes.LoadingFinish"),
              std::vector<std::string>{"CoreNotes.LoadingFinish|SaveConfigurationCommand"});
    EXPECT_EQ(_notes->Count("Bikeloft.SaveStatusComplete"), 0);
    EXPECT_EQ(config->index, -1);
    // Slot 0 still has its empty file, so the refused save has not overwritten an existing slot.
    EXPECT_TRUE(Read(segment / "config_0" / "bike.json").empty());

    // Other failures keep the general text.
    _facade->RemoveProxy(ConfiguratorProxy::NAME);
    // Clearing the recorder keeps the garage-full box out of the next comparison, which expects
    // exactly one box.
    _notes->Clear();
    _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE,
                              std::make_shared<SaveConfigurationParams>(nullptr, Segments::VINTARO, nullptr, nullptr,
                                                                        Action::SAVE_CONFIG_FOR_GARAGE));
    Frames(2);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"text:LOGIN_UNSUCCESSFUL"}) << "no configuration to save at all";
}

TEST_F(SaveConfigurationTest, AStoredUnchangedConfigurationCompletesAtOnceWithoutWriting)
{
    auto stored = Store(Segments::VINTARO, 2, 77);
    // This is the flag that decides the test: the slot is already stored, so without a change
    // there is nothing to write or send.
    stored->IsChanged = false;
    const std::string before = Read(Folder(Segments::VINTARO, 2) / "bike.json");
    // Signing in makes an upload possible, so the zero requests below are due to the unchanged
    // configuration and not to a missing session.
    SignIn();
    Service().ResetRequests();
    const auto params = Save(stored);
    EXPECT_TRUE(params->SaveSuccessful);
    EXPECT_EQ(Read(Folder(Segments::VINTARO, 2) / "bike.json"), before);
    EXPECT_EQ(Requests("POST") + Requests("PUT"), 0);
    // Completion comes without the loading indicator ever being opened.
    EXPECT_EQ(_notes->Count("CoreNotes.LoadingStart"), 0);
}

TEST_F(SaveConfigurationTest, SignedOutSavesStayMarkedForUploadAndOnlyTheFirstAsksForARating)
{
    const auto first = Save(NewConfig());
    ASSERT_TRUE(first->SaveSuccessful);
    // The default is false, so a file that lacks the key fails the check just as a wrong value
    // would.
    EXPECT_EQ(ReadJson(Folder(Segments::VINTARO, 0) / "bike.json").value("isChanged", false), true);
    // The order is part of the check: loading has finished and the state change has been requested
    // before the save is reported complete, and the rating question comes last.
    EXPECT_EQ(Sent({"CoreNotes.LoadingStart", "CoreNotes.LoadingFinish", "Bikeloft.RequestApplicationStateChange",
                    "Bikeloft.ConfigRequestSaveComplete", "Bikeloft.RateApp"}),
              (std::vector<std::string>{"CoreNotes.LoadingStart", "CoreNotes.LoadingFinish",
                                        "Bikeloft.RequestApplicationStateChange", "Bikeloft.ConfigRequestSaveComplete",
                                        "Bikeloft.RateApp"}));
    EXPECT_FALSE(Profile()->UserSettings->FirstConfiguration);
    // The flag must also be in the settings file, not just in memory. With true as the default, a
    // missing key fails.
    EXPECT_FALSE(ReadJson(_data / "settings.json").value("firstConfiguration", true));

    _notes->Clear();
    Save(NewConfig());
    // Slot 0 is taken by the first save, so the second one lands in slot 1.
    EXPECT_TRUE(Profile()->IsConfiguration(1, Segments::VINTARO));
    EXPECT_EQ(_notes->Count("Bikeloft.RateApp"), 0);
    EXPECT_EQ(Requests("POST"), 0);
}

// Kept for upload while signed out, saved again unchanged once signed in:
// it goes to the service.
TEST_F(SaveConfigurationTest, AConfigurationKeptForUploadIsSentWhenSavedAgainSignedIn)
{
    Save(NewConfig());
    auto kept = Slot(Segments::VINTARO, 0);
    // The signed-out save left the slot both saved and changed. The changed mark is what makes the
    // next save more than the immediate completion tested above.
    ASSERT_TRUE(kept && kept->IsChanged && kept->IsSaved);
    SignIn();
    // Only requests made after signing in are to be counted.
    Service().ResetRequests();
    // The slot is set by hand so that the save goes back to the slot this configuration was read
    // from and does not pick a new one.
    kept->index = 0;
    const auto params = Save(kept);
    EXPECT_TRUE(params->SaveSuccessful);
    ASSERT_EQ(Requests("POST"), 1);
    const auto request = Service().GetRequests().at(0);
    EXPECT_EQ(request.Bearer, "valid");
    EXPECT_EQ(Json::parse(request.Body).at("finishAction"), 0);
    const auto stored = Slot(Segments::VINTARO, 0);
    // The configuration was created without an id, so a positive one in the file must have come
    // from the service's answer and been written back to the slot.
    EXPECT_GT(stored->Id, 0) << "the service's id is kept";
    EXPECT_TRUE(params->ConfigUpdated);
}

// A bike with an accessory bundle is stored with the bundle's entry and
// counts, and reads back with the bundle and its one price.
TEST_F(SaveConfigurationTest, ABundleIsStoredWithItsEntryAndReadsBackAtTheSamePrice)
{
    const auto model = _models.at(Segments::VINTARO);
    const auto bag = CatalogueTest::Part("BAG", 250.0f);
    const auto holder = CatalogueTest::Part("HLD", 187.5f);
    const auto screen = CatalogueTest::Part("SCR", 200.0f);
    model->Parts.insert(model->Parts.end(), {bag, holder, screen});
    const auto bundle = CatalogueTest::Bundle("TOUR", 569.99f, {bag, holder});
    model->Bundles.push_back(bundle);

    auto config = NewConfig();
    // The bundle contributes a part of its own in front of its two members, and the screen is
    // outside the bundle. This gives four entries but three accessories.
    config->Parts = {bundle->GetBundlePart(), PartVO::CopyOf(bag), PartVO::CopyOf(holder), PartVO::CopyOf(screen)};
    config->Bundle = bundle;
    // The price is taken before saving and compared after reading back. The bundle's 569.99
    // differs from the sum of its members, 250 + 187.5 = 437.5, so the two ways of pricing cannot
    // be confused.
    const std::string price = config->GetPrice(true);
    ASSERT_TRUE(Save(config)->SaveSuccessful);

    const Json stored = ReadJson(Folder(Segments::VINTARO, 0) / "bike.json");
    std::vector<std::string> items;
    for (const auto& item : stored.at("items")) {
        // Each entry becomes "type:id". Single accessories have no type, hence the empty part
        // before the colon in ":BAG".
        items.push_back(item.value("type", "") + ":" + item.value("id", ""));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"bundle:TOUR", ":BAG", ":HLD", ":SCR"}));
    EXPECT_EQ(stored.value("accessoriesCount", -1), 3) << "the bundle's entry is no accessory";

    const auto read = Slot(Segments::VINTARO, 0);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->Bundle);
    EXPECT_EQ(read->Bundle->ID, "TOUR");
    // The count is checked on the loaded object as well as in the file, since it must hold after
    // the bundle has been restored.
    EXPECT_EQ(read->GetAccessoryCount(), 3);
    EXPECT_EQ(read->GetPrice(true), price);
    EXPECT_EQ(read->GetPrice(false), config->GetPrice(false));
}

TEST_F(SaveConfigurationTest, ARequestWithoutBodyChangesNothing)
{
    // The body is a null pointer of the right type, so the command does receive the note and has
    // to stop by itself, before it opens the loading indicator or creates a folder.
    _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE, std::shared_ptr<SaveConfigurationParams>());
    Frames(3);
    EXPECT_EQ(_notes->Count("Bikeloft.SaveStatusComplete"), 0);
    EXPECT_EQ(_notes->Count("CoreNotes.LoadingStart"), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(fs::exists(_data / "configs" / "Vintaro" / "config_0"));
}

TEST_F(SaveConfigurationTest, WithoutAConfigurationTheConfiguratorsCurrentOneIsSaved)
{
    auto current = NewConfig();
    current->ModelName = "current";
    _facade->Retrieve<ConfiguratorProxy>()->SetCurrentConfig(current);
    // The null configuration makes the command turn to ConfiguratorProxy, and the model name set
    // above shows which object was stored.
    Save(nullptr);
    ASSERT_TRUE(Slot(Segments::VINTARO, 0));
    EXPECT_EQ(Slot(Segments::VINTARO, 0)->ModelName, "current");
}

TEST_F(SaveConfigurationTest, SyncRequestsOnlyAnswerWithTheirText)
{
    _facade->SendNotification(BikeloftNotes::REQUEST_SYNCH_GARAGE,
                              std::optional<std::string>("MainViewMediator_garage"));
    // No frame is stepped between request and check, so the answer must be sent while the request
    // is being handled. It repeats the text it was given.
    EXPECT_EQ(_notes->GetLines("Bikeloft.SyncGarageComplete"),
              std::vector<std::string>{"Bikeloft.SyncGarageComplete|MainViewMediator_garage"});
    EXPECT_EQ(Service().GetRequests().size(), 0u);
}

} // namespace
} // namespace GarageTest
