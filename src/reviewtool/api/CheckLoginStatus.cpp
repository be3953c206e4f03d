/*
 * Either saves an access token given in the body into the stored login, or reads that login and
 * has ReviewManagementProxy check its token with the service. The result goes out as
 * LOGIN_STATUS_CHANGED: INIT without a usable login, LOGIN_SUCCESSFUL followed by USER_CHANGED
 * with one.
 */
#include "src/reviewtool/api/CheckLoginStatus.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/api/StoredLogin.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/utilities/logging/AppLogger.h"

namespace {

// A present key as text; none when absent.
std::optional<std::string> TextOf(const nlohmann::json& aRecord, const char* aKey)
{
    // On a JSON value that is not an object, find gives end(), so such a record reads as having no
    // keys.
    auto found = aRecord.find(aKey);
    if (found == aRecord.end())
        return std::nullopt;
    // Other types are kept as JSON text: the number 42 gives "42", and a null counts as present
    // and gives "null".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

} // namespace

void CheckLoginStatus::Execute(const std::optional<std::string>& aToken)
{
    AppLogger::LogWarning("CheckLoginStatus -> " + GetNotification().GetName());
    if (aToken && !aToken->empty())
        SaveAccessToken(*aToken);
    else
        ValidateAccessToken();
}

void CheckLoginStatus::ValidateAccessToken()
{
    using ReviewTool::LoginState;
    const std::optional<nlohmann::json> record = StoredLogin().Read();
    if (!record) {
        SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::INIT);
        return;
    }
    const std::optional<std::string> id = TextOf(*record, "ID");
    const std::optional<std::string> fullName = TextOf(*record, "Fullname");
    const std::optional<std::string> email = TextOf(*record, "Email");
    const std::optional<std::string> role = TextOf(*record, "Role");
    const std::optional<std::string> token = TextOf(*record, "AccessToken");
    std::vector<std::string> roles;
    if (role) {
        std::size_t start = 0;
        // Empty pieces are kept: "A,B" gives A and B, while "A," gives A and an empty role. The
        // loop stops at the last comma, so the rest is added after it.
        for (std::size_t comma; (comma = role->find(',', start)) != std::string::npos; start = comma + 1)
            roles.push_back(role->substr(start, comma - start));
        roles.push_back(role->substr(start));
    }
    auto* review = Retrieve<ReviewManagementProxy>();
    // Only the token has to be present; the other fields fall back to empty text. An empty token
    // gets past this test, but the proxy answers it with false, which also ends at INIT.
    if (!token || !review) {
        SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::INIT);
        return;
    }
    auto user = std::make_shared<UserVO>(id.value_or(""), fullName.value_or(""), email.value_or(""), std::string(),
                                         roles, *token);
    // The answer comes in a later frame, from the proxy (this command is gone by then).
    review->ValidateAccessToken(*token, [review, user](bool aValid) {
        // The proxy owns the request that runs this callback, so the review pointer is still valid
        // here.
        if (aValid) {
            // The client's requests need the user the stored login names.
            review->SetUser(user);
            review->SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_SUCCESSFUL);
            review->SendNotification(BikeloftReviewToolNotes::USER_CHANGED, user);
            return;
        }
        review->SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::INIT);
    });
}

void CheckLoginStatus::SaveAccessToken(const std::string& aToken)
{
    if (aToken.empty()) {
        AppLogger::LogWarning("The access_token is empty");
        return;
    }
    const StoredLogin store;
    // Starts from the stored record so that ID, name, email and role survive and just the token is
    // replaced. Without a record, the new one holds the token alone.
    nlohmann::json record = store.Read().value_or(nlohmann::json::object());
    record["AccessToken"] = aToken;
    store.Write(record);
}
