#pragma once

#include "tests/src/garage/GarageTestSupport.h"

#include "platform/os/Files.h"

namespace GarageTest {

// The garage fixture with a configuration service's stand-in that knows the
// identity provider's accounts (for the owner of a transferred copy and the
// customers mailed) and the transfer end point named by the web API.
class HandoverTest : public GarageTest {
protected:
    void SetUp() override
    {
        GarageTest::SetUp();
        _service->Stop();
        _service = std::make_unique<ServiceStub>();
        ServiceStub::Options options;
        options.Issuer = _stub.BaseUrl();
        options.Accounts = Json::parse(Os::ReadFile(IDPSTUB_USERS_FILE).value_or(""))["users"];
        ASSERT_TRUE(_service->Start(0, options));
        _proxy->bikeConfigurationUrl = _service->ConfigurationsUrl();
        _proxy->transferURL = _service->BaseUrl() + "/api/transfer";
    }
};

} // namespace GarageTest
