/*
 * Opens the two download popups through notifications and checks what their widgets show and which
 * notes their buttons send. SetUp registers both mediators with the fixture's facade and then
 * starts the recorder, so counts begin after registration. OpenDelete and OpenBikes fill a params
 * object, send the matching show note, let half a second pass and return the view held by the
 * mediator. The tests then press buttons on that view by string id and compare colours, active
 * flags, texts and recorded notes.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/BikeAssetsStatusVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/menu/components/DownloadBikesViewBehavior.h"
#include "src/menu/components/DownloadDeleteModelsBehavior.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/views/DownloadBikesViewMediator.h"
#include "src/menu/views/DownloadDeleteModelsMediator.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "tests/src/shared/SharedFixture.h"
#include "tests/support/NotificationRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// The LL suffix and the 64-bit type keep the products out of int: 3 * GiB is 3221225472, which a
// 32-bit signed value cannot hold.
constexpr std::int64_t GiB = 1024LL * 1024 * 1024;
// Sent as the segment colour, and expected back as the tint of an action button that can be
// pressed.
const Render::Color ORANGE{0.9f, 0.5f, 0.1f, 1.0f};
const Render::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The two download popups over their built-in templates, with texts that
// show their placeholders.
class DownloadPopupsViewTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        // The wordings differ so that an expectation also tells which key was picked. The caption
        // takes the bike name at {0} and the segment name at {1}, giving "SX 390 of SX Street".
        AddLocalization({{"APP_DOWNLOAD_DELETE_DOWNLOAD_HEADER", "Pick bikes"},
                         {"APP_DOWNLOAD_DELETE_DOWNLOAD_EXTRA_HEADER", "Pick bikes, showroom {0}"},
                         {"APP_DOWNLOAD_DELETE_DELETE_HEADER", "Frees showroom {0}"},
                         {"APP_DOWNLOAD_DELETE_DOWNLOAD", "Download"},
                         {"APP_DOWNLOAD_BIKES_CAPTION", "{0} of {1}"},
                         {"APP_DOWNLOAD_BIKES_DOWNLOAD_SIZE", "Size {0}"}});
        deletePopup = std::make_shared<Bikeloft::DownloadDeleteModelsMediator>();
        facade->RegisterMediator(deletePopup);
        bikesPopup = std::make_shared<Bikeloft::DownloadBikesViewMediator>();
        facade->RegisterMediator(bikesPopup);
        // Built last because it needs the facade, and so that notes sent while the mediators
        // register stay out of the counts.
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it is released before the shared fixture is
        // torn down.
        recorder.reset();
        SharedFixture::TearDown();
    }

    // One row's worth of assets: a single bundle named after the bike, the same name for display,
    // a size in bytes and the stored flag. Group("VN700", 200000, false) carries the bundle
    // "b/VN700".
    static std::shared_ptr<BikeAssetsStatusVO> Group(const char* aName, std::int64_t aSize, bool aStored)
    {
        return std::make_shared<BikeAssetsStatusVO>(std::vector<std::string>{std::string("b/") + aName},
                                                    std::vector<std::string>{}, aName, aSize, aStored, false);
    }

    // Returns the mediator's own view, which the tests check for null before use. Both additional
    // sizes default to 0, so a test that does not pass them gets a header without a showroom size.
    DownloadDeleteModelsBehavior* OpenDelete(DownloadDeleteModelsMode aMode,
                                             std::vector<std::shared_ptr<BikeAssetsStatusVO>> aGroups,
                                             std::int64_t aAdditional = 0, std::int64_t aTotal = 0)
    {
        auto params = std::make_shared<DownloadDeleteModelsParams>();
        params->Segment = Segments::VINTARO;
        params->Mode = aMode;
        params->SegmentName = "Vintaro classics";
        params->SegmentColor = ORANGE;
        params->BikeAssetsStatus = std::move(aGroups);
        params->AdditionalDownloadSize = aAdditional;
        params->TotalAdditionalDownloadSize = aTotal;
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_DOWNLOAD_DELETE_MODELS_POPUP, params);
        // Frames have to run between the show note and the first look at the view, so that tests
        // read it after its opening work.
        StepSeconds(0.5);
        return deletePopup->GetPopup();
    }

    // Without aWithModel the params keep whatever ModelData their constructor left. With it, the
    // model's code equals BikeCode.
    DownloadBikesViewBehavior* OpenBikes(bool aRemainingEnabled, bool aWithModel)
    {
        auto params = std::make_shared<DownloadBikesParams>();
        params->Segment = Segments::STREETAX;
        params->SegmentName = "SX Street";
        params->SegmentColor = ORANGE;
        params->BikeCode = "SX390";
        params->BikeName = "SX 390";
        params->BikeAssetBundles = {"sx/scene", "sx/sx390"};
        // Holds the bike's own two bundles plus a third, so a request for exactly two names proves
        // that BikeAssetBundles was used and not this list.
        params->RemainingAssetBundles = {"sx/scene", "sx/sx390", "sx/sx125"};
        params->BikeSize = "254 KB";
        params->RemainingBikesSize = "651 KB";
        params->RemainingEnabled = aRemainingEnabled;
        if (aWithModel) {
            params->ModelData = std::make_shared<ModelVO>();
            params->ModelData->Code = "SX390";
        }
        facade->SendNotification(Bikeloft::ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP, params);
        StepSeconds(0.5);
        return bikesPopup->GetPopup();
    }

    // Reads the enabled flag of the UI::Button on the widget's own object. That component must
    // exist, as the pointer is used unchecked.
    static bool ButtonLive(const SmallIconButtonBehavior* aButton)
    {
        return aButton->GetComponent<UI::Button>()->IsEnabled();
    }

    std::shared_ptr<Bikeloft::DownloadDeleteModelsMediator> deletePopup;
    std::shared_ptr<Bikeloft::DownloadBikesViewMediator> bikesPopup;
    std::optional<NotificationRecorder> recorder;
};

// Follows the link from row selection to the action button: no ticked row means grey and disabled,
// one ticked row means the segment's colour and enabled.
TEST_F(DownloadPopupsViewTest, ActionButtonIsGreyAndInertUntilARowIsTicked)
{
    DownloadDeleteModelsBehavior* view = OpenDelete(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS,
                                                    {Group("VN700", 200000, false), Group("VN900", 210000, false)});
    ASSERT_TRUE(view);
    SmallIconButtonBehavior* download = view->DownloadButton.Get();
    EXPECT_TRUE(download->GetGameObject()->IsActiveSelf());
    // Both buttons exist in the view; the mode decides which of them is active.
    EXPECT_FALSE(view->DeleteButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(ButtonLive(download));
    EXPECT_EQ(download->GetComponent<UI::Image>()->GetColor(), DownloadDeleteModelsBehavior::DISABLED_COLOR);

    // Row ids are indexes written as text, so "1" is the second group, VN900, read back as
    // GetItems()[1].
    view->OnItemButtonClicked("1");
    EXPECT_TRUE(ButtonLive(download));
    EXPECT_EQ(download->GetComponent<UI::Image>()->GetColor(), ORANGE);
    EXPECT_EQ(view->GetItems()[1].BikeName->GetColor(), WHITE) << "a ticked name is white";
    EXPECT_TRUE(view->GetItems()[1].Background->GetGameObject()->IsActiveSelf());
    // The recorder has run since SetUp, so a total of one also shows that opening the popup played
    // no sound.
    EXPECT_EQ(recorder->Count("CoreNotes.PlaySound"), 1) << "the tick reports itself";

    view->OnItemButtonClicked("1");
    EXPECT_FALSE(ButtonLive(download)) << "unticked again";
    // With two rows "7" is past the end and "x" is not a number. Both must be ignored without an
    // exception and without ticking a row.
    view->OnItemButtonClicked("7");
    view->OnItemButtonClicked("x");
    EXPECT_FALSE(ButtonLive(download)) << "ids outside the list change nothing";
}

// Checks the header wording by mode and shared size first, then the row states in download mode,
// then an empty delete list.
TEST_F(DownloadPopupsViewTest, HeadersAndRowsByMode)
{
    struct Case {
        const char* Name;
        DownloadDeleteModelsMode Mode;
        std::int64_t Additional;
        std::int64_t Total;
        const char* Title;
        const char* Header;
    };
    // The first two cases differ only in Additional: 0 gives the plain header although Total is 3
    // GiB, and 3 GiB adds the showroom size. So download mode goes by Additional. The delete case
    // has Additional 0 and still names 3 GB, so that mode goes by Total.
    const std::vector<Case> cases = {
        {"download, shared content stored", DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS, 0, 3 * GiB, "NA",
         "Pick bikes"},
        {"download past 2 GiB of shared content", DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS, 3 * GiB, 3 * GiB,
         "NA", "Pick bikes, showroom 3 GB"},
        {"delete past 2 GiB", DownloadDeleteModelsMode::MODE_DELETE_MODELS, 0, 3 * GiB, "NA", "Frees showroom 3 GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DownloadDeleteModelsBehavior* view =
            OpenDelete(c.Mode, {Group("VN700", 3 * GiB, true), Group("VN900", 0, false)}, c.Additional, c.Total);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Header->GetText(), c.Header);
        // The params hold "Vintaro classics"; the capitals are made on the way to the label.
        EXPECT_EQ(view->SegmentName->GetText(), "VINTARO CLASSICS");
        // Sizes are divided by 1024-based units: 3221225472 bytes read as "3 GB".
        EXPECT_EQ(view->GetItems()[0].SizeLabel->GetText(), "3 GB");
        // The popup is closed and given time to finish, so that the next case starts from a fresh
        // opening.
        view->OnButtonClick("back");
        StepSeconds(0.5);
    }

    // Download mode: the stored bike ticked, locked, marked available and greyed.
    DownloadDeleteModelsBehavior* view =
        OpenDelete(DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS, {Group("VN700", 0, true), Group("VN900", 0, false)});
    ASSERT_TRUE(view);
    // Refers to a row of the current opening, so it is read only before the popup is opened again
    // below.
    const auto& stored = view->GetItems()[0];
    EXPECT_TRUE(stored.Checkbox->IsOn());
    EXPECT_FALSE(stored.Checkbox->IsInteractable());
    EXPECT_TRUE(stored.AvailableLabel->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(stored.BikeName->GetColor(), DownloadDeleteModelsBehavior::DISABLED_COLOR);
    // A size of 0 is shown as unknown, not as zero bytes.
    EXPECT_EQ(view->GetItems()[1].SizeLabel->GetText(), "N/A");
    EXPECT_FALSE(view->NoBikesAvailableLabel->GetGameObject()->IsActiveSelf());
    view->AllCheckbox->SetIsOn(true);
    // Two rows look ticked by now, but the stored one is locked and is not counted, which leaves
    // 1.
    EXPECT_EQ(view->CountSelected(), 1) << "the all-box ticks the selectable rows";
    view->OnButtonClick("back");
    StepSeconds(0.5);

    // Delete mode lists stored groups, and the one group given here is not stored. The all-box was
    // switched on in the opening before, so finding it off shows that this state is not carried
    // over.
    view = OpenDelete(DownloadDeleteModelsMode::MODE_DELETE_MODELS, {Group("VN900", 0, false)});
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetItems().empty()) << "nothing stored to delete";
    EXPECT_TRUE(view->NoBikesAvailableLabel->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->AllCheckbox->IsOn());
}

// Takes the bikes popup through three openings: a download of the bike, a close note from outside
// and the close button.
TEST_F(DownloadPopupsViewTest, BikesPopupOffersAndRequests)
{
    DownloadBikesViewBehavior* view = OpenBikes(false, false);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption->GetText(), "SX 390 of SX Street");
    EXPECT_EQ(view->LeftDownloadSizeLabel->GetText(), "Size 254 KB");
    // With the remaining bikes disabled their size label disappears, while their button stays in
    // place, faded to a quarter of its opacity and not interactable.
    EXPECT_FALSE(view->RightDownloadSizeLabel->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->DownloadRemainingBikesButton->GetButton()->IsInteractable());
    EXPECT_FLOAT_EQ(view->DownloadRemainingBikesButton->GetButtonSprite()->GetColor().a, 0.25f);
    EXPECT_EQ(view->DownloadBikeButton->GetButtonText()->GetText(), "DOWNLOAD SX 390");
    EXPECT_TRUE(view->DownloadBikeButton->GetButton()->IsInteractable());

    // The bike's own offer.
    view->OnButtonClick("download_bike");
    ASSERT_EQ(recorder->Count(AssetManagerNotes::ADD_REQUEST), 1);
    std::shared_ptr<AssetManagerRequest> request;
    // Keeps the last match, which is the only one because the count was asserted to be 1. The body
    // is read as a shared pointer to the request.
    for (const Mvc::Notification& note : recorder->GetNotifications()) {
        if (note.GetName() == AssetManagerNotes::ADD_REQUEST) {
            request = *note.GetBody().As<std::shared_ptr<AssetManagerRequest>>();
        }
    }
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Type, AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD);
    EXPECT_THAT(request->AssetBundleNames, ElementsAre("sx/scene", "sx/sx390"));
    // The request carries the note to send on completion: the popup's own close note, with the
    // bike code as a std::string body.
    ASSERT_TRUE(request->CompleteNotification);
    EXPECT_EQ(request->CompleteNotification->GetName(), "ViewNotes.CloseDownloadBikesPopup");
    EXPECT_EQ(*request->CompleteNotification->GetBody().As<std::string>(), "SX390");
    // The popup hides on the click itself and does not wait for the download.
    EXPECT_FALSE(bikesPopup->IsActive);
    StepSeconds(0.5);

    // The completion hides a popup shown again.
    view = OpenBikes(true, true);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->RightDownloadSizeLabel->GetGameObject()->IsActiveSelf());
    // Sent by hand in place of a finished download, with the same name and body as the completion
    // note checked above.
    facade->SendNotification(Bikeloft::ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP, std::string("SX390"));
    EXPECT_FALSE(bikesPopup->IsActive) << "any close notice hides it";
    StepSeconds(0.5);

    // Closing says so without a code.
    view = OpenBikes(true, true);
    ASSERT_TRUE(view);
    // The recorder already holds the close note sent by hand, so the button's note is measured as
    // a difference.
    const int before = recorder->Count("ViewNotes.CloseDownloadBikesPopup");
    view->OnButtonClick("close");
    EXPECT_EQ(recorder->Count("ViewNotes.CloseDownloadBikesPopup"), before + 1);
    // The empty body tells a close by the user from a completion, which names its bike. The close
    // note must also be the last one recorded.
    EXPECT_TRUE(recorder->GetNotifications().back().GetBody().IsNone());
    EXPECT_FALSE(bikesPopup->IsActive);
}

} // namespace
