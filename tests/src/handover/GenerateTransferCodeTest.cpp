/*
 * Checks how the reply to a transfer code request becomes a code with a readable expiry, which
 * culture formats that expiry, and how the popup opens, switches and closes. The first two tests
 * call static functions of the mediator without a facade. The popup test sends a notification to
 * the registered mediator and reads the view it has built. Expiries are printed in local time, so
 * a test that compares one has to hold a BerlinTime while it reads the reply.
 */
#include "src/shell/model/ViewNotes.h"
#include "src/handover/GenerateTransferCodeMediator.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "tests/src/shared/SharedFixture.h"

#include "platform/ui/Text.h"

#include <cstdlib>
#include <ctime>

namespace {

using Bikeloft::GenerateTransferCodeMediator;

// Local time is Berlin's for these cases: one hour ahead of UTC in winter.
class BerlinTime {
public:
    BerlinTime()
    {
        // getenv returns a pointer into the environment, which the setenv below may invalidate, so
        // the value is copied into _previous first.
        const char* zone = std::getenv("TZ");
        _previous = zone ? zone : "";
        _had = zone != nullptr;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    ~BerlinTime()
    {
        // A TZ that was not set is removed again rather than set to empty text, and tzset makes
        // the C library take up the restored zone.
        if (_had) {
            ::setenv("TZ", _previous.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::string _previous;
    bool _had = false;
};

TEST(GenerateTransferCodeRepliesTest, TheCodeAndItsExpiryInLocalTimeOrNothing)
{
    BerlinTime berlin;
    const DateTimeFormatInfo& german = CultureInfo::GetCultureInfo("de-DE")->DateTimeFormat;
    std::string message;
    const auto code = GenerateTransferCodeMediator::ReadReply(
        R"({"data": {"transferCode": "K7QX2M", "expirationDate": "2027-01-31T00:00:00Z"}})", german, message);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Code, "K7QX2M");
    // Midnight UTC on 31 January is 01:00 in Berlin, so the hour shows that the zone was applied.
    EXPECT_EQ(code->Validity, "Sonntag, 31. Januar 2027 01:00:00");

    struct Case {
        const char* Reply;
        const char* Message;
    };
    for (const Case& c : {
             Case{R"({"message": "Configuration not found"})", "Configuration not found"},
             Case{"", ""},
             Case{"<html>500</html>", ""},
             Case{R"({"data": {"transferCode": "K7QX2M"}})", "the reply has no transfer code or no expiry"},
             Case{R"({"data": {"expirationDate": "2027-01-31T00:00:00Z"}})",
                  "the reply has no transfer code or no expiry"},
             Case{R"({"data": {"transferCode": "K7QX2M", "expirationDate": "next week"}})",
                  "unreadable expiry next week"},
         }) {
        // The same message string goes through all these calls, so a refusal has to write its own
        // text instead of leaving the last one.
        EXPECT_FALSE(GenerateTransferCodeMediator::ReadReply(c.Reply, german, message)) << c.Reply;
        EXPECT_EQ(message, c.Message) << c.Reply;
    }
}

// The expiry reads in the popup's language, not in the app's working culture.
TEST(GenerateTransferCodeRepliesTest, TheExpiryFollowsTheShownLanguage)
{
    struct Case {
        const char* Language;
        const char* CountryCulture;
        const char* Culture;
    };
    for (const Case& c : {
             // The country's culture is used when it fits the language, as nl with nl-BE; nl with
             // fr-BE falls back to nl-NL, and the unknown xx to en-US.
             Case{"de", "de-DE", "de-DE"},
             Case{"de", "de-AT", "de-DE"}, // a culture we do not format in
             Case{"nl", "nl-BE", "nl-BE"},
             Case{"nl", "fr-BE", "nl-NL"},
             Case{"fr", "fr-BE", "fr-BE"},
             Case{"fr-FR", "nl-BE", "fr-FR"},
             Case{"en", "de-DE", "en-US"},
             Case{"", "de-DE", "en-US"},
             Case{"xx", "", "en-US"},
         }) {
        EXPECT_EQ(GenerateTransferCodeMediator::ShownCulture(c.Language, c.CountryCulture).Name, c.Culture)
            << c.Language << " " << c.CountryCulture;
    }
    BerlinTime berlin;
    std::string message;
    // Joins both steps: the culture chosen for de formats 08:06:44 UTC as 09:06:44, with the day
    // written 5 and not 05.
    const auto code = GenerateTransferCodeMediator::ReadReply(
        R"({"data": {"transferCode": "K7QX2M", "expirationDate": "2027-01-05T08:06:44Z"}})",
        GenerateTransferCodeMediator::ShownCulture("de", "de-DE").DateTimeFormat, message);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Validity, "Dienstag, 5. Januar 2027 09:06:44");
}

class GenerateTransferCodePopupTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        AddLocalization({{"APP_IN_STORE_GENERATE_TRANSFER_CODE_VIEW_TITLE", "Transfer code"}});
        mediator = std::make_shared<GenerateTransferCodeMediator>();
        facade->RegisterMediator(mediator);
    }

    void TearDown() override
    {
        facade->RemoveMediator(GenerateTransferCodeMediator::NAME);
        mediator.reset();
        SharedFixture::TearDown();
    }

    std::shared_ptr<GenerateTransferCodeMediator> mediator;
};

TEST_F(GenerateTransferCodePopupTest, ItOpensWithTheGenerateButtonAndNoCodeAndCloses)
{
    facade->SendNotification(Bikeloft::ViewNotes::SHOW_GENERATE_TRANSFER_CODE_POPUP);
    Step(2);
    GenerateTransferCodeBehavior* view = mediator->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(mediator->IsActive);
    EXPECT_EQ(view->Title->GetText(), "Transfer code");
    EXPECT_TRUE(view->SubTitle->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(view->GenerateTransferCodeButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->TransferCodeLayer->IsActiveSelf());
    // The button and the code layer are alternatives: this one call shows the layer and hides the
    // button.
    view->SetShowCode(true);
    EXPECT_TRUE(view->TransferCodeLayer->IsActiveSelf());
    EXPECT_FALSE(view->GenerateTransferCodeButton->GetGameObject()->IsActiveSelf());

    mediator->OnClickHandler("close");
    // A second passes before the popup is expected to be inactive and its view gone.
    StepSeconds(1.0);
    EXPECT_FALSE(mediator->IsActive);
    EXPECT_EQ(mediator->GetView(), nullptr);
}

} // namespace
