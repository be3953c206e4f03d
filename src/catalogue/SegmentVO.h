#pragma once

#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelFilterVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/Segments.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

// One product segment: its identity from the built-in application data, its
// content from the segments feed and a few run-time flags. The catalogue owns
// the records; nothing copies them.
class SegmentVO {
public:
    std::string ID;
    std::string Name;
    std::string Key;
    std::string Parent;
    std::string CityMapTitle;
    std::string Title;
    std::string Headline;
    std::string ShortName;
    std::string ServerPath;
    std::string LocalePrefix;
    std::string DealerService;
    bool OverrideTitle = true;
    std::vector<std::shared_ptr<ModelVO>> Models;
    std::vector<std::shared_ptr<ModelVO>> OutOfStockModels;
    std::vector<std::shared_ptr<ModelAccessoryBundleVO>> Bundles;
    std::vector<std::shared_ptr<ModelFilterVO>> ModelFilterMap;
    std::vector<std::string> LicenseCodes;
    bool IsLoaded = false;
    bool IsActive = true;
    Segments SegmentID = Segments::NONE;

    SegmentVO() = default;
    SegmentVO(const SegmentVO&) = delete;
    SegmentVO& operator=(const SegmentVO&) = delete;

    // Fills the members an application-data segment entry names; keys that
    // are missing (or of another type) leave the member as it is. SegmentID
    // follows the name table.
    void ReadAppDataEntry(const nlohmann::json& aEntry);

    std::string ToString() const { return Name; }
};
