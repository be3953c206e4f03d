/*
 * Runs the gyroscope and the location service without hardware, first on fixed values from JSON
 * settings and then on scripted readings. Both are static services, so each test puts them back
 * with Reset at its end. Readings and status change only in step with calls: a service is enabled
 * or started first, then advanced once per frame.
 */
#include "platform/input/Gyroscope.h"
#include "platform/input/LocationService.h"
#include "platform/input/SensorSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Input;

TEST(SensorTest, SettingsGiveFixedSensorsAndNothingElseGivesNone)
{
    // An empty object is valid and leaves no sensors at all, so starting the location service
    // fails at once.
    ASSERT_TRUE(SensorSettings::Apply(nlohmann::json::object()));
    EXPECT_FALSE(Gyroscope::IsSupported());
    EXPECT_FALSE(LocationService::IsEnabledByUser());
    LocationService::Start();
    EXPECT_EQ(LocationService::GetStatus(), LocationServiceStatus::Failed);

    const auto settings = nlohmann::json::parse(R"({"gyroscope": {"attitude": [0, 0.7071068, 0, 0.7071068]},
        "location": {"latitude": 48.1, "longitude": 11.6, "accuracy": 10}})");
    ASSERT_TRUE(SensorSettings::Apply(settings));
    Gyroscope::SetEnabled(true);
    // The attitude is listed as x, y, z, w: were w first, y would read 0 here. The values describe
    // a turn of 90 degrees about y.
    EXPECT_NEAR(Gyroscope::Read().attitude.y, 0.7071068f, 1e-6);
    LocationService::Start();
    // Starting isn't enough to have data; the status becomes Running only with the next Advance.
    EXPECT_EQ(LocationService::GetStatus(), LocationServiceStatus::Initializing);
    LocationService::Advance();
    EXPECT_EQ(LocationService::GetStatus(), LocationServiceStatus::Running);
    EXPECT_DOUBLE_EQ(LocationService::GetLastData().latitude, 48.1);

    std::string error;
    // A latitude of the wrong type is refused with an error text. The location set earlier doesn't
    // stay in force either, as the next checks show.
    EXPECT_FALSE(SensorSettings::Apply(nlohmann::json::parse(R"({"location": {"latitude": "north"}})"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(LocationService::IsEnabledByUser());
    Gyroscope::Reset();
    LocationService::Reset();
}

TEST(SensorTest, ScriptedSensorsAdvancePerFrame)
{
    auto gyro = std::make_unique<ScriptedGyroscope>();
    GyroscopeReading first;
    first.rotationRate = {1, 0, 0};
    GyroscopeReading second;
    second.rotationRate = {2, 0, 0};
    gyro->Push(first);
    gyro->Push(second);
    // The readings are pushed before this line because the move leaves gyro null.
    Gyroscope::SetProvider(std::move(gyro));
    EXPECT_EQ(Gyroscope::Read().rotationRate.x, 0.0f); // disabled
    Gyroscope::SetEnabled(true);
    Gyroscope::Advance();
    EXPECT_EQ(Gyroscope::Read().rotationRate.x, 1.0f);
    Gyroscope::Advance();
    // The script holds two readings and this is the third advance: the last reading stays instead
    // of falling back to zero.
    Gyroscope::Advance();
    EXPECT_EQ(Gyroscope::Read().rotationRate.x, 2.0f);

    auto location = std::make_unique<ScriptedLocation>();
    // Affects one start only: the first Start fails, and the second goes through without a new
    // provider.
    location->FailNextStart();
    location->Push(LocationInfo{1.0, 2.0});
    LocationService::SetProvider(std::move(location));
    LocationService::Start();
    EXPECT_EQ(LocationService::GetStatus(), LocationServiceStatus::Failed);
    LocationService::Start();
    LocationService::Advance();
    EXPECT_EQ(LocationService::GetStatus(), LocationServiceStatus::Running);
    EXPECT_DOUBLE_EQ(LocationService::GetLastData().longitude, 2.0);
    Gyroscope::Reset();
    LocationService::Reset();
}
