/*
 * Builds the objects that the review tool's views and orbit camera rely on. Each is looked up by
 * name before it is created, so calling Create again adds no second copy and leaves the settings
 * of existing objects alone.
 */
#include "src/reviewtool/scene/ReviewToolScene.h"

#include "src/toolkit/views/CoreViewMediator.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/input/InputController.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace ReviewTool {

Engine::GameObject* ReviewToolScene::Create()
{
    UI::EventSystem::GetOrCreate();
    // Taps, drags and pinches of the window reach the orbit camera through the one input object.
    if (!Engine::GameObject::Find(InputController::OBJECT_NAME))
        Engine::GameObject::Create(InputController::OBJECT_NAME)->AddComponent<InputController>();
    // The camera is configured only when it is created, so an object already carrying this name
    // keeps its own components and values.
    if (!Engine::GameObject::Find(MAIN_CAMERA)) {
        Engine::GameObject* cameraObject = Engine::GameObject::Create(MAIN_CAMERA);
        auto* camera = cameraObject->AddComponent<Render::Camera>();
        camera->SetMain(true);
        camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.08f, 0.09f, 0.1f, 1.0f});
        camera->SetFieldOfView(38.7f);
        camera->SetNearClipPlane(0.05f);
        camera->SetFarClipPlane(500.0f);
        cameraObject->AddComponent<CameraMotionBehavior>();
    }
    // This test comes after the others, so a missing input object or camera is still created when
    // the canvas already exists.
    if (Engine::GameObject* existing = Engine::GameObject::Find(CoreViewMediator::UI_ROOT))
        return existing;
    Engine::GameObject* ui = Engine::GameObject::Create(CoreViewMediator::UI_ROOT);
    ui->AddComponent<UI::RectTransform>();
    ui->AddComponent<UI::Canvas>();
    auto* scaler = ui->AddComponent<UI::CanvasScaler>();
    // Views are laid out in reference units, and the scaler fits them to the window. The 0.5 below
    // weighs width and height equally.
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    scaler->SetMatchWidthOrHeight(0.5f);
    return ui;
}

} // namespace ReviewTool
