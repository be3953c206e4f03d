/*
 * Turns the controller's safe rectangle into anchors for this panel. Awake finds the panel, and
 * Awake, OnEnable and Start each apply the current area, so a controller that appears between them
 * is still picked up.
 */
#include "src/shared/frame/SafeArea.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/frame/SafeAreaController.h"
#include "src/utilities/logging/AppLogger.h"

void SafeArea::Awake()
{
    _Panel = dynamic_cast<UI::RectTransform*>(GetTransform());
    // With _Panel left null, later calls to ApplySafeArea return at once.
    if (!_Panel) {
        AppLogger::LogError(std::string(NO_RECT_TRANSFORM_ERROR) + GetGameObject()->GetName());
        return;
    }
    ApplyCurrent();
}

void SafeArea::OnEnable()
{
    ApplyCurrent();
}

void SafeArea::Start()
{
    ApplyCurrent();
}

void SafeArea::ApplyCurrent()
{
    if (SafeAreaController* controller = SafeAreaController::GetInstance()) {
        ApplySafeArea(controller->GetSafeArea());
    }
}

void SafeArea::ApplySafeArea(Engine::Rect aArea)
{
    UI::RectTransform* panel = _Panel.Get();
    if (!panel) {
        return;
    }
    const float width = static_cast<float>(Engine::Screen::GetWidth());
    const float height = static_cast<float>(Engine::Screen::GetHeight());
    // An axis that does not conform spans the whole screen, giving anchors 0 and 1.
    if (!ConformX) {
        aArea.x = 0.0f;
        aArea.width = width;
    }
    if (!ConformY) {
        aArea.y = 0.0f;
        aArea.height = height;
    }
    // Keeps the divisions below from using a zero screen size.
    if (width < 1.0f || height < 1.0f) {
        return;
    }
    // Pixels become fractions of the screen: y 100 and height 1800 on a screen 2000 high give
    // anchors 0.05 and 0.95.
    const glm::vec2 anchorMin{aArea.x / width, aArea.y / height};
    const glm::vec2 anchorMax{(aArea.x + aArea.width) / width, (aArea.y + aArea.height) / height};
    // A padding wider than the area gives a negative size: no panel fits it.
    if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < anchorMin.x || anchorMax.y < anchorMin.y) {
        return;
    }
    panel->SetAnchors(anchorMin, anchorMax);
}

void SafeArea::DescribeProperties(Engine::PropertyTable<SafeArea> aTable)
{
    aTable.Field("ConformX", &SafeArea::ConformX).Field("ConformY", &SafeArea::ConformY);
}
