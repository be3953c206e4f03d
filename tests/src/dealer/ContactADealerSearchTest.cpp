/*
 * Runs the dealer search from a location notification to the published result, against a local
 * service stub. A notification starts the search, a download thread fetches the reply, and
 * stepping the runtime hands it to the mediator on the main thread. Tests therefore wait for the
 * downloads first and step afterwards; the state between the two can be checked on its own.
 */
#include "src/shell/model/BikeloftNotes.h"
#include "src/dealer/ContactADealerMediator.h"
#include "src/services/APIService.h"
#include "src/services/web/WebAppRecords.h"
#include "tests/src/shared/SharedFixture.h"
#include "tools/servicestub/ServiceStub.h"

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;
using Bikeloft::ContactADealerMediator;
using Result = ContactADealerBehavior::DEALER_RESULT;

// The mediator's dealer search against the dealer locator of the service
// stand-in; replies reach the mediator through the application's routines.
class ContactADealerSearchTest : public SharedTest::SharedFixture {
protected:
    // The stub must be started before its locator URL is read, and the URL must be set before a
    // search can start. The mediator is registered last, once proxy and localization are in place.
    void SetUp() override
    {
        SharedFixture::SetUp();
        ASSERT_TRUE(_stub.Start(0, {}));
        APIService::SetApiUrl(_stub.DealerLocatorUrl());
        AddApplicationProxy();
        AddLocalization({});
        _mediator = std::make_shared<ContactADealerMediator>();
        facade->RegisterMediator(_mediator);
    }

    // Downloads are awaited and their replies stepped through while the mediator is still
    // registered and the stub still runs. Stopping the stub earlier could cut off a request in
    // flight.
    void TearDown() override
    {
        EXPECT_TRUE(APIService::DownloadThread::WaitForAll(20s));
        Step(2);
        facade->RemoveMediator(ContactADealerMediator::NAME);
        _mediator.reset();
        APIService::Reset();
        _stub.Stop();
        SharedFixture::TearDown();
    }

    // The logging test searches the log for these same coordinates, so both places must change
    // together.
    void Located()
    {
        facade->SendNotification(BikeloftNotes::LOCATION_UPDATED, std::make_shared<LocationVO>(48.14, 11.58, true));
    }

    // Steps until the replies are in and handed over.
    void Settle()
    {
        // A fatal assertion in a helper leaves the helper, not the calling test, which goes on to
        // its own checks.
        ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
        Step(3);
    }

    // Gives an empty vector both for no list and for an empty list; a test that must tell them
    // apart checks GetDealers itself.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        if (_mediator->GetDealers())
            for (const auto& dealer : *_mediator->GetDealers())
                ids.push_back(dealer.VicinityId);
        return ids;
    }

    ServiceStub _stub;
    std::shared_ptr<ContactADealerMediator> _mediator;
};

TEST_F(ContactADealerSearchTest, APositionSearchesOnceAndTheMainThreadPublishesTheNearestFirst)
{
    Located();
    EXPECT_EQ(_mediator->GetCurrentDealerResult(), ContactADealerBehavior::RESULT_PENDING);
    EXPECT_FALSE(_mediator->GetDealers());
    ASSERT_TRUE(APIService::DownloadThread::WaitForAll(20s));
    // In, but not yet handed over: nothing is published off the main thread.
    EXPECT_EQ(_mediator->GetCurrentDealerResult(), ContactADealerBehavior::RESULT_PENDING);
    Step(3);
    EXPECT_EQ(_mediator->GetCurrentDealerResult(), ContactADealerBehavior::RESULT_OK);
    const auto ids = Ids();
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids.front(), "AB-5071");
    // A second position does not search again.
    Located();
    Settle();
    // Counted after the second position has settled, so a late second request would show up here.
    EXPECT_EQ(_stub.GetRequestCount("POST", "/locator/114/dealers"), 1);
}

// The failure is sent while the search is pending and sets RESULT_NO_GPS at once. The same check
// after Settle shows that the late reply neither changes that result nor brings in dealers.
TEST_F(ContactADealerSearchTest, AReplyToASupersededSearchIsDropped)
{
    Located();
    // The location fails before the reply: the failure's outcome stands.
    facade->SendNotification(BikeloftNotes::LOCATION_NOT_ENABLED);
    EXPECT_EQ(_mediator->GetCurrentDealerResult(), ContactADealerBehavior::RESULT_NO_GPS);
    Settle();
    EXPECT_EQ(_mediator->GetCurrentDealerResult(), ContactADealerBehavior::RESULT_NO_GPS);
    EXPECT_EQ(Ids(), std::vector<std::string>{});
}

TEST_F(ContactADealerSearchTest, AFailedSearchEndsWithoutDealersAndNoCoordinatesAreLogged)
{
    std::vector<std::string> lines;
    AppLogger::SetLogCallback([&lines](const std::string& aText) { lines.push_back(aText); });
    // Set before the position is sent, so the first request already meets the server error.
    _stub.FailPath("/locator/", ServiceStub::FailMode::ServerError);
    Located();
    Settle();
    EXPECT_EQ(_mediator->GetCurrentDealerResult(), ContactADealerBehavior::RESULT_ERROR);
    EXPECT_EQ(Ids(), std::vector<std::string>{});
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("48.14"), std::string::npos) << line;
        EXPECT_EQ(line.find("11.58"), std::string::npos) << line;
    }
    // The earlier callback holds a reference to the local vector, so it is replaced before that
    // vector goes out of scope.
    AppLogger::SetLogCallback([](const std::string&) {});
}

} // namespace
