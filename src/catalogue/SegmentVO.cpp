#include "src/catalogue/SegmentVO.h"

#include "src/catalogue/JsonRead.h"

#include <nlohmann/json.hpp>

void SegmentVO::ReadAppDataEntry(const nlohmann::json& aEntry)
{
    if (!aEntry.is_object()) {
        return;
    }
    if (JsonRead::String(aEntry, "name", Name)) {
        SegmentID = SegmentTables::EnumByName(Name);
    }
    JsonRead::String(aEntry, "key", Key);
    JsonRead::String(aEntry, "short", ShortName);
    JsonRead::String(aEntry, "parent", Parent);
    if (JsonRead::String(aEntry, "label", Title)) {
        CityMapTitle = Title;
    }
    JsonRead::String(aEntry, "serverPath", ServerPath);
    JsonRead::String(aEntry, "localeSegmentPrefix", LocalePrefix);
    JsonRead::String(aEntry, "dealerService", DealerService);
    JsonRead::Bool(aEntry, "overrideTitle", OverrideTitle);
}
