/*
 * Shared base for the UI tests: it builds a small live UI for each test and offers helpers to fill
 * it. SetUp prepares screen, logging and content first, then installs the UI and creates the root
 * canvas, and tests hang their elements below Root(). The driver declared in the base class plays
 * the user's part, finding objects by paths such as "UI/Field".
 */
#pragma once

#include "tests/support/UiRuntimeTest.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "tests/support/SourceContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

namespace UiTest {

// The Noto fallback faces of the build's folders (Debian's fonts-noto-core,
// fonts-noto-cjk and fonts-noto-color-emoji).
inline bool HaveFallbackFonts()
{
    bool sans = false;
    bool cjk = false;
    bool emoji = false;
    // Each flag stays set once its file is found, so the three faces may lie in different folders.
    // Without any folder the result is false.
    for (const std::string& dir : UI::Font::GetFallbackDirectories()) {
        const std::filesystem::path folder(dir);
        sans = sans || std::filesystem::exists(folder / "NotoSans-Regular.ttf");
        cjk = cjk || std::filesystem::exists(folder / "NotoSansCJK-Regular.ttc");
        emoji = emoji || std::filesystem::exists(folder / "NotoColorEmoji.ttf");
    }
    return sans && cjk && emoji;
}

// A fresh engine with an 800 x 600 screen, the UI installed, one root
// canvas "UI" and an event system; warnings and errors are collected.
class UiFixture : public Engine::Testing::UiRuntimeTest {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override
    {
        // The size is set before the canvas exists, so its first layout already uses 800 x 600.
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Log::SetSink(Engine::LogType::Error, [this](const std::string& aText) { errors.push_back(aText); });
        Engine::Log::SetSink(Engine::LogType::Warning, [this](const std::string& aText) { warnings.push_back(aText); });
        // Plain log messages are dropped, so only warnings and errors are kept.
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
        Testing::UseSourceContent();
        UI::UISystem::Install();
        canvasObject = Engine::GameObject::Create("UI");
        canvasObject->AddComponent<UI::RectTransform>();
        canvas = canvasObject->AddComponent<UI::Canvas>();
        driver = std::make_unique<UI::UiDriver>();
        UI::Canvas::ForceUpdateCanvases();
    }

    // A child object with a rect transform: anchors, pivot, position, size.
    static UI::RectTransform* MakeRect(const std::string& aName, Engine::Transform* aParent, glm::vec2 aAnchorMin,
                                       glm::vec2 aAnchorMax, glm::vec2 aPosition, glm::vec2 aSize,
                                       glm::vec2 aPivot = glm::vec2(0.5f))
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        auto* rect = object->AddComponent<UI::RectTransform>();
        rect->SetParent(aParent, false);
        rect->SetAnchors(aAnchorMin, aAnchorMax);
        rect->SetPivot(aPivot);
        rect->SetSizeDelta(aSize);
        // The position places the pivot: at x = 100 with width 200, the default pivot spans 0 to
        // 200 and a zero pivot 100 to 300. Anchors {0, 0} to {1, 1} with zero size and position
        // fill the parent.
        rect->SetAnchoredPosition(aPosition);
        return rect;
    }

    Engine::Transform* Root() const { return canvasObject->GetTransform(); }

    // Null until SetUp has run, so Root() must not be called earlier.
    Engine::GameObject* canvasObject = nullptr;
    UI::Canvas* canvas = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace UiTest
