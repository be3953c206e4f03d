/*
 * Drives the one-unit picker by notes and checks what it sends, which rows it lists and when the
 * mode goes on or off. Matching credentials open the picker, and a pick sends its requests and
 * waits. The next asset result after the pick closes the picker and turns the mode on; credentials
 * for closing turn it off again. QuickAnswer plays a segment that answers during the pick itself,
 * while OneUnitTest adds the state proxy and the picker mediator to the downloads fixture and
 * turns notes and rows into strings that can be compared in order.
 */
#include "tests/src/menu/downloads/DownloadsFixture.h"

#include "platform/engine/Transform.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/menu/components/OneModelViewBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Action = CredentialsViewBehavior::CredentialsCheckAction;

namespace {

// Answers a segment change at once with an asset result, as a segment whose
// bundles are loaded already does.
class QuickAnswer : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "QuickAnswer";
    QuickAnswer() : Mvc::Mediator(NAME) {}

protected:
    void RegisterHandlers(Handlers& aHandlers) override
    {
        // The result goes out from within the handling of the request, so it reaches the picker
        // before the pick has sent the rest of its notes.
        aHandlers.On(BikeloftNotes::REQUEST_CHANGE_SEGMENT,
                     [this] { SendNotification(AssetManagerNotes::ASSET_REQUESTS_COMPLETE); });
    }
};

// The one-unit picker over the downloads fixture's catalogue: Circuita's
// Alpha and Beta, Longhaul's Tourer; nothing stored at first.
class OneUnitTest : public MenuTest::DownloadsFlowTest {
protected:
    void SetUp() override
    {
        DownloadsFlowTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this check the
        // lines below would go on with a fixture that is half set up.
        if (HasFatalFailure()) {
            return;
        }
        states = std::make_shared<Bikeloft::ApplicationStateProxy>();
        _facade->RegisterProxy(states);
        picker = std::make_shared<Bikeloft::OneModelViewMediator>();
        _facade->RegisterMediator(picker);
    }

    // Names of the notes sent by aAction that tell the rest of the app something, with their bodies.
    std::vector<std::string> Sent(const std::function<void()>& aAction, const std::vector<std::string>& aNames)
    {
        // The recorder lives only for this call, so notes sent before aAction are not in the
        // result.
        NotificationRecorder recorder(*_facade);
        aAction();
        std::vector<std::string> lines;
        for (const std::string& line : recorder.GetLines()) {
            for (const std::string& name : aNames) {
                // A line reads name|body. The bar is part of the match, so a note whose name
                // merely begins with a watched name is left out.
                if (line.rfind(name + "|", 0) == 0) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    // Row name and whether its show button is there, in list order.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        const OneModelViewBehavior* view = picker->GetPicker();
        // Without an open picker the list is null and the loop does not run, which gives an empty
        // result.
        const Engine::GameObject* list = view ? view->container.Get() : nullptr;
        for (int i = 0; list && i < list->GetTransform()->GetChildCount(); ++i) {
            const Engine::GameObject* row = list->GetTransform()->GetChild(i)->GetGameObject();
            const Engine::Transform* show = row->GetTransform()->Find("showButton");
            // A row without the button and a row whose button is inactive read the same.
            rows.push_back(row->GetName() + (show && show->GetGameObject()->IsActiveSelf() ? " +" : ""));
        }
        return rows;
    }

    void Matched(Action aAction)
    {
        // The action travels as a 32-bit integer, hence the cast from the enum.
        _facade->SendNotification(BikeloftNotes::DEALER_CREDENTIALS_MATCHED, static_cast<std::int32_t>(aAction));
        StepFrames(2);
    }

    // Sent drops notes that are not named here, so a further note must be added before a test can
    // see it. Results keep the order of sending, not the order of this list.
    const std::vector<std::string> watched = {
        "ViewNotes.ShowCredentialsPopup", "Bikeloft.RequestChangeSegment",          "ModelNotes.RequestLoadModel",
        "Bikeloft.BikeFilterSelect",      "Bikeloft.RequestApplicationStateChange", "Bikeloft.SetOneModelMode",
        "Bikeloft.ReqMenuStateChange"};
    std::shared_ptr<Bikeloft::ApplicationStateProxy> states;
    std::shared_ptr<Bikeloft::OneModelViewMediator> picker;
};

TEST_F(OneUnitTest, ThePickerOpensOnlyOnTheDealersCredentials)
{
    EXPECT_THAT(
        Sent([&] { _facade->SendNotification(Bikeloft::ViewNotes::CUSTOM_BUTTON, std::string("one_model_mode")); },
             watched),
        ElementsAre("ViewNotes.ShowCredentialsPopup|6"));
    EXPECT_FALSE(picker->IsActive) << "the button alone opens nothing";
    Matched(Action::OpenMenu);
    EXPECT_FALSE(picker->IsActive) << "credentials for another action";

    EXPECT_THAT(Sent([&] { Matched(Action::OpenOneUnitMode); }, watched), ElementsAre("Bikeloft.ReqMenuStateChange|7"));
    EXPECT_TRUE(picker->IsActive);
    // Each segment's header row comes before the rows of its models, which are named after their
    // codes.
    EXPECT_THAT(Rows(),
                ElementsAre("Segment_" + _segments->GetSingleSegmentStatus(Segments::CIRCUITA)->LongName, "Model_M1",
                            "Model_M2", "Segment_" + _segments->GetSingleSegmentStatus(Segments::LONGHAUL)->LongName,
                            "Model_L1"))
        << "out-of-stock models are not offered; nothing stored, no show button";
    EXPECT_TRUE(Sent([&] { Matched(Action::OpenOneUnitMode); }, watched).empty())
        << "showing the open picker sends nothing";

    // A download while it is open: the stored bike can be shown.
    Store({"bikes/alpha"});
    // Sent by name with no body, and the open picker has to bring its rows up to date from that
    // alone. Storing bikes/alpha gives both M1 and L1 their button although the shared bundles are
    // not stored; M2 still has none.
    _facade->SendNotification(ModelNotes::MODEL_ASSETS_UPDATED.GetName());
    EXPECT_THAT(Rows(), ElementsAre(testing::_, "Model_M1 +", "Model_M2", testing::_, "Model_L1 +"));

    EXPECT_THAT(
        Sent([&] { _facade->SendNotification(Bikeloft::ViewNotes::CUSTOM_BUTTON, std::string("close")); }, watched),
        ElementsAre("Bikeloft.ReqMenuStateChange|7"));
    EXPECT_FALSE(picker->IsActive);
    EXPECT_FALSE(states->GetOneModelMode()) << "closed before a pick: the mode stays off";
}

TEST_F(OneUnitTest, APickEntersTheModeAtTheNextAssetResultAndCredentialsLeaveIt)
{
    Store({"circuita/scene", "circuita/assets", "bikes/beta"});
    Matched(Action::OpenOneUnitMode);
    ASSERT_TRUE(picker->GetPicker());
    // A result answered within the pick's own sends (a cached segment) does not count.
    _facade->RegisterMediator(std::make_shared<QuickAnswer>());
    picker->OnModelSelected(Segments::CIRCUITA, "M2");
    // Removed before the second pick, which must stay unanswered until the test sends a result
    // itself.
    _facade->RemoveMediator(QuickAnswer::NAME);
    EXPECT_FALSE(states->GetOneModelMode());
    EXPECT_TRUE(picker->IsModelSelected());

    // The order counts: the segment change is asked for first and the application state last. The
    // last line is matched by its beginning only, as its body is an object.
    EXPECT_THAT(Sent([&] { picker->OnModelSelected(Segments::CIRCUITA, "M2"); }, watched),
                ElementsAre("Bikeloft.RequestChangeSegment|2", "ModelNotes.RequestLoadModel|M2",
                            "Bikeloft.BikeFilterSelect|M2",
                            testing::StartsWith("Bikeloft.RequestApplicationStateChange|")));
    EXPECT_FALSE(states->GetOneModelMode()) << "not before an asset result";

    // The first result of any request, even one without body, enters the mode once.
    auto enter = [&] { _facade->SendNotification(AssetManagerNotes::ASSET_REQUESTS_COMPLETE.GetName()); };
    EXPECT_THAT(Sent(enter, watched), ElementsAre("Bikeloft.ReqMenuStateChange|7", "Bikeloft.SetOneModelMode|true"));
    EXPECT_TRUE(states->GetOneModelMode());
    EXPECT_FALSE(picker->IsActive);
    // The first result uses up the waiting pick, so the same note sent again finds nothing to
    // enter.
    EXPECT_TRUE(Sent(enter, watched).empty()) << "later results change nothing";

    // Created only now, so that the counts below cover leaving the mode. The menu request sent on
    // entering would otherwise be counted too.
    NotificationRecorder recorder(*_facade);
    Matched(Action::CloseOneUnitMode);
    EXPECT_FALSE(states->GetOneModelMode());
    EXPECT_EQ(recorder.GetLines("Bikeloft.SetOneModelMode"),
              std::vector<std::string>{"Bikeloft.SetOneModelMode|false"});
    // Checked before the loop, which would pass without a single check if the note had not been
    // sent.
    ASSERT_EQ(recorder.Count("Bikeloft.RequestApplicationStateChange"), 1);
    for (const Mvc::Notification& note : recorder.GetNotifications()) {
        if (note.GetName() == BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE) {
            const auto& state = *note.GetBody().As<std::shared_ptr<Bikeloft::AppStateVO>>();
            EXPECT_EQ(state->State, "Home");
            EXPECT_EQ(state->SubState, "CityReturnFromMenu");
        }
    }
    EXPECT_EQ(recorder.Count("Bikeloft.ReqMenuStateChange"), 1);
}

} // namespace
