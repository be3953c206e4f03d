#pragma once

#include "tests/src/app/ConsumerAppFixture.h"

#include "src/core/ComponentTypes.h"
#include "src/services/UserProfileProxy.h"
#include "tools/contentstub/ContentStub.h"

#include <filesystem>
#include <memory>

// The consumer app on the demo content served by the content stand-in,
// started up to the city's overview past the first start.
class ServedAppFixture : public ConsumerAppFixture {
protected:
    void SetUp() override
    {
        ConsumerAppFixture::SetUp();
        ComponentTypes::RegisterAll();
        _stub = std::make_unique<ContentStub>(std::filesystem::path(APP_TEST_BINARY_DIR) / "content/assetbundles");
        ASSERT_TRUE(_stub->Start());
        StartApp([this](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = _stub->BaseUrl(); });
        ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
        facade->Retrieve<UserProfileProxy>()->UserSettings->FirstStartup = false;
    }
    void TearDown() override
    {
        _stub->Stop();
        ConsumerAppFixture::TearDown();
    }

    std::unique_ptr<ContentStub> _stub;
};
