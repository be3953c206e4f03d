/*
 * Passes the request unchanged to ResourceLoader::Load, which reads the resource again on each
 * call; no text is kept here.
 */
#include "src/utilities/resources/CachingLoader.h"

void CachingLoader::Load(const std::string& aId, const std::string& aPath,
                         const ResourceLoader::SuccessCallback& aSuccess,
                         const ResourceLoader::FailureCallback& aFailure)
{
    ResourceLoader::Load(aId, aPath, aSuccess, aFailure);
}
