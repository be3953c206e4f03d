#include "src/reviewtool/scene/ReviewToolScene.h"

#include "src/core/views/CoreViewMediator.h"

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
    if (!Engine::GameObject::Find("Main Camera")) {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        auto* camera = cameraObject->AddComponent<Render::Camera>();
        camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.08f, 0.09f, 0.1f, 1.0f});
    }
    if (Engine::GameObject* existing = Engine::GameObject::Find(CoreViewMediator::UI_ROOT))
        return existing;
    Engine::GameObject* ui = Engine::GameObject::Create(CoreViewMediator::UI_ROOT);
    ui->AddComponent<UI::RectTransform>();
    ui->AddComponent<UI::Canvas>();
    auto* scaler = ui->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    scaler->SetMatchWidthOrHeight(0.5f);
    return ui;
}

} // namespace ReviewTool
