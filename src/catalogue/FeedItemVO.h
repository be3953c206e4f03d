#pragma once

#include "src/core/notes/FeedTypes.h"

#include <functional>
#include <optional>
#include <string>

// One feed request: made by the caller, queued on the caching loader and
// dropped after its completion step.
class FeedItemVO {
public:
    // (ID, Type, loaded text)
    using LoadResultSuccess = std::function<void(const std::string&, FeedTypes, const std::string&)>;
    // (error message, Type)
    using LoadResultFailure = std::function<void(const std::string&, FeedTypes)>;

    FeedItemVO(std::string aId, FeedTypes aType, LoadResultSuccess aOnSuccess = nullptr,
               LoadResultFailure aOnFailure = nullptr)
        : ID(std::move(aId)), Type(aType), OnSuccess(std::move(aOnSuccess)), OnFailure(std::move(aOnFailure))
    {}

    // Added to the path of the kinds that take an id; handed back on success.
    std::string ID;
    FeedTypes Type;
    // The online address, filled in by the loader.
    std::string URL;
    // A base address used instead of the loader's feed base.
    std::optional<std::string> OverrideServerUrl;
    LoadResultSuccess OnSuccess;
    LoadResultFailure OnFailure;
    // The loaded text; empty until a source delivered it.
    std::optional<std::string> Content;
};
