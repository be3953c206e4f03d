#pragma once

#include "src/services/APIService.h"

#include <string>

// The outcome of mailing a configuration to a customer, the body of
// "ViewNotes.ShowEmailConfigurationSuccessPopup".
class EmailConfigurationSuccessParams {
public:
    std::string FirstName;
    std::string LastName;
    std::string BikeModel;
    // The service made the customer a temporary account.
    bool IsTemporaryAccount = false;
    // SUCCESS when the service took the request; otherwise why it went to the
    // offline queue.
    APIService::DOWNLOAD_ERROR_TYPE ErrorType = APIService::DOWNLOAD_ERROR_TYPE::SUCCESS;
};
