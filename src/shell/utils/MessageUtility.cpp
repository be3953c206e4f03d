/*
 * Turns one number from the settings store into yes-or-no answers about a garage, and passes the
 * sign-in question to the web API client. Nothing is kept between calls, so each answer reflects
 * the moment it is asked.
 */
#include "src/shell/utils/MessageUtility.h"

#include "src/core/ApplicationFacade.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"

namespace {

// -1 while the settings store is not registered.
int StoredCount(Segments aSegment)
{
    // The answer for a missing store cannot be 0, or IsGarageEmpty would report an empty garage.
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
    auto* profile = facade ? facade->Retrieve<UserProfileProxy>() : nullptr;
    return profile ? profile->GetStoredConfigurationCount(aSegment) : -1;
}

} // namespace

bool MessageUtility::IsGarageEmpty(Segments aSegment)
{
    return StoredCount(aSegment) == 0;
}

// At least one, not exactly one: a count of 3 answers true as well.
bool MessageUtility::HasOneConfiguredBike(Segments aSegment)
{
    return StoredCount(aSegment) > 0;
}

bool MessageUtility::IsGarageFull(Segments aSegment)
{
    return StoredCount(aSegment) == UserProfileProxy::MAX_CONFIGS;
}

bool MessageUtility::IsLoggedIn()
{
    return WebApiProxy::isLoggedIn(true);
}
