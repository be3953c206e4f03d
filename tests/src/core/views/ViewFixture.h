/*
 * Gives view tests a mediator that records the calls reaching it and a fixture that prepares
 * screen, log sinks, UI and facade before each test. A test registers a mediator by name,
 * component and path, drives the UI, then reads the recorded vectors and counters. Warnings and
 * errors logged on the way are collected in the fixture, so a test can check them as well.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/UiRuntimeTest.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "src/toolkit/views/BaseViewBehavior.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/toolkit/views/CoreViewMediator.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/ui/UiDriver.h"
#include "tests/support/SourceContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

namespace ViewTest {

// A mediator that counts what the base calls and wires the view's button,
// as derived mediators do.
class TestViewMediator : public CoreViewMediator {
public:
    TestViewMediator(const std::string& aName, const std::string& aComponent, const std::string& aPath)
        : CoreViewMediator(aName, aComponent, aPath)
    {}

    using CoreViewMediator::BringViewToFront;
    using CoreViewMediator::FindView;
    using CoreViewMediator::TextFor;
    using CoreViewMediator::ViewLookup;

    // The base call comes first because the lines after it ask for the view object and base view
    // it is expected to have set up. A view without a Panel/OKButton, or without a Button on it,
    // gets no click listener and the test goes on, so prefabs of other shapes can be used too.
    void InstantiateComponent() override
    {
        CoreViewMediator::InstantiateComponent();
        Engine::GameObject* view = GetViewObject();
        Engine::Transform* ok = view ? view->GetTransform()->Find("Panel/OKButton") : nullptr;
        if (auto* button = ok ? ok->GetGameObject()->GetComponent<UI::Button>() : nullptr) {
            // The listener captures this, so the mediator must still exist whenever the button can
            // be clicked.
            button->GetOnClick().AddListener([this] { clicks.push_back("ok"); });
        }
        if (CoreViewBehavior* base = GetBaseView()) {
            // Assignment, not an added listener: a callback set here earlier is replaced. It
            // records the flag of each state update in order.
            base->OnStateUpdate = [this](bool aShow) { stateUpdates.push_back(aShow); };
        }
    }
    // Counts the call before passing it on, so the base's close handling still runs, unlike in the
    // recording overrides below.
    void HandleCloseView() override
    {
        ++closes;
        CoreViewMediator::HandleCloseView();
    }
    // This override and the Handle overrides after it record the call and do not run the base
    // version, so a test sees which handler was reached without further effects.
    void OnStartView() override { ++starts; }
    void HandleCoreApplicationPrepared() override { handled.push_back("prepared"); }
    void HandleProductDataLoaded() override { handled.push_back("productData"); }
    void HandleApplicationReady() override { handled.push_back("ready"); }
    void HandleScreenSizeUpdated() override { handled.push_back("screen"); }
    // A null argument is recorded under its own text, so a test can tell a notification without a
    // usable body from one that carried a segment. The model and camera handlers do the same.
    void HandleSegmentUpdated(std::shared_ptr<SegmentVO> aSegment) override
    {
        handled.push_back(aSegment ? "segment" : "segment(null)");
    }
    void HandleModelUpdated(std::shared_ptr<ModelVO> aModel) override
    {
        handled.push_back(aModel ? "model" : "model(null)");
    }
    void HandleCameraDataLoaded() override { handled.push_back("cameraData"); }
    void HandleCameraAngleUpdated(std::shared_ptr<CameraTargetVO> aTarget) override
    {
        handled.push_back(aTarget ? "camera" : "camera(null)");
    }

    std::vector<std::string> clicks;
    // Handler names in the order of their calls; comparing the whole vector checks order and
    // repetitions together.
    std::vector<std::string> handled;
    std::vector<bool> stateUpdates;
    int closes = 0;
    int starts = 0;
};

// Engine, UI and a facade of their own per test; the root "UI" is a screen
// canvas of 800 x 600 with two placeholder children, so views land at
// sibling index 2.
class ViewFixture : public Engine::Testing::UiRuntimeTest {
protected:
    ViewFixture() : UiRuntimeTest(&CoreRuntime::AddLayers) {}

    static constexpr const char* kFacadeKey = "CoreViewTest";

    void SetUp() override
    {
        Engine::Screen::SetSize(800, 600);
        // Plain log output is dropped, while warnings and errors are kept for the test. Those two
        // sinks capture this and write to members of the fixture.
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
        Engine::Log::SetSink(Engine::LogType::Warning, [this](const std::string& aText) { warnings.push_back(aText); });
        Engine::Log::SetSink(Engine::LogType::Error, [this](const std::string& aText) { errors.push_back(aText); });
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        Testing::UseSourceContent();
        UI::UISystem::Install();
        // The fixture keeps a plain pointer and does not delete the facade.
        facade = Mvc::Facade::GetInstance(kFacadeKey);
        driver = std::make_unique<UI::UiDriver>();
    }

    // The facade and the caller share the mediator, so a test can still read its records after the
    // facade has let go of it.
    std::shared_ptr<TestViewMediator> Register(const std::string& aName, const std::string& aComponent,
                                               const std::string& aPath = "Prefabs/Views/")
    {
        auto mediator = std::make_shared<TestViewMediator>(aName, aComponent, aPath);
        facade->RegisterMediator(mediator);
        return mediator;
    }

    // Returns -1 if there is no view or it has no CanvasGroup. That lies outside the alpha range,
    // so a missing view is not mistaken for one faded out to 0.
    static float AlphaOf(const CoreViewMediator& aMediator)
    {
        Engine::GameObject* view = aMediator.GetViewObject();
        auto* group = view ? view->GetComponent<UI::CanvasGroup>() : nullptr;
        return group ? group->GetAlpha() : -1.0f;
    }

    Mvc::Facade* facade = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

} // namespace ViewTest
