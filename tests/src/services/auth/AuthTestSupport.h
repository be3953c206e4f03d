/*
 * Shared ground for the account tests: a browser that needs no person and a fixture with the
 * account proxies wired to a local identity provider. SignIn sets the user whom the provider
 * approves, then calls login; the launcher hook records the page address and fetches it on a
 * thread, while StepUntil runs the application until the status notes arrive. The session reads
 * its time from the fixture's _now, which stands still unless a test changes it. TearDown ends the
 * browser before the provider, since its threads may still be talking to it.
 */
#pragma once

#include "tests/src/services/ServicesTestSupport.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/LoginKeyStore.h"
#include "src/utilities/system/UrlOpener.h"
#include "tests/support/NotificationRecorder.h"
#include "tools/idpstub/IdpStub.h"
#include "platform/net/BrowserFetch.h"

#include "platform/net/WebRequest.h"
#include "platform/os/Files.h"

#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace AuthTest {

namespace fs = std::filesystem;
using Bikeloft::LoginState;

// A browser without a person: it follows the provider's redirects itself,
// on a thread of its own as a real one runs beside the app.
class ScriptedBrowser {
public:
    ScriptedBrowser()
    {
        // The launcher returns at once and leaves the fetch to a thread; fetching here would hold
        // up the caller that opened the page. The lock covers both the list of addresses and the
        // list of threads.
        UrlOpener::SetLauncher([this](const std::string& aUrl) {
            std::lock_guard lock(_mutex);
            Opened.push_back(aUrl);
            // The address is captured by value because the thread can outlive the reference passed
            // to the launcher.
            _threads.emplace_back([aUrl] { Net::FetchAsBrowser(aUrl, std::chrono::seconds(20)); });
            return true;
        });
    }
    ~ScriptedBrowser()
    {
        // The hook goes first, so no new thread is added while the loop joins. Each thread must be
        // joined: destroying a joinable std::thread ends the process.
        UrlOpener::SetLauncher(nullptr);
        for (auto& thread : _threads) {
            thread.join();
        }
    }
    // The launcher holds a pointer to this object, which a copy would not take over.
    ScriptedBrowser(const ScriptedBrowser&) = delete;
    ScriptedBrowser& operator=(const ScriptedBrowser&) = delete;

    std::vector<std::string> Opened;

private:
    std::mutex _mutex;
    std::vector<std::thread> _threads;
};

// The consumer app's account proxies on a running application, the
// identity-provider stand-in on a free port, the key file in the test's
// folder and a clock the test moves.
class SessionTest : public ServicesTest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // Kept for TearDown, with an empty text standing for a variable that was not set.
        _previousConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
        ::setenv("XDG_CONFIG_HOME", (_data / "xdg").c_str(), 1);
        LoginKeyStore::SetUseSecretService(false);
        IdpStub::Options options;
        options.Users = IdpStub::ReadUsers(Os::ReadFile(IDPSTUB_USERS_FILE).value_or(""));
        options.AutoApprove = RIDER;
        options.HangFor = std::chrono::milliseconds(6500);
        // Port 0 lets the system pick a free one. BaseUrl is therefore asked for after this call,
        // when the settings address is set below.
        ASSERT_TRUE(_stub.Start(0, options));
        _proxy = WebApiProxy::Instance();
        _facade->RegisterProxy(_proxy);
        _facade->RegisterProxy(std::make_shared<UserProfileProxy>());
        _proxy->SetAppSettingsUrl(_stub.BaseUrl() + "/");
        Account().SetClientId("bikeloft-local");
        // The lambda reads _now at each call, so a test that adds an hour to _now moves the
        // session's time by that hour without waiting.
        Account().SetClock([this] { return _now; });
    }

    void TearDown() override
    {
        // Destroying the browser joins its fetches, which can still finish because the provider
        // runs until the next line.
        _browser.reset();
        _stub.Stop();
        // Gives up the fixture's share of the proxy before the application is taken down.
        _proxy.reset();
        ApplicationTest::TearDown();
        if (_previousConfig.empty()) {
            ::unsetenv("XDG_CONFIG_HOME");
        } else {
            ::setenv("XDG_CONFIG_HOME", _previousConfig.c_str(), 1);
        }
    }

    AccountSession& Account() { return _proxy->GetAccount(); }
    UserProfileProxy* Profile() { return _facade->Retrieve<UserProfileProxy>(); }

    // A browser sign-in of aUser to its end; the states sent on the way.
    std::vector<std::string> SignIn(const std::string& aUser = RIDER)
    {
        // Set before login, as the browser's fetch starts as soon as the page is opened.
        _stub.SetAutoApprove(aUser);
        // One browser serves all sign-ins of a test, so its Opened list grows from one to the
        // next.
        if (!_browser) {
            _browser = std::make_unique<ScriptedBrowser>();
        }
        NotificationRecorder recorder(*_facade);
        EXPECT_EQ(_proxy->login(), LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS);
        // Two status notes count as the end. A sign-in that stalls is not reported here: after 20
        // seconds the caller gets the lines sent so far and has to compare them.
        StepUntil([&recorder] { return recorder.Count("Bikeloft.LoginStatus") >= 2; }, std::chrono::seconds(20));
        return recorder.GetLines("Bikeloft.LoginStatus");
    }

    // Counts requests by path and, when aGrant is given, by their "grant_type" field. Each
    // comparison adds 0 or 1: with one "authorization_code" and two "refresh_token" requests on a
    // path, asking for "refresh_token" gives 2 and asking without a grant gives 3. A request
    // without the field counts in the second case alone.
    int CountRequests(const std::string& aPath, const std::string& aGrant = "") const
    {
        int count = 0;
        for (const auto& request : _stub.GetRequests()) {
            const auto grant = request.Fields.find("grant_type");
            count +=
                request.Path == aPath && (aGrant.empty() || (grant != request.Fields.end() && grant->second == aGrant));
        }
        return count;
    }

    // A Vintaro segment with the one model "VN1" of 2024, added to the catalogue.
    std::shared_ptr<ModelVO> AddVintaroModel()
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = "Vintaro";
        segment->SegmentID = Segments::VINTARO;
        auto model = CatalogueTest::Model("VN1", 2024, 1000.0f, "WHT");
        model->SegmentID = Segments::VINTARO;
        model->SegmentFolder = "Vintaro";
        // The catalogue and the caller share this one model object; it is not copied, so a
        // configuration built on the returned pointer refers to the catalogue's own entry.
        segment->Models = {model};
        _facade->Retrieve<ProductDataProxy>()->GetSegments().push_back(segment);
        return model;
    }

    // A stored configuration in slot 0 of a Vintaro model the catalogue is given.
    void StoreConfiguration()
    {
        ASSERT_TRUE(_facade->Retrieve<ProductDataProxy>());
        auto model = AddVintaroModel();
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelData = model;
        config->ModelId = model->Code;
        config->LastModDate = "2026-12-01T10:00:00";
        // The save is passed NONE, while the check below looks the slot up under VINTARO, the
        // segment of the model.
        Profile()->SaveConfiguration(config, 0, Segments::NONE, true);
        ASSERT_TRUE(Profile()->IsConfiguration(0, Segments::VINTARO));
    }

    // Lines come grouped as logs, warnings, errors, not in the order of time. Good for asking
    // whether a text was logged at all, not for what came first.
    std::vector<std::string> AllLogLines() const
    {
        std::vector<std::string> lines = _log.Logs;
        lines.insert(lines.end(), _log.Warnings.begin(), _log.Warnings.end());
        lines.insert(lines.end(), _log.Errors.begin(), _log.Errors.end());
        return lines;
    }

    // Reads the settings file anew at each call; a missing "loginData" entry gives an empty text.
    std::string StoredLoginData() { return ReadJson(_data / "settings.json").value("loginData", ""); }

    // Builds a line in the recorder's format, name and number parted by a bar: a state with the
    // value 3 gives "Bikeloft.LoginStatus|3".
    static std::string Status(LoginState aState)
    {
        return "Bikeloft.LoginStatus|" + std::to_string(static_cast<int>(aState));
    }

    static constexpr const char* RIDER = "rider@bikeloft.test";
    static constexpr const char* DEALER = "dealer@bikeloft.test";
    static constexpr const char* NEWCOMER = "newcomer@bikeloft.test";

    IdpStub _stub;
    std::shared_ptr<WebApiProxy> _proxy;
    std::unique_ptr<ScriptedBrowser> _browser;
    // Taken once when the fixture is built; it does not run on by itself.
    std::chrono::system_clock::time_point _now = std::chrono::system_clock::now();
    std::string _previousConfig;
};

} // namespace AuthTest
