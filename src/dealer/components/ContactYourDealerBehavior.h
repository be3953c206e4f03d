#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shell/model/ContactADealerData.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

class BigIconButtonBehavior;
class DateInput;
class SmallIconButtonBehavior;

namespace UI {
class InputField;
class Text;
class Toggle;
} // namespace UI

// The contact-your-dealer form: the dealer a configuration came from (name,
// address, phone), a free message and, when asked for, a test ride on a
// date. Its mediator fills it and sends what GetData returns.
class ContactYourDealerBehavior : public Engine::ComponentT<ContactYourDealerBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ContactYourDealerBehavior> aTable);

    std::function<void(const std::string&)> OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> DealerLabel;
    Engine::Ref<UI::Text> AddressLabel;
    Engine::Ref<UI::Text> PhoneLabel;
    Engine::Ref<UI::Text> MessageLabel;
    Engine::Ref<UI::Text> RequestTestDriveLabel;
    Engine::Ref<UI::Text> DealerName;
    Engine::Ref<UI::Text> DealerAddress;
    Engine::Ref<UI::Text> DealerPhoneNumber;
    Engine::Ref<UI::InputField> Message;
    Engine::Ref<UI::Toggle> RequestTestDriveCheckbox;
    Engine::Ref<UI::Text> DateLabel;
    Engine::Ref<::DateInput> DateInput;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> SubmitButton;

    ContactYourDealerBehavior() = default;
    // Copied by its property table (Instantiate).
    ContactYourDealerBehavior(const ContactYourDealerBehavior&) = delete;

    void SetUIData(const nlohmann::json& aTable);
    void SetDealerData(const ContactADealerData* aDealer);
    void SetUserEMailAddress(const std::string& aAddress) { _userEMailAddress = aAddress; }

    struct FormData {
        std::string Message;
        bool RequestTestRide = false;
        std::string TestRideMessage;
    };
    FormData GetData() const;

    void OnRequestTestDriveToggled(bool aOn);

protected:
    void OnStart() override;

private:
    std::string _dateLabelValue;
    std::string _testRideMsg;
    std::string _userEMailAddress;
};
