/*
 * Checks how the rider's local configurations are brought in line with the list held by the
 * service. A test stores configurations in slots, seeds the local service with documents and calls
 * Sync(), which signs in if needed, requests the list and waits for loading to finish. The results
 * are then read from the slots on disk, the requests the service received and the recorded
 * notifications. Uploads are answered later than the list, so tests that look at new ids have to
 * step further first.
 */
#include "tests/src/garage/GarageTestSupport.h"

#include "src/shared/MessageBoxParams.h"
#include "src/utilities/system/UrlOpener.h"

#include <fstream>
#include <set>

namespace GarageTest {
namespace {

class GarageSyncTest : public GarageTest {
protected:
    // A configuration document as the service holds it.
    Json ServiceDoc(Segments aSegment, int aId, const std::string& aDate, bool aUserConfig = false)
    {
        auto config = NewConfig(aSegment);
        config->Id = aId;
        config->LastModDate = aDate;
        config->IsUserConfig = aUserConfig;
        Json document = Json::parse(UserProfileProxy::ModelConfigToJSON(config, false));
        // Id and date are also written into the document itself, so they are what the service
        // returns however the conversion treats them.
        document["id"] = aId;
        document["lastModDate"] = aDate;
        if (aUserConfig) {
            // A customer's configuration handed over by a dealer.
            document["transferredFrom"] = {{"id", 9}, {"firstName", "Ann"}};
        }
        return document;
    }

    // The documents are filed under the account's subject, not the name used for signing in, which
    // is why callers pass RIDER_SUB here and RIDER to Sync().
    void Seed(const std::string& aUser, const Json& aDocuments)
    {
        std::string error;
        ASSERT_TRUE(Service().Seed(Json{{aUser, aDocuments}}, error)) << error;
    }

    // Signs in, asks for the list and steps until it was handled and the
    // uploads it started have been answered.
    void Sync(const std::string& aUser = RIDER)
    {
        // With a session open the given user is ignored, so a test that changes users has to log
        // out first.
        if (!Account().IsUerLoggedIn()) {
            SignIn(aUser);
        }
        // Cleared after the sign-in, so later counts cover this list request and the uploads it
        // starts, and nothing before.
        Service().ResetRequests();
        _notes->Clear();
        _facade->SendNotification(BikeloftNotes::API_GET_ALL_CONFIGS);
        ASSERT_TRUE(StepUntil(
            [this] {
                // Compares the whole vector, so loading has to finish exactly once; a second
                // finish would never match and the wait would time out.
                return _notes->GetLines("CoreNotes.LoadingFinish") ==
                       std::vector<std::string>{"CoreNotes.LoadingFinish|GetBikeConfigurations"};
            },
            std::chrono::seconds(20)));
        Frames(3);
    }

    std::set<int> IdsIn(Segments aSegment)
    {
        // Without this the ids could come from the cache and not from what was written to disk.
        Profile()->InvalidateLocalCache(aSegment);
        // Equal ids fall together: slots 0 and 3, both never uploaded, give just {0}. A size of 2
        // after the uploads therefore also proves that the two ids differ.
        std::set<int> ids;
        for (const auto& config : Profile()->GetLocalConfigs(aSegment)) {
            ids.insert(config->Id);
        }
        return ids;
    }
};

TEST_F(GarageSyncTest, ListsWithoutAKnownModelUploadEveryLocalConfiguration)
{
    for (const bool unknownOnly : {false, true}) {
        SCOPED_TRACE(unknownOnly ? "only unknown models" : "an empty list");
        // Clears the slots of the round before, whose configurations already have service ids and
        // would no longer count as never uploaded.
        fs::remove_all(_data / "configs");
        Store(Segments::VINTARO, 0, 0);
        Store(Segments::VINTARO, 3, 0);
        Store(Segments::STREETAX, 1, 0);
        RestartService();
        if (unknownOnly) {
            Json unknown = ServiceDoc(Segments::VINTARO, 900, "2026-12-02T10:00:00");
            // A list holding nothing but this entry has to act like an empty one.
            unknown["model"] = "NOPE";
            Seed(RIDER_SUB, Json::array({unknown}));
        }
        Sync();
        // The uploads' replies stamp the slots in later frames.
        StepUntil([this] { return IdsIn(Segments::VINTARO).count(0) == 0 && IdsIn(Segments::STREETAX).count(0) == 0; },
                  std::chrono::seconds(20));
        // Two slots in one segment and one in the other, each uploaded once.
        EXPECT_EQ(Requests("POST"), 3);
        for (const auto& request : Service().GetRequests()) {
            if (request.Method == "POST") {
                EXPECT_EQ(Json::parse(request.Body).at("finishAction"), 0);
            }
        }
        EXPECT_EQ(_notes->GetLines("Bikeloft.APIConfigsUpdated"),
                  std::vector<std::string>{"Bikeloft.APIConfigsUpdated|false"});
        // None deleted, and each learnt its service id.
        EXPECT_EQ(IdsIn(Segments::VINTARO).size(), 2u);
        EXPECT_EQ(IdsIn(Segments::VINTARO).count(0), 0u);
        EXPECT_EQ(IdsIn(Segments::STREETAX).size(), 1u);
        EXPECT_EQ(IdsIn(Segments::STREETAX).count(0), 0u);
    }
}

// One list against a garage holding each case the merge tells apart.
TEST_F(GarageSyncTest, TheMergeAddsOverwritesKeepsAndDeletesBySlot)
{
    const std::string date = "2026-12-01T10:00:00";
    Store(Segments::VINTARO, 0, 0, date);   // never uploaded
    Store(Segments::VINTARO, 1, 501, date); // the service's is a user configuration
    Store(Segments::VINTARO, 2, 502, "");   // no stored date
    Store(Segments::VINTARO, 3, 503, date); // the same as the service's
    Store(Segments::VINTARO, 4, 504, date); // gone from the service
    // A picture beside the configuration, to show that deleting the slot clears its files as well.
    std::ofstream(Folder(Segments::VINTARO, 4) / "bike_4.png") << "x";
    // Has the newest date of all but an unknown model, so it must neither be stored nor decide
    // which segment goes first.
    Json unknown = ServiceDoc(Segments::VINTARO, 508, "2026-12-05T10:00:00");
    unknown["model"] = "NOPE";
    Seed(RIDER_SUB, Json::array({ServiceDoc(Segments::VINTARO, 501, date, true),
                                 ServiceDoc(Segments::VINTARO, 502, date), ServiceDoc(Segments::VINTARO, 503, date),
                                 ServiceDoc(Segments::VINTARO, 505, "2026-12-03T10:00:00"),
                                 ServiceDoc(Segments::VINTARO, 506, "2026-12-03T10:00:00"),
                                 ServiceDoc(Segments::STREETAX, 507, "2026-12-04T10:00:00"), unknown}));
    Sync();
    // Slot() can come back empty, hence the check before the id is read.
    StepUntil([this] { return Slot(Segments::VINTARO, 0) && Slot(Segments::VINTARO, 0)->Id > 0; },
              std::chrono::seconds(20));

    // Kept and sent, so the next merge knows it.
    ASSERT_TRUE(Slot(Segments::VINTARO, 0));
    EXPECT_GT(Slot(Segments::VINTARO, 0)->Id, 0);
    // Only the configuration with id 0 is sent. 504 is absent from the list as well, but its id
    // shows that the service once had it, so it counts as deleted there and is removed, not
    // uploaded.
    EXPECT_EQ(Requests("POST"), 1);
    struct Expected {
        int slot;
        int id;
        bool changed;
        const char* why;
    };
    // A slot is matched by id and left alone only if both date and user flag agree. 501 has the
    // same date and differs in the flag alone; 502 has no date to compare. IsChanged marks the
    // slots that were written.
    for (const Expected& expected :
         {Expected{1, 501, true, "another user flag: overwritten"},
          Expected{2, 502, true, "no stored date: overwritten"}, Expected{3, 503, false, "the same: left alone"}}) {
        SCOPED_TRACE(expected.why);
        const auto stored = Slot(Segments::VINTARO, expected.slot);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Id, expected.id);
        EXPECT_EQ(stored->IsChanged, expected.changed);
        EXPECT_EQ(stored->LastModDate, date);
    }
    EXPECT_TRUE(Slot(Segments::VINTARO, 1)->IsUserConfig);
    // 504 is gone with its pictures. The newest entry is Streetax's, so its
    // round came first and placed the two new ones of equal date while slot 4
    // still held 504: they took 5 and 6.
    EXPECT_FALSE(fs::exists(Folder(Segments::VINTARO, 4) / "bike_4.png"));
    // A set, because 505 and 506 have equal dates and the test does not fix which of them gets
    // slot 5.
    std::set<int> newSlots;
    for (const auto& config : Profile()->GetLocalConfigs(Segments::VINTARO)) {
        if (config->Id == 505 || config->Id == 506) {
            newSlots.insert(config->index);
            EXPECT_TRUE(config->IsChanged);
        }
        EXPECT_NE(config->Id, 504);
        EXPECT_NE(config->Id, 508);
    }
    EXPECT_EQ(newSlots, (std::set<int>{5, 6}));
    ASSERT_TRUE(Slot(Segments::STREETAX, 0));
    EXPECT_EQ(Slot(Segments::STREETAX, 0)->Id, 507);
    EXPECT_EQ(_notes->GetLines("Bikeloft.APIConfigsUpdated"),
              std::vector<std::string>{"Bikeloft.APIConfigsUpdated|false"});
    EXPECT_EQ(_notes->GetLines("CoreNotes.LoadingStart"),
              std::vector<std::string>{"CoreNotes.LoadingStart|GetBikeConfigurations"});
}

TEST_F(GarageSyncTest, RepliesThatAreNoListAndFailedRequestsChangeNothing)
{
    // Both slots would show a failed reply being taken for an empty list: the one with id 0 would
    // be uploaded and 600 would be deleted.
    Store(Segments::VINTARO, 0, 0);
    Store(Segments::VINTARO, 1, 600);
    for (const char* why : {"an object", "a 500"}) {
        SCOPED_TRACE(why);
        if (std::string(why) == "an object") {
            // An id's address answers an object, never a list.
            _proxy->bikeConfigurationUrl = Service().ConfigurationsUrl() + "/5";
        } else {
            _proxy->bikeConfigurationUrl = Service().ConfigurationsUrl();
            Service().FailPath("/api/bikeconfigurations", ServiceStub::FailMode::ServerError);
        }
        Sync();
        EXPECT_EQ(Requests("POST"), 0);
        EXPECT_EQ(_notes->Count("Bikeloft.APIConfigsUpdated"), 0);
        EXPECT_EQ(IdsIn(Segments::VINTARO), (std::set<int>{0, 600}));
        EXPECT_TRUE(Boxes().empty());
    }
    // Nothing is left waiting: the next list is fetched.
    Service().ClearFailures();
    // Uses the proper address left by the second round. If a failed request still counted as
    // running, this one would never finish.
    Sync();
    EXPECT_EQ(_notes->GetLines("Bikeloft.APIConfigsUpdated"),
              std::vector<std::string>{"Bikeloft.APIConfigsUpdated|false"});
}

TEST_F(GarageSyncTest, AFirstLoginIsGreetedByTheNumberOfServiceConfigurations)
{
    struct Case {
        const char* user;
        const char* sub;
        int seeded;
        const char* note; // "" for the change-password box
        bool firstLoginAfter;
    };
    // The second case seeds another subject than the one that signs in, so the rider's own list is
    // empty and the new user's greeting appears.
    const Case cases[] = {
        {RIDER, RIDER_SUB, 5, "ViewNotes.ShowReturningUserWelcomeMessage|5", false},
        {RIDER, "nobody", 0, "ViewNotes.ShowNewUserWelcomeMessage|0", false},
        {NEWCOMER, "0055000000TEMP01", 1, "", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.note);
        // Set again in each round, because a greeting clears it; only the newcomer's password box
        // leaves it on.
        Profile()->UserSettings->FirstLogin = true;
        Profile()->SaveSettings();
        Json documents = Json::array();
        for (int i = 0; i < test.seeded; ++i) {
            // The day is a single digit after a fixed 0, so this works for up to nine documents.
            documents.push_back(ServiceDoc(Segments::VINTARO, 0, "2026-12-0" + std::to_string(i + 1) + "T10:00:00"));
        }
        RestartService();
        Seed(test.sub, documents);
        Sync(test.user);
        const auto welcome = _notes->GetLines();
        const auto shown = std::count_if(welcome.begin(), welcome.end(), [&](const std::string& aLine) {
            return std::string(test.note).empty() ? false : aLine == test.note;
        });
        if (std::string(test.note).empty()) {
            ASSERT_EQ(_notes->Count("MessageBoxNotes.ShowMessageBox"), 1);
            EXPECT_EQ(_notes->Count("ViewNotes.ShowReturningUserWelcomeMessage"), 0);
        } else {
            EXPECT_EQ(shown, 1);
        }
        EXPECT_EQ(Profile()->UserSettings->FirstLogin, test.firstLoginAfter);
        // The default is the opposite of the expected value, so a file without the key fails and
        // does not pass by accident.
        EXPECT_EQ(ReadJson(_data / "settings.json").value("firstLogin", !test.firstLoginAfter), test.firstLoginAfter);
        // Without the logout the next Sync() would keep this session and never sign in the next
        // case's user.
        _proxy->logout(false);
    }
}

// The temporary account's box: YES opens the provider's profile page, never
// with the token in it.
TEST_F(GarageSyncTest, ChangePasswordOpensTheProfilePageWithoutTheToken)
{
    _proxy->salesforceProfileURL = "https://id.bikeloft.test/profile/{userid}?token={access_token}";
    Sync(NEWCOMER);
    std::shared_ptr<MessageBoxParams> box;
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "MessageBoxNotes.ShowMessageBox") {
            box = note.GetBody().Record<MessageBoxParams>();
        }
    }
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Header, "text:CHANGE_PASSWORD_VIEW_TITLE");
    EXPECT_EQ(box->Body, "text:CHANGE_PASSWORD_VIEW_SUBTITLE");
    ASSERT_TRUE(box->ButtonLabels);
    // The labels are keyed by button, 8 and 16, while the callback takes an answer, 2 for YES and
    // 3 for NO; the two numberings must not be mixed.
    EXPECT_EQ(box->ButtonLabels->at(8), "text:CHANGE_PASSWORD_VIEW_TITLE");
    EXPECT_EQ(box->ButtonLabels->at(16), "text:MESSAGE_BOX_CANCEL");
    std::vector<std::string> opened;
    // The launcher is shared by the whole program and refers to a local vector, so it has to be
    // taken back before the test returns.
    UrlOpener::SetLauncher([&opened](const std::string& aUrl) {
        opened.push_back(aUrl);
        return true;
    });
    box->Callback("", 3);
    EXPECT_TRUE(opened.empty()) << "NO does nothing";
    box->Callback("", 2);
    UrlOpener::SetLauncher(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    // Finding the prefix at position 0 means the address starts with it.
    EXPECT_EQ(opened[0].rfind("https://id.bikeloft.test/profile/", 0), 0u) << opened[0];
    // Searches for the bare word, so neither the token's value slot nor the query parameter's name
    // may remain.
    EXPECT_EQ(opened[0].find("token"), std::string::npos) << opened[0];
}

TEST_F(GarageSyncTest, TheListIsSortedNewestFirstWithUnreadDatesLast)
{
    const auto entry = [](const char* aModel, const char* aDate, int aTag) {
        return Json{{"model", aModel}, {"lastModDate", aDate}, {"tag", aTag}};
    };
    // Tags 2 and 5 are the same moment with and without the Z and must count as equal. Tag 7 has a
    // blank between date and time and is still read, and an entry with no date at all, tag 6, goes
    // last like the unreadable tag 1.
    const std::vector<Json> list = {entry("VN1", "not a date", 1),
                                    entry("VN1", "2026-12-01T10:00:00Z", 2),
                                    entry("NOPE", "2026-12-09T10:00:00Z", 3),
                                    entry("SX1", "2026-12-03T10:00:00", 4),
                                    entry("VN1", "2026-12-01T10:00:00", 5),
                                    Json{{"model", "VN1"}, {"tag", 6}},
                                    entry("WR1", "2026-12-02 10:00:00", 7)};
    std::vector<int> tags;
    for (const Json& kept : _mediator->SortByDate(list)) {
        tags.push_back(kept.at("tag"));
    }
    // Equal dates keep their order; the unknown model is dropped.
    EXPECT_EQ(tags, (std::vector<int>{4, 7, 2, 5, 1, 6}));
    std::vector<Json> decoded;
    std::string error;
    EXPECT_FALSE(ConfigurationsMediator::DecodeServiceList(R"({"a": 1})", decoded, error));
    EXPECT_NE(error.find("no list"), std::string::npos) << error;
    EXPECT_FALSE(ConfigurationsMediator::DecodeServiceList("[1, ", decoded, error));
    // An empty list is a valid answer, unlike the object and the broken text above: it means the
    // service holds nothing.
    EXPECT_TRUE(ConfigurationsMediator::DecodeServiceList("[]", decoded, error));
}

} // namespace
} // namespace GarageTest
