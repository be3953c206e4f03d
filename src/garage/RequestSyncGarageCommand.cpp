/*
 * Asks the web service for the stored configurations and then announces completion, but skips both
 * once the profile is marked as fetched. For a signed-in dealer that mark is cleared first, so a
 * dealer's request goes out on every run.
 */
#include "src/garage/RequestSyncGarageCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"

void RequestSyncGarageCommand::Execute(const std::optional<std::string>& aRedirectTo)
{
    auto* profile = Retrieve<UserProfileProxy>();
    if (profile && ProfileUtility::IsDealerLoggedIn()) {
        profile->remoteGarageAlreadyFetched = false;
    }
    if (!profile || !profile->remoteGarageAlreadyFetched) {
        if (auto* web = Retrieve<WebApiProxy>()) {
            web->getAllBikeConfigurations(aRedirectTo.value_or(""));
        }
        SendNotification(BikeloftNotes::SYNCH_GARAGE_COMPLETE, aRedirectTo);
    }
}
