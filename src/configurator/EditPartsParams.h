#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

class PartVO;

// Candidate parts handed to the part lists with "Bikeloft.ConfigEditParts".
// For a 3D carousel the flow overwrites the layout values with those of the
// camera preset it moves to.
class EditPartsParams {
public:
    EditPartsParams(std::vector<std::shared_ptr<PartVO>> aParts,
                    std::vector<Engine::Ref<Engine::GameObject>> aPartsBranch, bool aIsReplacement, std::int32_t aIndex)
        : parts(std::move(aParts)), partsBranch(std::move(aPartsBranch)), isReplacement(aIsReplacement), index(aIndex)
    {}

    std::vector<std::shared_ptr<PartVO>> parts;
    // The preview objects the model loader built for the candidates.
    std::vector<Engine::Ref<Engine::GameObject>> partsBranch;
    // True: a 3D carousel; false: a 2D list.
    bool isReplacement;
    std::int32_t index;
    float orientation = 0.0f;
    float spacing = 0.7f;
    // Swipe area in viewport units.
    glm::vec2 swipeAreaMin{0.0f, 0.0f};
    glm::vec2 swipeAreaMax{1.0f, 1.0f};
    glm::vec3 centerOffset{0.0f, 0.0f, 0.0f};

    std::string ToString() const { return std::to_string(parts.size()) + " parts"; }
};
