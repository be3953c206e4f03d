#pragma once

#include "tests/support/RuntimeTest.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"

#include <memory>

namespace Engine::Testing {

// A runtime test that drives the UI: the derived fixture makes the driver
// last in its SetUp (once the UI is installed); it goes before the runtime
// is reset.
class UiRuntimeTest : public RuntimeTest {
protected:
    using RuntimeTest::RuntimeTest;

    void TearDown() override
    {
        driver.reset();
        RuntimeTest::TearDown();
    }

    // The application's root "UI": a screen canvas with two placeholder
    // children, so views land at sibling index 2.
    static GameObject* MakeUiRoot()
    {
        GameObject* ui = GameObject::Create("UI");
        ui->AddComponent<UI::RectTransform>();
        ui->AddComponent<UI::Canvas>();
        for (const char* name : {"Background", "Hud"}) {
            GameObject* child = GameObject::Create(name);
            child->AddComponent<UI::RectTransform>()->SetParent(ui->GetTransform(), false);
        }
        return ui;
    }

    std::unique_ptr<UI::UiDriver> driver;
};

} // namespace Engine::Testing
