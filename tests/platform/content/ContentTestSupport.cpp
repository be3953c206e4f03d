/*
 * Gives the content tests their marker component, the paths of their prebuilt data and the fixture
 * that runs the engine by hand. SetUp points the engine at the test resources and routes its log
 * into vectors, which ErrorsContain then searches. Frames advance when a test steps them, either
 * by count or until a predicate holds.
 */
#include "ContentTestSupport.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/Resources.h"
#include "platform/content/TemplateReferences.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Player.h"
#include "tests/support/StepUntil.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace ContentTest {

// The strings are the property names a template uses, so renaming one breaks the fixtures that set
// it.
void Marker::DescribeProperties(Engine::PropertyTable<Marker> aTable)
{
    aTable.Field("value", &Marker::value)
        .Field("label", &Marker::label)
        .Reference("target", &Marker::target)
        .Reference("peer", &Marker::peer)
        .Asset("note", &Marker::note)
        .Custom("item", [](Marker& aMarker, const nlohmann::json& aJson, std::string&) {
            // Stores whatever the lookup gives and reports success, so a reference that finds
            // nothing is not an error at this point.
            aMarker.item = Engine::TemplateReferences::GetTemplate(aJson);
            return true;
        });
}

void RegisterTestComponents()
{
    Engine::ComponentRegistry::Register<Marker>("Marker");
}

std::filesystem::path BundleDir()
{
    return CONTENT_TEST_BUNDLES;
}

std::filesystem::path BundleFile(const std::string& aBundleName)
{
    // Bundle names may contain slashes: "bikes/xr9" becomes Linux/bikes/xr9 below the bundle
    // folder.
    return BundleDir() / "Linux" / aBundleName;
}

std::filesystem::path ResourceDir()
{
    return CONTENT_TEST_RESOURCES;
}

std::filesystem::path BuilderPath()
{
    return CONTENT_TEST_BUILDER;
}

void Fixture::SetUp()
{
    RegisterTestComponents();
    // The counter is static and would otherwise carry over from the previous test.
    Marker::sAwakeCount = 0;
    Engine::Resources::SetRoot(ResourceDir());
    // The sink keeps a pointer to this fixture, so it must not be called once the fixture is gone.
    Engine::Log::SetSink(Engine::LogType::Error, [this](const std::string& aText) { errors.push_back(aText); });
    Engine::Log::SetSink(Engine::LogType::Warning, [this](const std::string& aText) { warnings.push_back(aText); });
    Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    Engine::SceneManager::CreateScene("Main");
}

void Fixture::TearDown()
{
    RuntimeTest::TearDown();
}

bool Fixture::StepUntil(const std::function<bool()>& aDone, int aMaxFrames)
{
    return Engine::Testing::StepFramesUntil(aDone, aMaxFrames);
}

bool Fixture::StepUntilDone(const std::function<bool()>& aDone, double aSeconds)
{
    // Uses the steady clock, so a change of the system time can't shorten or stretch the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(aSeconds);
    // The predicate is tested before the first step: a condition that already holds returns
    // without advancing a frame.
    while (!aDone()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Engine::Player::Step();
        // Gives worker threads time to run instead of spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Fixture::StepFrames(int aFrames)
{
    for (int i = 0; i < aFrames; ++i)
        Engine::Player::Step();
}

bool Fixture::ErrorsContain(const std::string& aText) const
{
    for (const auto& line : errors)
        if (line.find(aText) != std::string::npos)
            return true;
    return false;
}

int Fixture::CountMarkers()
{
    // The argument true includes inactive objects.
    return static_cast<int>(Engine::GameObject::FindObjectsOfType<Marker>(true).size());
}

} // namespace ContentTest
