#pragma once

#include "platform/engine/Routine.h"

#include <memory>
#include <optional>
#include <string>

class ContactADealerData;
class EditWheelMediator;

// The main screen's dealer actions: "contact_dealer" (the save that opens the
// contact-a-dealer form, or the international or sign-in box) and
// "contact_your_dealer" (the dealer-info request for the configuration's
// dealer, whose answer opens the contact-your-dealer form). Owned by the main
// screen.
class EditWheelDealerContact {
public:
    // The loading indicator's tag while the dealer info is fetched.
    static constexpr const char* DEALER_INFO_TAG = "GetDealerInfo";

    explicit EditWheelDealerContact(EditWheelMediator& aScreen) : _screen(aScreen) {}

    void ContactADealer();
    void ContactYourDealer();

    // A dealer-info answer as the dealer record of the configuration's dealer
    // aDealerName: its "Address", "ZipCode", "City", "Telephone" and
    // "VicinityId" texts (empty when missing); null and aError when it is no
    // JSON object.
    static std::shared_ptr<ContactADealerData> ReadDealerAnswer(const std::string& aAnswer,
                                                                const std::string& aDealerName, std::string& aError);
    // Only letters, digits, '-' and '_': the ids that go into the dealer
    // locator's request path.
    static bool IsSafeDealerId(const std::string& aId);
    // The dealer record of the last dealer-info answer.
    const std::shared_ptr<ContactADealerData>& GetDealerData() const { return _dealerData; }

private:
    // On the main thread: the answer (or, without one, the error) of the dealer-info request.
    static Engine::Routine DealerInfoArrived(std::string aFacadeKey, std::optional<std::string> aAnswer,
                                             std::string aError);
    void DownloadDealerSuccess(const std::string& aAnswer);
    void DownloadDealerError(const std::string& aError);

    EditWheelMediator& _screen;
    std::shared_ptr<ContactADealerData> _dealerData;
};
