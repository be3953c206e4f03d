#pragma once

#include "tests/platform/ui/UiFixture.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/UiDrawing.h"

#include "platform/engine/Screen.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace UiTest {

// A UiFixture that draws: the graphics device on EGL without a display, the
// renderer installed and a screen of the size the test names (a small one
// keeps llvmpipe quick). A test that builds on it returns from its own SetUp
// when this one failed (HasFatalFailure).
class DrawnUiFixture : public UiFixture {
protected:
    DrawnUiFixture(int aScreenWidth, int aScreenHeight) : _screenWidth(aScreenWidth), _screenHeight(aScreenHeight) {}

    void SetUp() override
    {
        ASSERT_TRUE(Testing::StartHeadlessDevice());
        UiFixture::SetUp();
        Testing::InstallUiDrawing();
        Engine::Screen::SetSize(_screenWidth, _screenHeight);
    }

    void TearDown() override
    {
        Testing::ReleaseUiDrawing();
        UiFixture::TearDown();
    }

public:
    // A flat coloured image, its bottom left corner at aMin of aParent (the
    // root canvas by default).
    UI::Image* Box(const std::string& aName, glm::vec2 aMin, glm::vec2 aSize, Render::Color aColor,
                   Engine::Transform* aParent = nullptr)
    {
        UI::RectTransform* rect = MakeRect(aName, aParent ? aParent : Root(), {0, 0}, {0, 0}, aMin, aSize, {0, 0});
        auto* image = rect->GetGameObject()->AddComponent<UI::Image>();
        image->SetColor(aColor);
        return image;
    }

private:
    int _screenWidth;
    int _screenHeight;
};

} // namespace UiTest
