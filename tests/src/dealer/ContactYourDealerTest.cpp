/*
 * Checks that the contact form shows a dealer with its labels, and that a requested test ride
 * reaches the form's data and the text to be sent. The fixture instantiates the form's prefab
 * under a UI root for each test, and Fill hands it the address and label texts. The message cases
 * need no form on a canvas, because they call MessageFor on plain form data.
 */
#include "src/dealer/ContactYourDealerMediator.h"
#include "src/dealer/components/ContactYourDealerBehavior.h"
#include "src/dealer/components/DateInput.h"
#include "tests/src/shared/SharedFixture.h"

#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace {

using Bikeloft::ContactYourDealerMediator;

// The template's form on a canvas, filled as its mediator fills it.
class ContactYourDealerTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Views/ContactYourDealerView");
        // A fatal failure in SetUp keeps the test body from running, so the tests use form without
        // checking it again.
        ASSERT_NE(original, nullptr);
        form = Engine::Instantiate(original, ui->GetTransform())->GetComponent<ContactYourDealerBehavior>();
        ASSERT_NE(form, nullptr);
        Step();
    }

    void Fill(const std::string& aEmail)
    {
        // The address goes in first, so the form already has it when the dateLabel text with its
        // {0} arrives.
        form->SetUserEMailAddress(aEmail);
        form->SetUIData({{"dateLabel", {{"label", "We confirm at {0}"}}},
                         {"testRideMsg", {{"label", "Test ride on {0}"}}},
                         {"title", {{"label", "Contact your dealer"}}}});
    }

    ContactYourDealerBehavior* form = nullptr;
};

TEST_F(ContactYourDealerTest, TheDealerShownAndTheTestRideTextWithTheTypedDate)
{
    ContactADealerData dealer(-1, "AB-5071", "Motorrad Isartor", "Street 9\n80331 Munich", "", 0.0f);
    dealer.PhoneNumber = "+49 89 555 0201";
    form->SetDealerData(&dealer);
    Fill("rider@bikeloft.test");
    EXPECT_EQ(form->DealerName->GetText(), "Motorrad Isartor");
    EXPECT_EQ(form->DealerAddress->GetText(), "Street 9\n80331 Munich");
    EXPECT_EQ(form->DealerPhoneNumber->GetText(), "+49 89 555 0201");
    EXPECT_EQ(form->DateLabel->GetText(), "We confirm at rider@bikeloft.test");
    // Hidden until the test ride is asked for.
    EXPECT_FALSE(form->DateLabel->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(form->DateInput->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(form->GetData().RequestTestRide);

    form->Message->SetText("Hello");
    form->RequestTestDriveCheckbox->SetIsOn(true);
    EXPECT_TRUE(form->DateInput->GetGameObject()->IsActiveSelf());
    // The year is left empty, so the date keeps its last slash with nothing behind it: 5 and 6
    // give "5/6/", which replaces {0} in the test ride text.
    form->DateInput->DayValue->SetText("5");
    form->DateInput->MonthValue->SetText("6");
    const auto data = form->GetData();
    EXPECT_EQ(data.Message, "Hello");
    EXPECT_TRUE(data.RequestTestRide);
    EXPECT_EQ(data.TestRideMessage, "Test ride on 5/6/");
}

TEST_F(ContactYourDealerTest, WithoutAnAddressTheDateLabelKeepsItsText)
{
    const std::string before = form->DateLabel->GetText();
    // An empty address must not produce "We confirm at " with a gap; the label stays at the text
    // it had before the call.
    Fill("");
    EXPECT_EQ(form->DateLabel->GetText(), before);
}

TEST(ContactYourDealerMessageTest, ATestRideFollowsTheMessageOnALineOfItsOwn)
{
    using Form = ContactYourDealerBehavior::FormData;
    // The request flag alone decides about the second line: an empty message still gets the line
    // break, and an unfilled date goes through as "//".
    const std::vector<std::pair<Form, std::string>> cases = {
        {{"Hello", true, "Test ride on 5/6/2026"}, "Hello\nTest ride on 5/6/2026"},
        {{"", true, "Test ride on 5/6/2026"}, "\nTest ride on 5/6/2026"},
        {{"", true, "Test ride on //"}, "\nTest ride on //"},
        {{"Hello", false, ""}, "Hello"},
        {{"", false, ""}, ""},
    };
    for (const auto& [form, sent] : cases) {
        EXPECT_EQ(ContactYourDealerMediator::MessageFor(form), sent) << form.Message << "|" << form.TestRideMessage;
    }
}

} // namespace
