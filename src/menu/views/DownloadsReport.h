#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Mvc {
class Facade;
} // namespace Mvc

// The state dump's "downloads": the download hub's cards in display order,
// the download/delete popup's rows, the download-bikes popup's offer and the
// segment status the hub last showed (never computed here, so a dump before
// the manifests have loaded leaves the status cache alone).
namespace DownloadsReport {

nlohmann::json Describe(const Mvc::Facade& aFacade);

} // namespace DownloadsReport
