#pragma once

#include <memory>
#include <string>

class MessageBoxParams;
class ModelConfigVO;
class ContactADealerData;

namespace Mvc {
class Facade;
}

namespace Bikeloft {

class AppStateVO;

// What a screen's dealer buttons do before a dealer form opens: the sign-in
// check with its box, the save that leads to the contact-a-dealer form and
// the dealer-info request that leads to the contact-your-dealer form.
class DealerContactActions {
public:
    static constexpr const char* DEALER_INFO_TAG = "GetDealerInfo";

    // The YES/NO box "CONTACT_DEALER_NOT_LOGGED_IN"; YES sends "Bikeloft.LoginStart".
    static std::shared_ptr<MessageBoxParams> NotLoggedInBox(Mvc::Facade& aFacade);
    // True when an account is signed in; else shows NotLoggedInBox.
    static bool RequireSignIn(Mvc::Facade& aFacade);

    // A screen's "find_dealer": signed in outside the international country,
    // the back state and the save of the current configuration whose
    // completion opens the form; else the international or sign-in box.
    static void FindDealer(Mvc::Facade& aFacade, const std::shared_ptr<AppStateVO>& aBackState);
    // A screen's "contact_your_dealer": signed in, the back state and the
    // dealer-info request for the current configuration's dealer, whose
    // answer opens the form; else the sign-in box.
    static void ContactYourDealer(Mvc::Facade& aFacade, const std::shared_ptr<AppStateVO>& aBackState);
};

} // namespace Bikeloft
