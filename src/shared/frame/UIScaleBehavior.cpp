/*
 * Copies the scale and density from DPIUtility into its fields and passes the scale on to the
 * canvas scaler, polling the screen size to know when to do so again.
 */
#include "src/shared/frame/UIScaleBehavior.h"

#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "src/toolkit/input/DPIUtility.h"

void UIScaleBehavior::Awake()
{
    UpdateScale();
}

void UIScaleBehavior::Update()
{
    if (Engine::Screen::GetWidth() != _screenWidth || Engine::Screen::GetHeight() != _screenHeight) {
        UpdateScale();
    }
}

void UIScaleBehavior::UpdateScale()
{
    // The size is remembered here, so Update calls this once per change and not on every frame.
    _screenWidth = Engine::Screen::GetWidth();
    _screenHeight = Engine::Screen::GetHeight();
    uiScale = DPIUtility::UIScale();
    uiDPI = DPIUtility::Dpi();
    // Without a scaler on the object the two public fields are still refreshed.
    if (UI::CanvasScaler* scaler = GetComponent<UI::CanvasScaler>()) {
        scaler->SetScaleFactor(uiScale);
    }
}

void UIScaleBehavior::DescribeProperties(Engine::PropertyTable<UIScaleBehavior> aTable)
{
    aTable.Field("uiScale", &UIScaleBehavior::uiScale).Field("uiDPI", &UIScaleBehavior::uiDPI);
}
