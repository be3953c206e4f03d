#pragma once

#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelFeatureVO.h"

#include <memory>
#include <string>
#include <vector>

// Names, year and texts of a model. The model code and year form the middle of
// the SKU.
struct ModelDetailsVO {
    std::string Title;
    std::string Headline;
    std::string ProductModelCode;
    int ProductModelYear = 0;
    std::string ProductName;
    std::string ProductNameShort;
    std::string ProductType;
    std::string ProductStoryHeader;
    std::vector<std::string> ProductStoryBody;
    std::string Disclaimer;
    std::string OverviewHeader;
    std::string IntroShort;
    std::vector<std::string> IntroLong;
    std::vector<std::string> USP;
    std::vector<std::string> Keywords;
    std::vector<std::shared_ptr<ModelFeatureVO>> ProductFeatures;
    std::vector<std::shared_ptr<ModelColorDetailsVO>> ColorDetails;
};
