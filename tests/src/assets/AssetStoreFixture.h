#pragma once

#include "src/assets/AssetManagerProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"

#include "tests/support/EngineLogCapture.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PlayerTest.h"
#include "tools/contentstub/ContentStub.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AssetTest {

// The application behaviour of these tests: the core start-up and nothing else.
class StoreBehaviour : public CoreBehaviour {
public:
    StoreBehaviour() = default;
};

// A core application whose asset manager talks to a content-network stand-in
// on a free port. The stand-in serves a copy of the fixture bundles below
// "v1.2/", which a test may change before the manifests load; the app data
// folder is a fresh temporary folder.
class AssetStoreFixture : public Engine::Testing::PlayerTest {
protected:
    using RequestType = AssetManagerRequest::RequestType;
    using ErrorType = AssetManagerRequestError::ErrorType;

    void SetUp() override;
    void TearDown() override;

    // The served asset file manifest, changed and written back.
    void EditManifest(const std::function<void(nlohmann::json&)>& aChange);
    nlohmann::json ServedManifest() const;
    // The served manifest's entry of a bundle.
    nlohmann::json Entry(const std::string& aBundleName) const;
    std::filesystem::path ServedFile(const std::string& aBundleName) const;

    // Loads both manifests and waits for the outcome; true when they loaded.
    bool LoadManifests();
    // Steps frames, letting real time pass for the network, until aDone holds.
    bool StepUntil(const std::function<bool()>& aDone, double aSeconds = 20.0);
    void StepFor(double aRealSeconds);

    static std::shared_ptr<AssetManagerRequest> MakeRequest(RequestType aType, std::vector<std::string> aNames,
                                                            const std::string& aComplete = "Test.RequestComplete");
    void Send(const std::shared_ptr<AssetManagerRequest>& aRequest);
    // Sends the request and waits until its completion notification has come.
    void SendAndWait(const std::shared_ptr<AssetManagerRequest>& aRequest, NotificationRecorder& aRecorder);
    // The result body of the last notification of that name; null when it had none.
    static std::shared_ptr<AssetManagerRequestResult> LastResult(const NotificationRecorder& aRecorder,
                                                                 const std::string& aName = "Test.RequestComplete");
    // Downloads the bundles in one request and waits for it.
    void Download(const std::vector<std::string>& aNames);

    std::filesystem::path StoreFolder() const;
    // Where the store keeps the served file of that bundle.
    std::filesystem::path StoredFile(const std::string& aBundleName) const;
    bool IsStored(const std::string& aBundleName) const;
    // Names of the entry folders in the store.
    std::vector<std::string> StoredFolders() const;

    std::optional<Engine::Testing::EngineLogCapture> _log;
    std::filesystem::path _base;
    std::filesystem::path _data;
    std::filesystem::path _served;
    std::unique_ptr<ContentStub> _stub;
    StoreBehaviour* _behaviour = nullptr;
    ApplicationFacade* _facade = nullptr;
    AssetManagerProxy* _manager = nullptr;
};

} // namespace AssetTest
