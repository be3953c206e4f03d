#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class PartVO;

// The part configurator's hand-over to its view: the candidates and their
// preview objects; the layout values are copied from the EditPartsParams.
class BikeConfiguratorVO {
public:
    BikeConfiguratorVO(std::vector<std::shared_ptr<PartVO>> aParts,
                       std::vector<Engine::Ref<Engine::GameObject>> aPartObjects, std::int32_t aStartIndex)
        : partBranch(std::move(aPartObjects)), availableCategoryParts(std::move(aParts)), startIndex(aStartIndex)
    {}

    std::vector<Engine::Ref<Engine::GameObject>> partBranch;
    std::vector<std::shared_ptr<PartVO>> availableCategoryParts;
    std::int32_t startIndex;
    float partSpacing = 0.7f;
    float orientation = 0.0f;
    glm::vec2 swipeAreaMin{0.0f, 0.0f};
    glm::vec2 swipeAreaMax{1.0f, 1.0f};
    glm::vec3 centerOffset{0.0f, 0.0f, 0.0f};
};
