#pragma once

#include "platform/mvc/Command.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Bikeloft {

// "Bikeloft.RequestBikeOfTransferCode": redeems a transfer code with the
// configuration service, and after the dealer confirms, fetches the
// configuration handed over, stores it in the next free slot of its segment
// and opens it. The steps outlive the command object: they share one
// redemption record between the request threads and the main thread.
class RequestBikeTransferCommand : public Mvc::Command<std::string> {
public:
    static constexpr const char* REDEEM_LOADING_TAG = "EnterTransferCode";
    static constexpr const char* FETCH_LOADING_TAG = "GetTransferedBikeConfiguration";
    static constexpr const char* ERROR_KEY = "IN_STORE_GET_TRANSFERED_BIKE_CONFIG_ERROR";
    static constexpr const char* SUCCESS_KEY = "IN_STORE_ENTER_TRANSFER_CODE_VIEW_CODE_SUCCESS";

    // The id of a redemption reply: a whole number, as a JSON number or a
    // numeric text, that fits a configuration id. None for anything else,
    // with aMessage the reply's "message" ("" without one).
    static std::optional<std::int32_t> ReadRedemption(const std::string& aReply, std::string& aMessage);
    // A fetched configuration: an object with "id". False otherwise, with
    // aMessage the reply's "message" ("" without one).
    static bool ReadConfiguration(const std::string& aReply, std::string& aMessage);

    // Upper case by the character database alone, never the culture's rules.
    static std::string ToUpperInvariant(const std::string& aText);

protected:
    void Execute(const std::string& aCode) override;
};

} // namespace Bikeloft
