/*
 * Lets camera tests run the world map's camera mediator without the real city scene. SetUp
 * prepares time, screen, scripted input and the main camera; a test then calls MakeRig to register
 * the mediator and CityLoaded to build the markers and announce them. From there frames are
 * stepped by hand, by count, until a condition holds or until the input script ends. Warnings and
 * the targets of "moveTo" notifications are gathered on the side for the test to check.
 */
#pragma once

#include "tests/src/worldmap/WorldMapFixture.h"
#include "tests/support/EngineLogCapture.h"

#include "src/toolkit/input/InputController.h"
#include "src/worldmap/components/CameraComponent.h"
#include "src/worldmap/components/CameraPanComponent.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"
#include "src/worldmap/views/WorldMapViewCameraMediator.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/GameObject.h"
#include "platform/mvc/Notification.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "tests/support/ScriptedInputSource.h"

#include <memory>
#include <string>
#include <vector>

// The world map's proxies with scripted input, the input controller, the
// main scene's "Main Camera" and the camera rig's mediator; a small city of
// named markers stands in for the city scene. One fixed step per frame.
class RigFixture : public WorldMapFixture {
protected:
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        // Collected for Warned, which searches them by a part of their text.
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { warnings.push_back(aText); });
        Engine::Time::SetCaptureDeltaTime(0.02f);
        Engine::Screen::SetSize(1280, 720);
        // With 96 pixels to a unit, a scripted move of 192 pixels counts as 2 units.
        Input::GestureSystem::Instance().SetPixelsPerUnit(96.0f);
        // The scripted input is installed before the input controller is created.
        script = Testing::InstallScriptedInput();
        Engine::GameObject::Create(InputController::OBJECT_NAME)->AddComponent<InputController>();
        segmentCamera = Engine::GameObject::Create("Main Camera");
        segmentCamera->AddComponent<Render::Camera>()->SetFieldOfView(60.0f);
        segmentCamera->AddComponent<Audio::AudioListener>();
        _listener = facade->AddSendListener([this](const Mvc::Notification& aNote) {
            if (aNote.GetName() != "moveTo") {
                return;
            }
            const auto* target = aNote.GetBody().As<Engine::Ref<Engine::GameObject>>();
            // A body of another type and an empty reference are both noted as "null", so the list
            // keeps one entry for each "moveTo" and its order can be checked.
            moveTargets.push_back(target && *target ? (*target)->GetName() : std::string("null"));
        });
    }

    void TearDown() override
    {
        log.reset();
        // The listener captures this fixture, so it is removed while the facade is still there,
        // before the base class tears down.
        facade->RemoveSendListener(_listener);
        WorldMapFixture::TearDown();
    }

    // Registers the rig's mediator: the rig is made from its resource.
    void MakeRig()
    {
        rig = std::make_shared<WorldMapView::WorldMapViewCameraMediator>();
        facade->RegisterMediator(rig);
        // ASSERT leaves only MakeRig, not the test that called it; a test goes on after a failure
        // here unless it checks for one.
        ASSERT_TRUE(rig->GetRig()) << "no Prefabs/Camera";
    }

    Engine::GameObject* Marker(Engine::GameObject* aParent, const std::string& aName, glm::vec3 aPosition)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        if (aParent) {
            object->GetTransform()->SetParent(aParent->GetTransform());
        }
        // The position is set after the parent, so attaching the marker cannot shift it. A null
        // parent leaves the marker at the top level.
        object->GetTransform()->SetPosition(aPosition);
        return object;
    }

    // Cameras: the overview, Circuita's and Streetax's positions; look
    // targets of both, Streetax without an info target.
    void City(bool aWithLookTargets = true)
    {
        // Each call appends another city, and cities.back() is the one being filled; a test can
        // thus load a second city and still reach the first by index.
        cities.push_back(Engine::GameObject::Create("WorldMapView_Environment"));
        Engine::GameObject* cameras = Marker(cities.back(), "Cameras", {0, 0, 0});
        Marker(cameras, "Cam_Overview", {0, 260, -25})->GetTransform()->SetLocalScale({1, 1, 60});
        Marker(cameras, "Cam_CR_Carousel", {40, 45, 20})->GetTransform()->SetLocalScale({1, 1, 27});
        Marker(cameras, "Cam_CR_Info", {50, 22, 40})->GetTransform()->SetLocalScale({1, 1, 27});
        Marker(cameras, "Cam_SX_Carousel", {-40, 45, 20});
        Marker(cameras, "Cam_SX_Info", {-30, 22, 40});
        Marker(cities.back(), "World Centre", {0, 0, 0});
        // Without look targets the "LookTargets" parent is absent as well, not merely empty.
        if (aWithLookTargets) {
            Engine::GameObject* targets = Marker(cities.back(), "LookTargets", {0, 0, 0});
            Marker(targets, "Circuita_LookTarget", {40, 0, 70});
            Marker(targets, "Circuita_LookTarget_Zoom", {40, 4, 70});
            Marker(targets, "Circuita_LookTarget_Info", {52, 2, 70});
            Marker(targets, "Streetax_LookTarget", {-40, 0, 70});
            Marker(targets, "Streetax_LookTarget_Zoom", {-40, 4, 70});
        }
    }

    // The city loaded, as its scene announces it.
    void CityLoaded(bool aWithLookTargets = true)
    {
        // The markers must exist before the note goes out, so that whoever handles it can find
        // them.
        City(aWithLookTargets);
        facade->SendNotification(WorldMapView::Note::ENVIRONMENT_LOADED);
    }

    // These three shortcuts go through rig, which is null until MakeRig has run.
    WorldMapView::CameraComponent* Camera() const { return rig->GetCameraComponent(); }
    WorldMapView::CameraPanComponent* Pan() const { return rig->GetPanComponent(); }
    Engine::Transform* RigTransform() const { return rig->GetRig()->GetTransform(); }

    static void Step(int aFrames = 1)
    {
        // One frame is 0.02 s, so 50 frames make a second.
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    // Frames until aDone holds (at most aLimit); how many ran.
    template <class F>
    static int StepUntil(F aDone, int aLimit = 400)
    {
        // The condition is tested before the first frame, so 0 means it already held. A result
        // equal to aLimit may mean it never held, so the caller has to check the condition again.
        // The default of 400 frames is 8 s.
        int frames = 0;
        while (!aDone() && frames < aLimit) {
            Step();
            ++frames;
        }
        return frames;
    }

    void RunScript()
    {
        // There is no frame limit as in StepUntil: the script has to come to its end.
        while (!script->IsDone()) {
            Step();
        }
    }

    bool Warned(const std::string& aPart) const
    {
        for (const std::string& warning : warnings) {
            // Any part of a warning matches, with upper and lower case told apart.
            if (warning.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Input::ScriptedInput* script = nullptr;
    Engine::GameObject* segmentCamera = nullptr;
    std::vector<Engine::GameObject*> cities;
    std::shared_ptr<WorldMapView::WorldMapViewCameraMediator> rig;
    std::vector<std::string> warnings;
    // Stays null unless a test starts a capture; TearDown drops it first.
    std::unique_ptr<Engine::Testing::EngineLogCapture> log;
    // The target of every "moveTo", by name.
    std::vector<std::string> moveTargets;

private:
    int _listener = -1;
};
