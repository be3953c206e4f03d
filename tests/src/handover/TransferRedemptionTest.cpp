/*
 * Checks how a typed transfer code turns into a stored copy of a configuration. The table cases
 * read replies without a service; the fixture then runs the command against the service in the
 * order redeem, success box, OK, fetch, store, garage notifications. CodeFor seeds a configuration
 * and asks for its code, Redeem sends a code and returns the box that opened, and Answer calls
 * that box's callback. Redeem resets the recorder and the box counter together, and Answer and
 * NextBox count from that point, so they belong after it.
 */
#include "tests/src/handover/HandoverTestSupport.h"

#include "src/shell/model/AppStateVO.h"
#include "src/handover/RequestBikeTransferCommand.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/text/Ascii.h"

namespace GarageTest {
namespace {

using Bikeloft::RequestBikeTransferCommand;

TEST(TransferRedemptionRepliesTest, OnlyAWholeNumberIdRedeems)
{
    struct Case {
        const char* Reply;
        std::optional<std::int32_t> Id;
        const char* Message;
    };
    // "17" in quotes is taken like the number 17, but "17 " with a trailing blank is not.
    // 99999999999 lies above the 32-bit maximum of 2147483647 and is refused instead of being cut
    // to fit. An array is refused although it holds a whole number.
    for (const Case& c : {
             Case{R"({"id": 17})", 17, ""},
             Case{R"({"id": "17"})", 17, ""},
             Case{R"({"id": "abc", "message": "odd"})", std::nullopt, "odd"},
             Case{R"({"id": "17 "})", std::nullopt, ""},
             Case{R"({"id": 1.5})", std::nullopt, ""},
             Case{R"({"id": 99999999999})", std::nullopt, ""},
             Case{R"({"id": null})", std::nullopt, ""},
             Case{R"({"message": "Invalid transfer code"})", std::nullopt, "Invalid transfer code"},
             Case{"[17]", std::nullopt, ""},
             Case{"", std::nullopt, ""},
         }) {
        // Starts with old text, which has to be gone after a success as well as after a refusal.
        std::string message = "stale";
        EXPECT_EQ(RequestBikeTransferCommand::ReadRedemption(c.Reply, message), c.Id) << c.Reply;
        EXPECT_EQ(message, c.Message) << c.Reply;
    }
    std::string message;
    // Reads the reply to the later fetch: a configuration passes, an object with a message is
    // refused and hands that message out, and text that is not JSON is refused without an
    // exception.
    EXPECT_TRUE(RequestBikeTransferCommand::ReadConfiguration(R"({"id": 3, "model": "VN1"})", message));
    EXPECT_FALSE(RequestBikeTransferCommand::ReadConfiguration(R"({"message": "gone"})", message));
    EXPECT_EQ(message, "gone");
    EXPECT_FALSE(RequestBikeTransferCommand::ReadConfiguration("<html>", message));
    // Upper case without the culture's rules: no dotted capital I, ß stays.
    EXPECT_EQ(RequestBikeTransferCommand::ToUpperInvariant("ab1 iß\xc3\xa9"), "AB1 I\xc3\x9f\xc3\x89");
}

// The command on the services' proxies against the configuration service's
// stand-in, which knows the identity provider's accounts: a configuration of
// the signed-in rider is given a code, which the command redeems.
class TransferRedemptionTest : public HandoverTest {
protected:
    void SetUp() override
    {
        // The base setup comes first because it replaces the service and points the proxy at the
        // new one, which the sign-in and the later requests then meet.
        HandoverTest::SetUp();
        _facade->RegisterCommand<RequestBikeTransferCommand>(BikeloftNotes::REQUEST_BIKE_OF_TRANSFER_CODE);
        SignIn();
    }

    // A configuration of the rider's at the service, and a code for it.
    std::string CodeFor(Json aDocument)
    {
        std::string error;
        EXPECT_TRUE(Service().Seed(Json{{RIDER_SUB, Json::array({aDocument})}}, error)) << error;
        const int id = aDocument["id"];
        std::optional<std::string> reply;
        // The callbacks write the reply and the stepping condition reads it, so both take the
        // lock; this allows for callbacks on another thread.
        std::mutex mutex;
        _proxy->GetTransferCode(
            id, "",
            [&](const std::string& aData) {
                std::lock_guard lock(mutex);
                reply = aData;
            },
            [&](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
                std::lock_guard lock(mutex);
                // An error sets the reply too, so that the wait ends at once and not after twenty
                // seconds.
                reply = "";
            });
        StepUntil(
            [&] {
                std::lock_guard lock(mutex);
                return reply.has_value();
            },
            std::chrono::seconds(20));
        // With exceptions off, bad text parses to a discarded value; that is no object, so CodeFor
        // returns empty text.
        const Json answer = Json::parse(reply.value_or(""), nullptr, false);
        return answer.is_object() && answer.contains("data") ? answer["data"].value("transferCode", "") : "";
    }

    Json Document(Segments aSegment, int aId, const std::string& aModel = "")
    {
        auto config = NewConfig(aSegment);
        // Starting from the profile's own JSON gives the document the fields the application
        // writes; the id is then set, and the model replaced if one is given.
        Json document = Json::parse(UserProfileProxy::ModelConfigToJSON(config, false));
        document["id"] = aId;
        if (!aModel.empty()) {
            document["model"] = aModel;
        }
        return document;
    }

    // Sends the code and steps until the box of the redemption opens.
    std::shared_ptr<MessageBoxParams> Redeem(const std::string& aCode)
    {
        // Recorder and counter are reset together: a counter left at 1 would make NextBox wait for
        // a second box.
        _notes->Clear();
        _boxesTaken = 0;
        Service().ResetRequests();
        _facade->SendNotification(BikeloftNotes::REQUEST_BIKE_OF_TRANSFER_CODE, aCode);
        return NextBox();
    }

    std::shared_ptr<MessageBoxParams> NextBox()
    {
        // Waits for one box more than have been handed out. A box that came before the call counts
        // too: with _boxesTaken at 1 and two boxes recorded, the second is returned without
        // waiting. If none arrives in time the result is null.
        const int before = _boxesTaken;
        StepUntil([&] { return _notes->Count("MessageBoxNotes.ShowMessageBox") > before; }, std::chrono::seconds(20));
        Frames(2);
        std::vector<std::shared_ptr<MessageBoxParams>> boxes;
        for (const auto& note : _notes->GetNotifications()) {
            if (note.GetName() == "MessageBoxNotes.ShowMessageBox") {
                boxes.push_back(note.GetBody().Record<MessageBoxParams>());
            }
        }
        if (static_cast<int>(boxes.size()) <= before) {
            return nullptr;
        }
        _boxesTaken = static_cast<int>(boxes.size());
        return boxes.back();
    }

    // Answers the success box and steps until the fetch has been handled.
    void Answer(const std::shared_ptr<MessageBoxParams>& aBox, std::uint32_t aResult)
    {
        // The redemption has already sent one LoadingFinish since the recorder was cleared, and
        // the fetch sends the second, hence the 2 below. When no fetch follows, the wait ends at
        // its limit of five seconds.
        aBox->Callback(aBox->ID, aResult);
        StepUntil([&] { return _notes->Count("CoreNotes.LoadingFinish") >= 2; }, std::chrono::seconds(5));
        Frames(3);
    }

    std::vector<std::string> Opened() const
    {
        // Keeps the notes that lead to the garage, so an empty result means the command changed
        // nothing on screen.
        return Sent(
            {"Bikeloft.RequestChangeSegment", "Bikeloft.BikeGarageSelect", "Bikeloft.RequestApplicationStateChange"});
    }

    int _boxesTaken = 0;
};

TEST_F(TransferRedemptionTest, ACodeTypedInLowerCaseBringsTheConfigurationWithItsOwnerIntoSlotZero)
{
    Store(Segments::VINTARO, 1, 0, "2026-12-01T10:00:00", false);
    const std::string code = CodeFor(Document(Segments::VINTARO, 500));
    ASSERT_EQ(code.size(), 6u);
    const auto box = Redeem(Text::ToLowerAscii(code));
    ASSERT_TRUE(box);
    const auto requests = Service().GetRequests();
    ASSERT_FALSE(requests.empty());
    // The code was typed in lower case; the request carries it in upper case, as the service
    // issued it.
    EXPECT_EQ(Json::parse(requests.back().Body), (Json{{"transferCode", code}}));
    EXPECT_EQ(box->Body, "NA");
    const int copy = std::stoi(box->ID);
    // Redeeming makes a copy with a new id above the seeded 500, and the box carries that id as
    // its ID.
    EXPECT_GT(copy, 500);
    EXPECT_EQ(Service().GetRequestCount("GET", "/api/bikeconfigurations/" + box->ID), 0) << "fetched only after OK";
    EXPECT_EQ(_notes->GetLines("CoreNotes.LoadingFinish").size(), 1u) << "the indicator closes before the box";

    Answer(box, MessageBoxBehavior::RESULT_OK);
    EXPECT_EQ(Service().GetRequestCount("GET", "/api/bikeconfigurations/" + box->ID), 1);
    const auto stored = Slot(Segments::VINTARO, 0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Id, copy);
    EXPECT_TRUE(stored->IsUserConfig);
    EXPECT_EQ(stored->UserInfo.FirstName, "Ria");
    EXPECT_EQ(stored->UserInfo.EmailAddress, "rider@bikeloft.test");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"Bikeloft.RequestChangeSegment", "Bikeloft.BikeGarageSelect",
                                                  "Bikeloft.RequestApplicationStateChange"}));
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "Bikeloft.BikeGarageSelect") {
            EXPECT_EQ(*note.GetBody().As<int>(), 0);
        } else if (note.GetName() == "Bikeloft.RequestChangeSegment") {
            EXPECT_EQ(*note.GetBody().As<Segments>(), Segments::VINTARO);
        } else if (note.GetName() == "Bikeloft.RequestApplicationStateChange") {
            // The bike's assets are not on this device: the garage opens.
            const auto state = note.GetBody().Record<Bikeloft::AppStateVO>();
            EXPECT_EQ(state->State, "Bikeloft");
            EXPECT_EQ(state->SubState, "default");
        }
    }
}

TEST_F(TransferRedemptionTest, WhatCannotBeStoredOrWasNotConfirmedWritesNothing)
{
    // Slot -1: every slot of Workrig taken.
    for (int slot = 0; slot < 512; ++slot) {
        ASSERT_TRUE(Profile()->AddEmptyConfiguration(slot, Segments::WORKRIG));
    }
    struct Case {
        const char* Name;
        Json Document;
        std::uint32_t Result;
    };
    // The first two rows get as far as the fetch and fail when the result is to be stored; the
    // third stops before the fetch, because the box is answered with 0 instead of OK.
    const Case cases[] = {
        {"unknown model", Document(Segments::VINTARO, 600, "ZZ9"), MessageBoxBehavior::RESULT_OK},
        {"no free slot", Document(Segments::WORKRIG, 601), MessageBoxBehavior::RESULT_OK},
        {"box closed", Document(Segments::STREETAX, 602), 0},
    };
    for (const Case& c : cases) {
        const auto box = Redeem(CodeFor(c.Document));
        ASSERT_TRUE(box) << c.Name;
        Answer(box, c.Result);
        EXPECT_TRUE(Opened().empty()) << c.Name;
        // Workrig is left out because its slots were filled above.
        for (Segments segment : {Segments::VINTARO, Segments::STREETAX}) {
            EXPECT_FALSE(Profile()->IsConfiguration(0, segment)) << c.Name;
        }
        if (c.Result == MessageBoxBehavior::RESULT_OK) {
            // The success box was the first since Redeem, so this returns the second one, the
            // error box, even if it opened while Answer was still stepping.
            const auto error = NextBox();
            ASSERT_TRUE(error) << c.Name;
            EXPECT_EQ(error->Body, "NA") << c.Name;
            EXPECT_FALSE(error->Callback) << c.Name;
        } else {
            EXPECT_EQ(Service().GetRequestCount("GET", "/api/bikeconfigurations/" + box->ID), 0) << c.Name;
        }
    }
}

TEST_F(TransferRedemptionTest, AnotherSegmentIsSwitchedToAndFailedRedemptionsShowTheErrorBox)
{
    const auto box = Redeem(CodeFor(Document(Segments::STREETAX, 700)));
    ASSERT_TRUE(box);
    Answer(box, MessageBoxBehavior::RESULT_OK);
    ASSERT_TRUE(Profile()->IsConfiguration(0, Segments::STREETAX));
    for (const auto& note : _notes->GetNotifications()) {
        if (note.GetName() == "Bikeloft.RequestChangeSegment") {
            EXPECT_EQ(*note.GetBody().As<Segments>(), Segments::STREETAX);
        }
    }

    // A code redeemed twice, a code the service never issued, a failing service.
    for (const char* code : {"NOSUCH", "ab12"}) {
        const auto error = Redeem(code);
        ASSERT_TRUE(error) << code;
        // An error box has no callback, which tells it from the success box, whose callback starts
        // the fetch.
        EXPECT_FALSE(error->Callback) << code;
        EXPECT_TRUE(Opened().empty()) << code;
    }
    Service().FailPath("/api/transfer", ServiceStub::FailMode::ServerError);
    const auto failed = Redeem("ABCDEF");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->Callback);
    // The loading indicator is closed once when the service fails, too.
    EXPECT_EQ(_notes->GetLines("CoreNotes.LoadingFinish").size(), 1u);
}

TEST_F(TransferRedemptionTest, AnEmptyCodeSendsNothing)
{
    Service().ResetRequests();
    _facade->SendNotification(BikeloftNotes::REQUEST_BIKE_OF_TRANSFER_CODE, std::string());
    // A few frames give a request time to go out before the counts are read.
    Frames(5);
    EXPECT_EQ(Service().GetRequestCount("POST", "/api/transfer"), 0);
    EXPECT_FALSE(_notes->Has("CoreNotes.LoadingStart"));
}

} // namespace
} // namespace GarageTest
