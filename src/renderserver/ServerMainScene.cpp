/*
 * Builds the scene the server renders in. Create registers the component types and shaders before
 * it makes objects, adds the main camera, and then wakes an application object whose behaviour
 * already holds its settings. CreateMainCamera reuses an existing input controller but makes a new
 * camera on each call.
 */
#include "src/renderserver/ServerMainScene.h"

#include "src/startup/ComponentTypes.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/input/InputController.h"
#include "src/toolkit/effects/ProductShaders.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

void ServerMainScene::RegisterComponents()
{
    ComponentTypes::RegisterAll();
}

Render::Camera* ServerMainScene::CreateMainCamera()
{
    // The orbit camera listens to the input controller; the server feeds it no input.
    if (!Engine::GameObject::Find(InputController::OBJECT_NAME)) {
        // Made only when absent, so calling this again does not leave two controllers.
        Engine::GameObject::Create(InputController::OBJECT_NAME)->AddComponent<InputController>();
    }
    Engine::GameObject* object = Engine::GameObject::Create(CAMERA_NAME);
    auto* camera = object->AddComponent<Render::Camera>();
    camera->SetMain(true);
    camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.86f, 0.87f, 0.89f, 1.0f});
    camera->SetFieldOfView(38.7f);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(500.0f);
    auto* orbit = object->AddComponent<CameraMotionBehavior>();
    orbit->directCameraMode = true;
    return camera;
}

BikeloftServerBehaviour* ServerMainScene::Create(const Options& aOptions)
{
    RegisterComponents();
    ProductShaders::Register();
    CreateMainCamera();
    // Inactive while the scene settings are set: the logger is configured when the behaviour wakes.
    Engine::GameObject* application = Engine::GameObject::Create(APPLICATION_NAME);
    application->SetActive(false);
    auto* behaviour = application->AddComponent<BikeloftServerBehaviour>();
    // The settings are copied into the behaviour, so a later change to aOptions has no effect.
    behaviour->Settings = aOptions.Settings;
    behaviour->ForceFallbackFeeds = aOptions.ForceFallbackFeeds;
    behaviour->DebugLogs = aOptions.DebugLogs;
    behaviour->WriteLogsToFile = aOptions.WriteLogsToFile;
    // Activation comes last: values set after it would be too late for what the behaviour reads
    // when it wakes.
    application->SetActive(true);
    return behaviour;
}
