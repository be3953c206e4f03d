/*
 * Assembles the standing objects of the main scene and returns the UI root. Each part is looked up
 * first and created only when none is found, so a scene that brings its own keeps it. The input
 * controller has to precede the camera, and the UI root the web view that is parented to it.
 */
#include "src/app/MainScene.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "src/toolkit/views/CoreViewMediator.h"
#include "src/shared/frame/CacheBehavior.h"
#include "src/shared/frame/SafeAreaController.h"
#include "src/shared/frame/UIScaleBehavior.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/toolkit/input/InputController.h"
#include "src/toolkit/input/VirtualKeyboardLauncher.h"

namespace Bikeloft {

namespace {

constexpr const char* MAIN_CAMERA = "Main Camera";
constexpr const char* MAIN_CAMERA_TEMPLATE = "Prefabs/Cameras/MainCamera";
constexpr const char* WEB_VIEW = "WebView";

void CreateMainCamera()
{
    if (Engine::GameObject::Find(MAIN_CAMERA)) {
        return;
    }
    Engine::GameObject* camera = nullptr;
    if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(MAIN_CAMERA_TEMPLATE)) {
        camera = Engine::Instantiate(original);
    }
    // Also reached when the template is missing, so the scene gets at least a bare camera.
    if (!camera) {
        camera = Engine::GameObject::Create(MAIN_CAMERA);
        camera->AddComponent<Render::Camera>();
    }
    // The lookup above goes by name, and a copy of the template need not carry this one, so it is
    // set on both paths.
    camera->SetName(MAIN_CAMERA);
    camera->SetActive(true);
}

// Goes by component type and not by name, so a holder called something else still counts.
template <class T>
void CreateHolder(const char* aName)
{
    if (Engine::GameObject::FindObjectOfType<T>(true)) {
        return;
    }
    Engine::GameObject::Create(aName)->AddComponent<T>();
}

// The embedded web app's view over the whole screen; its mediator finds it
// when the application is ready. The platform view starts with the first page.
void CreateWebView(Engine::GameObject* aUi)
{
    if (Engine::GameObject::FindObjectOfType<WebViewBehavior>(true)) {
        return;
    }
    Engine::GameObject* web = Engine::GameObject::Create(WEB_VIEW);
    UI::RectTransform* rect = UI::RectTransform::Ensure(web);
    rect->SetParent(aUi->GetTransform(), false);
    // Anchors in opposite corners with zero offsets make the rectangle follow its parent's size.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    // Added disabled, so the full-screen rectangle draws no image until something enables it.
    web->AddComponent<UI::RawImage>()->SetEnabled(false);
    web->AddComponent<WebViewBehavior>();
}

} // namespace

Engine::GameObject* MainScene::Create()
{
    UI::EventSystem::GetOrCreate();
    // The orbit camera looks the input controller up when it is enabled.
    if (!Engine::GameObject::FindObjectOfType<InputController>(true)) {
        Engine::GameObject* input = Engine::GameObject::Create(InputController::OBJECT_NAME);
        input->AddComponent<InputController>();
        input->AddComponent<VirtualKeyboardLauncher>();
    }
    CreateMainCamera();
    Engine::GameObject* ui = Engine::GameObject::Find(CoreViewMediator::UI_ROOT);
    if (!ui) {
        ui = Engine::GameObject::Create(CoreViewMediator::UI_ROOT);
        // Inactive while its components are added, so that none of them is live beside a
        // half-built canvas.
        ui->SetActive(false);
        ui->AddComponent<UI::RectTransform>();
        ui->AddComponent<UI::Canvas>();
        ui->AddComponent<UI::CanvasScaler>();
        ui->AddComponent<UIScaleBehavior>();
        ui->SetActive(true);
    }
    // Before any panel, so every SafeArea finds it.
    CreateHolder<SafeAreaController>("SafeAreaController");
    CreateHolder<CacheBehavior>("Cache");
    CreateWebView(ui);
    return ui;
}

} // namespace Bikeloft
