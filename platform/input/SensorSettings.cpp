#include "platform/input/SensorSettings.h"

#include "platform/input/Gyroscope.h"
#include "platform/input/LocationService.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Input {

namespace {

template <int N>
bool ReadNumbers(const nlohmann::json& aObject, const char* aKey, float (&aOut)[N])
{
    if (!aObject.contains(aKey)) {
        return true;
    }
    const auto& list = aObject[aKey];
    if (!list.is_array() || list.size() != N) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        if (!list[static_cast<std::size_t>(i)].is_number()) {
            return false;
        }
        aOut[i] = list[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

bool ReadGyroscope(const nlohmann::json& aSection, GyroscopeReading& aReading)
{
    if (!aSection.is_object()) {
        return false;
    }
    float attitude[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float rate[3] = {0.0f, 0.0f, 0.0f};
    float gravity[3] = {0.0f, -1.0f, 0.0f};
    if (!ReadNumbers(aSection, "attitude", attitude) || !ReadNumbers(aSection, "rotationRate", rate) ||
        !ReadNumbers(aSection, "gravity", gravity)) {
        return false;
    }
    aReading.attitude = glm::quat(attitude[3], attitude[0], attitude[1], attitude[2]);
    aReading.rotationRate = {rate[0], rate[1], rate[2]};
    aReading.gravity = {gravity[0], gravity[1], gravity[2]};
    return true;
}

bool ReadLocation(const nlohmann::json& aSection, LocationInfo& aInfo)
{
    if (!aSection.is_object() || !aSection.contains("latitude") || !aSection.contains("longitude") ||
        !aSection["latitude"].is_number() || !aSection["longitude"].is_number()) {
        return false;
    }
    aInfo.latitude = aSection["latitude"].get<double>();
    aInfo.longitude = aSection["longitude"].get<double>();
    if (aSection.contains("altitude") && aSection["altitude"].is_number()) {
        aInfo.altitude = aSection["altitude"].get<double>();
    }
    if (aSection.contains("accuracy") && aSection["accuracy"].is_number()) {
        aInfo.horizontalAccuracy = aInfo.verticalAccuracy = aSection["accuracy"].get<float>();
    }
    aInfo.timestamp = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return true;
}

} // namespace

bool SensorSettings::Apply(const nlohmann::json& aSettings, std::string* aError)
{
    bool ok = true;
    Gyroscope::SetProvider(nullptr);
    LocationService::SetProvider(nullptr);
    if (!aSettings.is_object()) {
        return true;
    }
    if (aSettings.contains("gyroscope")) {
        GyroscopeReading reading;
        if (ReadGyroscope(aSettings["gyroscope"], reading)) {
            Gyroscope::SetProvider(std::make_unique<FixedGyroscope>(reading));
        } else {
            ok = false;
            if (aError) {
                *aError = "the gyroscope settings are malformed";
            }
        }
    }
    if (aSettings.contains("location")) {
        LocationInfo info;
        if (ReadLocation(aSettings["location"], info)) {
            LocationService::SetProvider(std::make_unique<FixedLocation>(info));
        } else {
            ok = false;
            if (aError) {
                *aError = "the location settings are malformed";
            }
        }
    }
    return ok;
}

} // namespace Input
