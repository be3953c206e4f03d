#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

// aFrom moved aShare of the way to aTo. An easing like this never quite
// arrives in floats (its last steps wander by a rounding step): within a hair
// of aTo (1e-5 on every axis) the result is aTo, so a camera at rest stands
// still and the renderer keeps its picture.
inline glm::vec3 EaseTowards(const glm::vec3& aFrom, const glm::vec3& aTo, float aShare)
{
    const glm::vec3 eased = aFrom + (aTo - aFrom) * aShare;
    return glm::all(glm::lessThan(glm::abs(aTo - eased), glm::vec3(1e-5f))) ? aTo : eased;
}
