/*
 * Checks a request in two steps that share one result type: an empty optional means nothing was
 * found, otherwise a Problem names the field and the reason. CheckFields needs the request alone,
 * while CheckAgainstCatalogue looks its ids up in the product data. Both stop at the first
 * problem, so a request with several mistakes reports one at a time. Values are normalised in
 * local copies, so the request stays unchanged and messages quote it as it was sent.
 */
#include "src/renderserver/channel/RequestCheck.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/renderserver/RequestText.h"
#include "src/renderserver/flow/RenderFlow.h"

#include "platform/text/Ascii.h"
#include "platform/text/Trim.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <vector>

namespace RequestCheck {

namespace {

// Quoted for a reply: the value as given, cut short when long.
std::string Quoted(const std::string& aValue)
{
    constexpr std::size_t SHOWN = 64;
    return "\"" + (aValue.size() > SHOWN ? aValue.substr(0, SHOWN) + "..." : aValue) + "\"";
}

// An empty or blank Format passes, which leaves the size to the render flow.
std::optional<Problem> CheckFormat(const std::string& aFormat)
{
    const std::string format = Text::ToLowerAscii(Text::Trim(aFormat));
    if (format.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> sides = RequestText::Split(format, 'x');
    // Exactly two sides are needed: "1280X720" is lower-cased and split into 1280 and 720, while
    // "1280" or "1x2x3" leaves both numbers unset and gets the message about the form.
    const std::optional<int> width = sides.size() == 2 ? RequestText::ParseInt(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? RequestText::ParseInt(sides[1]) : std::nullopt;
    if (!width || !height) {
        return Problem{"Format", "Format " + Quoted(aFormat) + " must be <width>x<height> in pixels, e.g. 1280x720"};
    }
    // Both ends are included: 1 and MAX_SIDE pass, 0 and MAX_SIDE + 1 do not.
    const auto inRange = [](int aSide) { return aSide >= 1 && aSide <= RenderFlow::MAX_SIDE; };
    if (!inRange(*width) || !inRange(*height)) {
        return Problem{"Format", "Format " + Quoted(aFormat) + ": each side must be 1 to " +
                                     std::to_string(RenderFlow::MAX_SIDE) + " pixels"};
    }
    return std::nullopt;
}

// A number the camera would take as infinite or not a number ("nan", "inf", "1e99").
bool IsNonFiniteNumber(const std::string& aText)
{
    std::string text = Text::Trim(aText);
    // std::from_chars takes no leading plus, so one is removed; otherwise "+inf" would not be
    // recognised as a number and would pass.
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
    double value = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is not a number from start to end is not judged here: "12abc" returns false, as
    // does empty text.
    if (parsed.ptr != text.data() + text.size() || text.empty()) {
        return false;
    }
    // Three ways to fail: "1e999" does not fit a double, "inf" and "nan" parse but are not finite,
    // and "1e99" is a fine double yet above the largest float.
    return parsed.ec == std::errc::result_out_of_range || !std::isfinite(value) || std::fabs(value) > FLT_MAX;
}

std::optional<Problem> CheckCamera(const std::string& aCamera)
{
    const std::string camera = Text::ToLowerAscii(Text::Trim(aCamera));
    // Without an "x" there are no joined numbers to check.
    if (camera.find('x') == std::string::npos) {
        return std::nullopt;
    }
    // Fewer than three parts are a preset id to the flow, never numbers.
    const std::vector<std::string> parts = RequestText::Split(camera, 'x');
    // Looks at the first three parts only: "10xnanx1" is refused for its second part, and a fourth
    // part is not looked at.
    for (std::size_t i = 0; parts.size() >= 3 && i < 3; ++i) {
        if (IsNonFiniteNumber(parts[i])) {
            return Problem{"Camera", "Camera " + Quoted(aCamera) + ": angles and zoom must be finite numbers"};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Problem> CheckFields(const RenderRequestVO& aRequest)
{
    if (std::optional<Problem> format = CheckFormat(aRequest.Format)) {
        return format;
    }
    if (std::optional<Problem> camera = CheckCamera(aRequest.Camera)) {
        return camera;
    }
    // A request with 256 ids passes, one with 257 is refused.
    if (aRequest.PartIds.size() > MAX_PART_IDS) {
        return Problem{"PartIds", "PartIds holds " + std::to_string(aRequest.PartIds.size()) + " ids; at most " +
                                      std::to_string(MAX_PART_IDS) + " are taken"};
    }
    return std::nullopt;
}

std::optional<Problem> CheckAgainstCatalogue(const RenderRequestVO& aRequest, const ProductDataProxy& aData)
{
    // While entries may still be missing, a failed lookup would not prove that the id is wrong.
    if (!aData.IsComplete()) {
        return std::nullopt;
    }
    const std::string environment = Text::ToLowerAscii(Text::Trim(aRequest.EnvironmentId));
    if (!environment.empty() && !aData.GetSegmentByKey(environment)) {
        return Problem{"EnvironmentId", "EnvironmentId " + Quoted(aRequest.EnvironmentId) + " names no segment"};
    }
    for (const std::string& id : aRequest.PartIds) {
        // Part ids are trimmed but keep their case, unlike the environment key above. One unknown
        // id refuses the whole request.
        if (!aData.GetPartById(Text::Trim(id))) {
            return Problem{"PartIds", "PartIds: " + Quoted(id) + " is no part of the catalogue"};
        }
    }
    if (!aRequest.BikeColor.empty()) {
        int year = 0;
        std::string code;
        RenderFlow::ReadBikeId(Text::Trim(aRequest.BikeId), year, code);
        const std::shared_ptr<ModelVO> model = aData.GetModelByCode(code, year);
        // A model that is not found skips the colour check, since there is no colour list to
        // compare with.
        if (model && !model->GetModelColorOfKey(aRequest.BikeColor)) {
            return Problem{"BikeColor", "BikeColor " + Quoted(aRequest.BikeColor) + " is no colour of " +
                                            Text::Trim(aRequest.BikeId)};
        }
    }
    return std::nullopt;
}

} // namespace RequestCheck
