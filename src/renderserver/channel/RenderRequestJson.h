#pragma once

#include "src/renderserver/channel/RenderJob.h"
#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The request channel's wire format: a render request is a JSON object with
// the record's field names ("BikeId", "PartIds", ...), texts and lists of texts.
namespace RenderRequestJson {

// Nothing (with aError set) for text that is no object, a field of the wrong
// type or a field the record does not have.
std::optional<RenderRequestVO> Parse(const std::string& aText, std::string& aError);

nlohmann::json ToJson(const RenderRequestVO& aRequest);
nlohmann::json StatusToJson(const RenderJobStatus& aStatus);
// With aField, the request field the error is about ("field").
nlohmann::json ErrorToJson(RenderError aError, const std::string& aMessage, const std::string& aDetail = "",
                           const std::string& aField = "");

} // namespace RenderRequestJson
