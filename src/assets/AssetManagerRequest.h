#pragma once

#include "platform/mvc/Body.h"
#include "platform/mvc/Notification.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One request to the asset manager: made by the requester, owned by the queue
// until it completes, then handed back inside the result or error.
class AssetManagerRequest {
public:
    enum class RequestType : std::int32_t {
        ASSETBUNDLE = 0,
        ASSETBUNDLE_AND_LOAD = 1,
        DOWNLOAD = 2,
        DOWNLOAD_AND_LOAD = 3,
        DELETE = 4,
    };

    // The requester's own label and payload; the manager reads neither.
    std::string ID;
    Mvc::Body Data;
    // Served in order; a name listed twice is served once.
    std::vector<std::string> AssetBundleNames;
    RequestType Type = RequestType::ASSETBUNDLE_AND_LOAD;
    // Sent once when the request completes: with the result unless the
    // requester gave it a body, and without body after an error.
    std::shared_ptr<Mvc::Notification> CompleteNotification;

    bool IsDownload() const { return Type == RequestType::DOWNLOAD || Type == RequestType::DOWNLOAD_AND_LOAD; }

    std::string ToString() const;
};
