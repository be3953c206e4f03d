/*
 * Gives each loader test a small world of its own: a stub server answers from one folder, built-in
 * copies lie in a second and the cache in a third, so a test decides what a source holds by
 * writing files. A test queues items from MakeItem, starts the loader and lets RunUntilIdle step
 * engine frames until the callbacks have filled an Outcome. Log lines and facade notifications are
 * collected on the side for later checks. SetUp has to start the stub before it makes the loader,
 * because the loader takes its server address from the stub.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/net/WebClient.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"
#include "tests/support/NotificationRecorder.h"
#include "tools/contentstub/ContentStub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace CachingLoaderTest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An application behaviour that hosts routines and nothing else: no start-up,
// no logger set-up of its own.
class HostBehaviour : public CoreBehaviour {
public:
    HostBehaviour() { DebugLogs = false; }

protected:
    void InitializeLogger() override {}
    void OnStart() override {}
};

// The loader on a facade of its own with an application behaviour, an app
// data folder, built-in copies and a content-network stub, all in a temporary
// folder.
class CachingLoaderFixture : public Engine::Testing::RuntimeTest {
protected:
    CachingLoaderFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    static constexpr const char* FACADE_KEY = "CachingLoaderTest";

    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the name has to be a writable array;
        // every test gets a new folder this way.
        char pattern[] = "/tmp/bikeloft-loader-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _root = pattern;
        fs::create_directories(_root / "appdata");
        fs::create_directories(_root / "content");
        fs::create_directories(_root / "server");

        Engine::Application::SetPersistentDataPath((_root / "appdata").string());
        ResourceLoader::SetContentRoot(_root / "content");
        // With throwing off, a load that logs a warning or an error carries on to its next source,
        // and the test inspects the collected text afterwards.
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetThrowErrors(false);
        AppLogger::SetLogCallback([this](const std::string& aText) { _logs.push_back(aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { _warnings.push_back(aText); });
        // Errors go into the same list as warnings and differ by the prefix alone, so a search for
        // a plain warning text does not match an error.
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { _warnings.push_back("ERROR " + aText); });

        _stub = std::make_unique<ContentStub>(_root / "server");
        // Longer than the 2 s feed time-out set in MakeLoader, so a hanging request is ended by
        // the loader giving up and not by the stub.
        _stub->SetHangLimit(10s);
        ASSERT_TRUE(_stub->Start());

        _facade = ApplicationFacade::GetInstance(FACADE_KEY);
        ASSERT_NE(_facade, nullptr);
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        Engine::GameObject* host = Engine::GameObject::Create("Application");
        _behaviour = host->AddComponent<HostBehaviour>();
        _behaviour->SetFacade(_facade);
        _facade->RegisterProxy(std::make_shared<ApplicationProxy>(_behaviour));
        _loader = MakeLoader();
    }

    void TearDown() override
    {
        // Network work stops first, while the stub and the facade still exist. The recorder refers
        // to the facade and so goes before the runtime is torn down; the folder goes last, once
        // the stub no longer serves from it.
        Net::WebClient::Shutdown();
        _recorder.reset();
        RuntimeTest::TearDown();
        _stub.reset();
        std::error_code ec;
        fs::remove_all(_root, ec);
    }

    // A fresh loader registered in place of the last one, as after a restart.
    CachingLoaderProxy* MakeLoader()
    {
        // The old loader leaves before the new one takes the same name. Files in the cache folder
        // stay, which lets a test read back what the previous loader stored.
        if (_facade->HasProxy(CachingLoaderProxy::NAME))
            _facade->RemoveProxy(CachingLoaderProxy::NAME);
        auto loader = std::make_shared<CachingLoaderProxy>();
        _facade->RegisterProxy(loader);
        loader->SetServerPath(_stub->BaseUrl());
        loader->SetFeedTimeout(2s);
        // The local shared pointer ends here, so the raw pointer is good only while the facade
        // keeps the proxy registered. Assign the result to _loader, since RunUntilIdle works on
        // that member.
        return loader.get();
    }

    static void WriteFile(const fs::path& aFile, const std::string& aText)
    {
        fs::create_directories(aFile.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the loader looks for it. An existing file is overwritten.
        std::ofstream(aFile, std::ios::binary) << aText;
    }
    static std::string ReadFile(const fs::path& aFile)
    {
        // A file that does not exist reads as an empty string, so a comparison with expected text
        // fails without an exception.
        std::ifstream in(aFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // aPath below the feed base, e.g. "zor-prod-eu/en/segments/index.json".
    void ServeOnline(const std::string& aPath, const std::string& aText)
    {
        WriteFile(_root / "server" / "v4.0" / aPath, aText);
    }
    // aName below the built-in copies, e.g. "zor-prod-eu/en/segments/index".
    void ServeBuiltIn(const std::string& aName, const std::string& aText)
    {
        WriteFile(_root / "content" /
                      (std::string(CachingLoaderProxy::FALLBACK_RESOURCE_PATH) + "v4.0/" + aName + ".json"),
                  aText);
    }
    fs::path CacheFile(const std::string& aName) const { return _root / "appdata" / "cache" / aName; }

    // Counts instead of flags, so that a callback that runs twice for one item is noticed.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        std::string id;
        std::string text;
        std::string error;
    };

    std::shared_ptr<FeedItemVO> MakeItem(FeedTypes aType, Outcome& aOutcome, const std::string& aId = "")
    {
        // Both callbacks hold a reference to aOutcome, so it has to outlive the loading of the
        // item.
        return std::make_shared<FeedItemVO>(
            aId, aType,
            [&aOutcome](const std::string& aItemId, FeedTypes, const std::string& aText) {
                ++aOutcome.successes;
                aOutcome.id = aItemId;
                aOutcome.text = aText;
            },
            [&aOutcome](const std::string& aError, FeedTypes) {
                ++aOutcome.failures;
                aOutcome.error = aError;
            });
    }

    // Steps frames until the loader is idle (or aLimit of real time passed).
    bool RunUntilIdle(std::chrono::milliseconds aLimit = 8s)
    {
        auto end = std::chrono::steady_clock::now() + aLimit;
        // Frames are stepped on the test's own thread; the short sleep gives a download real time
        // to proceed. A loader that is already idle returns true without a single frame.
        while (_loader->IsLoading() && std::chrono::steady_clock::now() < end) {
            Engine::Player::Step();
            std::this_thread::sleep_for(1ms);
        }
        return !_loader->IsLoading();
    }

    bool HasWarning(const std::string& aText) const
    {
        // Compares whole lines; a test that knows only the start of a message searches _warnings
        // itself.
        return std::find(_warnings.begin(), _warnings.end(), aText) != _warnings.end();
    }

    fs::path _root;
    std::unique_ptr<ContentStub> _stub;
    ApplicationFacade* _facade = nullptr;
    std::unique_ptr<NotificationRecorder> _recorder;
    HostBehaviour* _behaviour = nullptr;
    CachingLoaderProxy* _loader = nullptr;
    std::vector<std::string> _logs;
    std::vector<std::string> _warnings;
};

} // namespace CachingLoaderTest
