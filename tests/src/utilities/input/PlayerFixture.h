/*
 * Base fixture for tests that play input into a running player without a window. Setup installs
 * the scripted input and listens on the application facade; tests then queue events on the script,
 * advance frames, and look at the sent list. The input controller is left out until a test asks
 * for it.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/mvc/Facade.h"
#include "src/core/ApplicationFacade.h"
#include "src/toolkit/input/InputController.h"
#include "tests/support/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless player with scripted input, the main scene's input controller
// and a record of the notifications sent on the application facade.
class PlayerFixture : public Engine::Testing::RuntimeTest {
protected:
    PlayerFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    Input::ScriptedInput* script = nullptr;
    InputController* controller = nullptr;
    std::vector<std::string> sent;

    void SetUp() override
    {
        Input::GestureSystem::Instance().SetPixelsPerUnit(96.0f);
        script = Testing::InstallScriptedInput();
        ApplicationFacade* facade = ApplicationFacade::GetInstance();
        // Records each notification as name, bar and body text, so one with an empty body ends in
        // the bar.
        _listener = facade->AddSendListener([this](const Mvc::Notification& aNote) {
            sent.push_back(aNote.GetName() + "|" + aNote.GetBody().ToString());
        });
    }

    // Until this is called controller is null, since setup does not create one.
    InputController* AddController()
    {
        Engine::GameObject* object = Engine::GameObject::Create(InputController::OBJECT_NAME);
        controller = object->AddComponent<InputController>();
        return controller;
    }

    void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    // Runs frames until the script has nothing left. A script that is already done runs no frame,
    // so effects that need a further frame call for a Step or a longer NextFrame in the script.
    void RunScript()
    {
        while (!script->IsDone()) {
            Step();
        }
    }

private:
    int _listener = -1;
};
