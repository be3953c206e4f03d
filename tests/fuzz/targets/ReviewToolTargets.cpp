/*
 * Hands the raw input to the review tool's JSON readers: the same text goes through the envelope
 * reader once for each reply type, while the settings reader is a target of its own.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "src/reviewtool/records/ReviewJson.h"
#include "src/reviewtool/settings/SettingsVO.h"

#include <string>

namespace Fuzz {

void ReviewReply(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    // The readers of all four replies.
    ReviewJson::ReadEnvelope<SessionsListVO>(text);
    ReviewJson::ReadEnvelope<LoginResultVO>(text);
    ReviewJson::ReadEnvelope<AccessTokenVO>(text);
    ReviewJson::ReadEnvelope<APIResultVO>(text);
}

void AppSettings(const std::uint8_t* aData, std::size_t aSize)
{
    SettingsVO::Read(std::string_view(reinterpret_cast<const char*>(aData), aSize));
}

} // namespace Fuzz
