#pragma once

#include "src/services/DealerInfoVO.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

// Body of "ViewNotes.ShowWebView".
struct WebViewParams {
    std::string URL;
    std::string Type;
    nlohmann::json Data = nlohmann::json::object();
};

// The device position, body of "Bikeloft.LocationUpdated".
struct LocationVO {
    LocationVO(double aLatitude, double aLongitude, bool aIsValid)
        : Latitude(aLatitude), Longitude(aLongitude), IsValid(aIsValid)
    {}
    double Latitude = 0.0;
    double Longitude = 0.0;
    bool IsValid = false;
};

// A touch the page reported, in page pixels.
struct TouchVO {
    float x = 0.0f;
    float y = 0.0f;
};
