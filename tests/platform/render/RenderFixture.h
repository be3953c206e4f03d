/*
 * Gives rendering tests a shared start, end and colour check. SetUp starts a headless device, sets
 * a 64 by 48 screen and routes engine errors into a vector that HasError searches by substring.
 * TearDown looks for a pending GL error before the base class cleans up. ColorNear compares two
 * 8-bit colours channel by channel and prints both when they differ.
 */
#pragma once

#include "tests/support/RuntimeTest.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/render/Color.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "tests/support/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace RenderTest {

// Every rendering test runs on EGL without any display server.
using Testing::StartHeadlessDevice;

// Fresh engine and renderer state per test, a small screen (llvmpipe under
// the sanitizers is slow) and the errors of the engine log collected.
class RenderFixture : public Engine::Testing::RuntimeTest {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override
    {
        // A failed assertion here leaves SetUp at once, and gtest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(StartHeadlessDevice());
        Engine::Screen::SetSize(kWidth, kHeight);
        // Collected errors do not fail a test by themselves; a test that expects one has to ask
        // with HasError.
        Engine::Log::SetSink(Engine::LogType::Error,
                             [this](const std::string& aMessage) { errors.push_back(aMessage); });
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    }

    void TearDown() override
    {
        // An expectation, not an assertion, so the base teardown below still runs when an error is
        // found.
        EXPECT_TRUE(Render::GlCheck("test end")) << "a GL error was left pending";
        RuntimeTest::TearDown();
    }

    bool HasError(const std::string& aPart) const
    {
        for (const std::string& error : errors) {
            if (error.find(aPart) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> errors;
};

// Channel-wise comparison within a tolerance of 8-bit steps.
inline ::testing::AssertionResult ColorNear(const Render::Color32& aActual, const Render::Color32& aExpected,
                                            int aTolerance)
{
    // The tolerance is inclusive: 250 against 255 passes with 5 and fails with 4.
    auto near = [aTolerance](int aLeft, int aRight) { return std::abs(aLeft - aRight) <= aTolerance; };
    if (near(aActual.r, aExpected.r) && near(aActual.g, aExpected.g) && near(aActual.b, aExpected.b) &&
        near(aActual.a, aExpected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(aActual.r) << ", " << int(aActual.g) << ", "
                                         << int(aActual.b) << ", " << int(aActual.a) << "), expected ("
                                         << int(aExpected.r) << ", " << int(aExpected.g) << ", " << int(aExpected.b)
                                         << ", " << int(aExpected.a) << ") within " << aTolerance;
}

} // namespace RenderTest
