#pragma once

#include "src/catalogue/PartVO.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The two comparisons of the part rules: the same part (the same object, as
// the catalogue's requirement lists refer to the model's own parts) and a part
// of the same ID (as configured copies are found again).
namespace ChangePartLists {

using PartList = std::vector<std::shared_ptr<PartVO>>;

inline bool HoldsObject(const PartList& aList, const std::shared_ptr<PartVO>& aPart)
{
    return std::find(aList.begin(), aList.end(), aPart) != aList.end();
}

inline bool HoldsId(const PartList& aList, const std::string& aId)
{
    return std::any_of(aList.begin(), aList.end(), [&aId](const auto& aPart) { return aPart && aPart->ID == aId; });
}

} // namespace ChangePartLists
