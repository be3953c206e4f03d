#pragma once

#include "src/catalogue/Segments.h"

#include "platform/mvc/Proxy.h"

#include <memory>
#include <vector>

class ModelConfigVO;
class ModelVO;

namespace Bikeloft {

// The bikes a comparison may take in the current segment: the stored
// configurations in slot order, then every catalogue model as an entry that
// is not stored (index -1). Keeps the lists it built last.
class CompareProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "CompareProxy";
    using ConfigList = std::vector<std::shared_ptr<ModelConfigVO>>;

    CompareProxy();

    // Empty for a signed-in dealer: dealers compare catalogue models only.
    ConfigList GetConfiguredBikes(Segments aSegmentId);
    ConfigList GetAllBikesList(Segments aSegmentId);
    static std::shared_ptr<ModelConfigVO> CreateModelConfig(const std::shared_ptr<ModelVO>& aModelData);

    const ConfigList& GetLastConfiguredBikes() const { return configuredBikes; }
    const ConfigList& GetLastAllBikes() const { return allBikes; }

private:
    ConfigList configuredBikes;
    ConfigList allBikes;
};

} // namespace Bikeloft
