#pragma once

#include "tests/src/app/ConsumerAppFixture.h"

#include "src/startup/ComponentTypes.h"
#include "src/services/UserProfileProxy.h"
#include "tools/contentstub/ContentStub.h"

#include <filesystem>
#include <memory>

// The consumer app in process with the content stand-in serving the demo
// tree beside the built bundles: the derived fixture starts the stand-in
// with StartStub() where its set-up wants it; tear-down stops it.
class ServedContentFixture : public ConsumerAppFixture {
protected:
    void TearDown() override
    {
        if (_stub) {
            _stub->Stop();
        }
        ConsumerAppFixture::TearDown();
    }

    bool StartStub()
    {
        _stub = std::make_unique<ContentStub>(std::filesystem::path(APP_TEST_BINARY_DIR) / "content/assetbundles");
        return _stub->Start();
    }

    // The stand-in started and the app on its feeds stepped to the city's
    // overview; a fatal failure where either is not reached.
    void StartServedApp()
    {
        ComponentTypes::RegisterAll();
        ASSERT_TRUE(StartStub());
        StartApp([this](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = _stub->BaseUrl(); });
        ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    }

    std::unique_ptr<ContentStub> _stub;
};

// The consumer app on the demo content served by the content stand-in,
// started up to the city's overview past the first start.
class ServedAppFixture : public ServedContentFixture {
protected:
    void SetUp() override
    {
        ServedContentFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartServedApp());
        facade->Retrieve<UserProfileProxy>()->UserSettings->FirstStartup = false;
    }
};
