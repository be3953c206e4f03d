#pragma once

#include "src/renderserver/records/RenderRequestVO.h"

#include <cstddef>
#include <optional>
#include <string>

class ProductDataProxy;

// What the HTTP channel refuses of a requester's request before it is
// queued, so that the requester hears at once what is wrong instead of
// getting a picture of something else: the render flow itself falls back to
// defaults for a size, colour, part or environment it cannot use, and keeps
// doing so for requests the server makes itself. Fields are read as the
// queue normalises them (blanks around removed, Format, Camera and
// EnvironmentId in any case).
namespace RequestCheck {

// The most part ids one request may carry.
constexpr std::size_t MAX_PART_IDS = 256;

struct Problem {
    std::string Field;
    std::string Reason;
};

// Format ("<width>x<height>", each side 1 to 4096), Camera (three numbers
// joined by "x" must be finite) and the number of part ids.
std::optional<Problem> CheckFields(const RenderRequestVO& aRequest);

// EnvironmentId, BikeColor and PartIds against the complete catalogue: a
// segment key, a colour of the requested model (unchecked when the model is
// unknown, which the render reports itself) and catalogue part ids. Nothing
// is checked while the catalogue is not complete.
std::optional<Problem> CheckAgainstCatalogue(const RenderRequestVO& aRequest, const ProductDataProxy& aData);

} // namespace RequestCheck
