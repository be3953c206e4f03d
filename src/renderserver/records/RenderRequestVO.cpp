/*
 * Builds a one-line text of a render request, with its lists written in brackets.
 */
#include "src/renderserver/records/RenderRequestVO.h"

namespace {

std::string JoinList(const std::vector<std::string>& aList)
{
    std::string text = "[";
    for (std::size_t i = 0; i < aList.size(); ++i) {
        // The comma goes before each element except the first: a and b give [a,b], and an empty
        // list gives [].
        text += (i ? "," : "") + aList[i];
    }
    return text + "]";
}

} // namespace

std::string RenderRequestVO::ToString() const
{
    return "RenderRequestVO(EnvironmentId=" + EnvironmentId + ", BikeId=" + BikeId + ", BikeColor=" + BikeColor +
           ", PartIds=" + JoinList(PartIds) + ", Options=" + JoinList(Options) + ", Camera=" + Camera +
           ", Format=" + Format + ", ImagePath=" + ImagePath + ")";
}
