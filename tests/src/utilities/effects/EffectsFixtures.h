/*
 * Gives the effects tests two nested setups and a colour comparison. EngineFixture builds the
 * engine with the layers that CoreRuntime adds, and Step advances it by whole frames.
 * RenderFixture puts a headless GL device underneath, collects error log lines while the test runs
 * and turns them into a failure in TearDown. A test can read a render texture back with Read and
 * compare its pixels through ColorNear.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/RuntimeTest.h"
#include "tests/platform/render/SceneBuilder.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gyroscope.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/GlCheck.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/toolkit/effects/ProductShaders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace EffectsTest {

// Engine, renderer state and sensors fresh for every test, the product's
// shaders registered; warnings and errors of AppLogger are logged, not
// thrown, as in the applications.
class EngineFixture : public Engine::Testing::RuntimeTest {
protected:
    EngineFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        ProductShaders::Register();
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }
};

// A headless GL device on a small screen (llvmpipe under the sanitizers is
// slow); GL errors left pending fail the test.
class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override
    {
        // The device must be up before the base setup registers the shaders. A failed ASSERT here
        // returns at once and GoogleTest skips the test body, though TearDown still runs.
        ASSERT_TRUE(Testing::StartHeadlessDevice());
        EngineFixture::SetUp();
        Engine::Screen::SetSize(kWidth, kHeight);
        // The sink captures this fixture, so it may be called only while the test object lives.
        Engine::Log::SetSink(Engine::LogType::Error, [this](const std::string& aText) { errors.push_back(aText); });
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    }

    void TearDown() override
    {
        EXPECT_TRUE(Render::GlCheck("test end")) << "a GL error was left pending";
        // The message is streamed only when the expectation fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EngineFixture::TearDown();
    }

    // The camera's target read back.
    static std::shared_ptr<Render::Texture2D> Read(const std::shared_ptr<Render::RenderTexture>& aTarget)
    {
        // ReadPixels names no source; it reads whichever target is active, so the target has to be
        // set first. Afterwards no target is active, even if another one was before the call.
        Render::RenderTexture::SetActive(aTarget);
        auto image = Render::Texture2D::Create(aTarget->GetWidth(), aTarget->GetHeight());
        image->ReadPixels(0, 0, aTarget->GetWidth(), aTarget->GetHeight(), 0, 0);
        Render::RenderTexture::SetActive(nullptr);
        return image;
    }

    std::vector<std::string> errors;
};

inline ::testing::AssertionResult ColorNear(const Render::Color32& aActual, const Render::Color32& aExpected,
                                            int aTolerance)
{
    // Channels are subtracted as int, so a difference may be negative before abs. The limit is
    // inclusive: with tolerance 2, 100 against 102 passes and 103 fails.
    auto near = [aTolerance](int aLeft, int aRight) { return std::abs(aLeft - aRight) <= aTolerance; };
    if (near(aActual.r, aExpected.r) && near(aActual.g, aExpected.g) && near(aActual.b, aExpected.b) &&
        near(aActual.a, aExpected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(aActual.r) << ", " << int(aActual.g) << ", "
                                         << int(aActual.b) << ", " << int(aActual.a) << "), expected ("
                                         << int(aExpected.r) << ", " << int(aExpected.g) << ", " << int(aExpected.b)
                                         << ", " << int(aExpected.a) << ") within " << aTolerance;
}

} // namespace EffectsTest
