#pragma once

#include "src/handover/HandoverPopupMediator.h"
#include "src/handover/components/GenerateTransferCodeBehavior.h"

#include <memory>
#include <optional>
#include <string>

class CultureInfo;
struct DateTimeFormatInfo;

namespace Bikeloft {

// The transfer-code popup ("ViewNotes.GenerateTransferCodePopup"): asks the
// configuration service for a code for the current configuration and shows
// it with its expiry in the full date and time of the language the popup is
// read in (ShownCulture). The reply
// is read on the request thread; the popup changes on the main thread only.
class GenerateTransferCodeMediator : public HandoverPopupMediator<GenerateTransferCodeBehavior>,
                                     public std::enable_shared_from_this<GenerateTransferCodeMediator> {
public:
    static constexpr const char* NAME = "GenerateTransferCodeMediator";
    static constexpr const char* VIEW_NAME = "GenerateTransferCodeView";
    static constexpr const char* LOADING_TAG = "GenerateTransferCode";

    struct TransferCode {
        std::string Code;
        std::string Validity;
    };
    // A reply with "data" holding a "transferCode" text and a readable
    // "expirationDate" (ISO 8601, shown in local time with the "F" pattern of
    // aFormat); none for anything else, with aMessage the service's "message".
    static std::optional<TransferCode> ReadReply(const std::string& aReply, const DateTimeFormatInfo& aFormat,
                                                 std::string& aMessage);

    // The culture whose dates read in aLanguage (a text language, "de", or a
    // culture name): the country's culture when it speaks that language
    // ("nl-BE" for Dutch in Belgium), else the language's own country's
    // ("de" gives "de-DE"), else the current culture.
    static const CultureInfo& ShownCulture(const std::string& aLanguage, const std::string& aCountryCulture);

    GenerateTransferCodeMediator();

    void ShowGenerateTransferCodePopup();
    void HandleLocaleUpdated() override;

    void OnClickHandler(const std::string& aId) override;
    const std::string& GetTransferCode() const { return _transferCode; }
    const std::string& GetTransferCodeValidity() const { return _transferCodeValidity; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnGenerateTransferCodeClick();
    std::string GetModelSKU() const;
    void OnTransferCodeReply(const std::optional<TransferCode>& aCode);
    void GenerateTransferCodeSuccess(const TransferCode& aCode);
    void GenerateTransferCodeError();

    std::string _transferCode;
    std::string _transferCodeValidity;
};

} // namespace Bikeloft
