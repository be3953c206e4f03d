/*
 * Prepares the engine for the tests of generated content and gives them the paths to it. The
 * global environment registers the component and asset types once per process; Fixture::SetUp then
 * gives each test a renderer, a scene, log sinks and a loaded catalogue. The folders come from
 * macros the build defines.
 */
#include "DemoContentFixture.h"

#include "src/toolkit/effects/EffectsAssets.h"
#include "src/toolkit/effects/EffectsComponents.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetTypes.h"
#include "platform/content/Resources.h"
#include "platform/engine/Player.h"
#include "tests/support/StepUntil.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponents.h"

#include <cstdlib>

namespace DemoContentTest {

namespace {

// The render components (lights) and the effects' components and assets
// (the showrooms' EnvironmentProbe and lighting settings) and the colliders
// (the bike parts' and the carousel's) are registered for the documents; the
// content's asset types register the mesh components.
class Environment : public ::testing::Environment {
public:
    // Runs once, before the first test. The display variables are removed first, so that code run
    // later in the process finds no display to connect to.
    void SetUp() override
    {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        Render::RenderComponents::Register();
        Physics::PhysicsComponents::Register();
        EffectsComponents::Register();
        EffectsAssets::Register();
        // The result is dropped; the lookup is made for the registration that comes with it.
        Engine::AssetTypes::Find(typeid(Render::Mesh));
    }
};

// The initialiser runs before main, early enough for the environment to be known when the tests
// start. GoogleTest owns the object and deletes it, so it must not be deleted here.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

std::filesystem::path OutDir()
{
    return DEMOCONTENT_TEST_OUT;
}

std::filesystem::path BundleRoot()
{
    return OutDir() / "assetbundles" / "v1.2";
}

std::filesystem::path BundleFile(const std::string& aBundleName)
{
    return BundleRoot() / "Linux" / aBundleName;
}

std::filesystem::path SourceContent()
{
    return DEMOCONTENT_TEST_SOURCE;
}

void Fixture::SetUp()
{
    // The device is created only when none is ready, so later tests can go on using the first one.
    ASSERT_TRUE(Render::GraphicsDevice::IsReady() || Render::GraphicsDevice::InitHeadless());
    Engine::SceneManager::CreateScene("Main");
    // Set before the catalogue is loaded, so errors logged while loading are collected too. The
    // sink holds this and may run only while the fixture exists.
    Engine::Log::SetSink(Engine::LogType::Error, [this](const std::string& aText) { errors.push_back(aText); });
    Engine::Log::SetSink(Engine::LogType::Warning, [](const std::string&) {});
    Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    std::string error;
    ASSERT_TRUE(catalogue.Load(SourceContent(), error)) << error;
}

void Fixture::TearDown()
{
    RuntimeTest::TearDown();
}

bool Fixture::StepUntil(const std::function<bool()>& aDone, int aMaxFrames)
{
    return Engine::Testing::StepFramesUntil(aDone, aMaxFrames);
}

} // namespace DemoContentTest
