#pragma once

#include "src/reviewtool/records/ReviewTime.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"

#include <memory>
#include <string>
#include <vector>

// One item of a session, as the service sends it and the review flow works
// with it: the verdicts, oldest first; the last is the current status.
class SessionItem {
public:
    SessionItem();

    std::string _id;
    std::string sid;
    std::string title;
    std::string description;
    std::shared_ptr<SessionItemDataVO> data;
    ReviewTime createdAt;
    ReviewTime updatedAt;
    double reviewTime = 0.0;
    std::vector<std::shared_ptr<SessionItemStatusVO>> status;

    // What of the item's configuration the catalogue lacks, so its row can
    // say so (found when its session is picked; not part of its JSON).
    struct CatalogueGaps {
        bool model = false;
        bool colour = false;
        std::vector<std::string> parts;
        bool Any() const { return model || colour || !parts.empty(); }
    };
    CatalogueGaps missing;

    // The same values and a list of its own holding the same verdict records.
    std::shared_ptr<SessionItem> Clone() const;
    // The last verdict's status, "new" without one.
    std::string GetCurrentStatus() const;
};
