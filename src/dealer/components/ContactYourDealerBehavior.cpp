/*
 * Turns clicks into the callback words "close" and "submit", fills the form from a JSON table and
 * a dealer record, and reads the user's entries back as a FormData. The test ride checkbox links
 * the parts: it shows or hides the date label and date input, and GetData checks it again before
 * building a test ride message. SetUIData stores the message template that GetData fills later.
 * The user's address has to be set before SetUIData runs, because only there is it put into the
 * date label.
 */
#include "src/dealer/components/ContactYourDealerBehavior.h"

#include "src/dealer/components/DateInput.h"
#include "src/dealer/components/DealerFormTable.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/text/Replace.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using Table = DealerFormTable;

} // namespace

// The class deletes its copy constructor and is copied through this table, so a new reference
// member needs an entry here as well as its declaration.
void ContactYourDealerBehavior::DescribeProperties(Engine::PropertyTable<ContactYourDealerBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &ContactYourDealerBehavior::Title)
        .Reference("DealerLabel", &ContactYourDealerBehavior::DealerLabel)
        .Reference("AddressLabel", &ContactYourDealerBehavior::AddressLabel)
        .Reference("PhoneLabel", &ContactYourDealerBehavior::PhoneLabel)
        .Reference("MessageLabel", &ContactYourDealerBehavior::MessageLabel)
        .Reference("RequestTestDriveLabel", &ContactYourDealerBehavior::RequestTestDriveLabel)
        .Reference("DealerName", &ContactYourDealerBehavior::DealerName)
        .Reference("DealerAddress", &ContactYourDealerBehavior::DealerAddress)
        .Reference("DealerPhoneNumber", &ContactYourDealerBehavior::DealerPhoneNumber)
        .Reference("Message", &ContactYourDealerBehavior::Message)
        .Reference("RequestTestDriveCheckbox", &ContactYourDealerBehavior::RequestTestDriveCheckbox)
        .Reference("DateLabel", &ContactYourDealerBehavior::DateLabel)
        .Reference("DateInput", &ContactYourDealerBehavior::DateInput)
        .Reference("CloseButton", &ContactYourDealerBehavior::CloseButton)
        .Reference("SubmitButton", &ContactYourDealerBehavior::SubmitButton);
}

void ContactYourDealerBehavior::OnStart()
{
    // OnClick is tested when the click arrives, not here, so the receiver may be assigned after
    // OnStart. With none assigned the click does nothing.
    if (SmallIconButtonBehavior* close = CloseButton.Get())
        close->OnClick.AddListener([this](const std::string&) {
            if (OnClick)
                OnClick("close");
        });
    if (BigIconButtonBehavior* submit = SubmitButton.Get())
        submit->OnClick.AddListener([this](const std::string&) {
            if (OnClick)
                OnClick("submit");
        });
    if (UI::Toggle* toggle = RequestTestDriveCheckbox.Get())
        toggle->GetOnValueChanged().AddListener([this](bool aOn) { OnRequestTestDriveToggled(aOn); });
}

// Anything but a JSON object is ignored and leaves the form as it was. With an object, the call
// also hides the date label and date input, whatever the checkbox shows.
void ContactYourDealerBehavior::SetUIData(const nlohmann::json& aTable)
{
    if (!aTable.is_object())
        return;
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->SetData(Table::Widget(aTable, "closeButton"));
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* submit = SubmitButton.Get()) {
        submit->SetData(Table::Widget(aTable, "submitButton"));
        submit->ApplyTheme();
    }
    const std::pair<const char*, UI::Text*> labels[] = {
        {"title", Title.Get()},
        {"dealerLabel", DealerLabel.Get()},
        {"addressLabel", AddressLabel.Get()},
        {"phoneLabel", PhoneLabel.Get()},
        {"messageLabel", MessageLabel.Get()},
        {"requestTestDriveLabel", RequestTestDriveLabel.Get()},
    };
    // A key without an entry, or a label without a reference, is skipped, so the text already on
    // that label stays.
    for (const auto& [key, text] : labels) {
        if (const auto label = Table::Entry(aTable, key); label && text)
            text->SetText(*label);
    }
    if (UI::InputField* message = Message.Get()) {
        // The three frame parts are looked up under the input's parent, not under the input
        // itself. Without a parent, Theme is handed null for each part.
        Engine::Transform* frame = message->GetTransform()->GetParent();
        for (const char* part : {"Top", "Middle", "Bottom"})
            Table::Theme(frame ? WidgetUtility::FindChild(frame->GetGameObject(), part) : nullptr);
    }
    if (UI::Toggle* toggle = RequestTestDriveCheckbox.Get())
        Table::Theme(WidgetUtility::FindChild(toggle->GetGameObject(), "Background"));
    // Both templates are kept in members and overwritten only when the table has the key, so a
    // later table without it keeps the earlier text.
    if (const auto value = Table::Entry(aTable, "dateLabel"))
        _dateLabelValue = *value;
    if (const auto value = Table::Entry(aTable, "testRideMsg"))
        _testRideMsg = *value;
    // The label is written only when template and address are both known. With "Reply to {0}" and
    // the address still empty, the label keeps its old text, and setting the address later does
    // not write it.
    if (!_dateLabelValue.empty() && !_userEMailAddress.empty() && DateLabel)
        DateLabel->SetText(Text::ReplaceAll(_dateLabelValue, "{0}", _userEMailAddress));
    if (DateLabel)
        DateLabel->GetGameObject()->SetActive(false);
    // The leading :: is needed because the member DateInput hides the class of the same name
    // inside this class.
    if (::DateInput* date = DateInput.Get()) {
        for (const char* part : {"Day", "Month", "Year"})
            Table::Theme(WidgetUtility::FindChild(date->GetGameObject(), part));
        // Unlike the labels, a missing placeholder entry becomes an empty string, which replaces
        // the text shown before.
        date->SetPlaceholders(Table::Entry(aTable, "datePlaceholders", "day").value_or(""),
                              Table::Entry(aTable, "datePlaceholders", "month").value_or(""),
                              Table::Entry(aTable, "datePlaceholders", "year").value_or(""));
        date->GetGameObject()->SetActive(false);
    }
}

// Null leaves the previous dealer's texts in place; it does not clear them.
void ContactYourDealerBehavior::SetDealerData(const ContactADealerData* aDealer)
{
    if (!aDealer)
        return;
    if (DealerName)
        DealerName->SetText(aDealer->Name);
    if (DealerAddress)
        DealerAddress->SetText(aDealer->Address);
    if (DealerPhoneNumber)
        DealerPhoneNumber->SetText(aDealer->PhoneNumber);
}

// Runs on each change of the checkbox. Switching on empties the date fields, so a date typed
// before switching off does not come back. Switching off only hides them, and GetData then leaves
// the date out because it checks the checkbox.
void ContactYourDealerBehavior::OnRequestTestDriveToggled(bool aOn)
{
    if (DateLabel)
        DateLabel->GetGameObject()->SetActive(aOn);
    if (::DateInput* date = DateInput.Get()) {
        date->GetGameObject()->SetActive(aOn);
        if (aOn)
            date->Reset();
    }
}

ContactYourDealerBehavior::FormData ContactYourDealerBehavior::GetData() const
{
    FormData data;
    data.Message = Message ? Message->GetText() : std::string();
    data.RequestTestRide = RequestTestDriveCheckbox && RequestTestDriveCheckbox->IsOn();
    // TestRideMessage stays empty unless the ride is requested, the date input exists and a
    // template was loaded. The date goes in as typed: "Ride on {0}" with 5, 6 and 2031 gives "Ride
    // on 5/6/2031".
    if (data.RequestTestRide && DateInput && !_testRideMsg.empty())
        data.TestRideMessage = Text::ReplaceAll(_testRideMsg, "{0}", DateInput->GetDisplayedDate());
    return data;
}
