/*
 * Small helpers the widgets share for finding children, sizing, colouring, easing and theming.
 * Those that take an object or graphic accept null: lookups return null, sizes return 0 and
 * setters do nothing. Callers can therefore pass a lookup result straight on, as the size and rect
 * functions do through RectOf.
 */
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/themes/ButtonThemeVO.h"
#include "src/shared/themes/ButtonThemer.h"
#include "src/shared/themes/SpriteThemer.h"

#include <algorithm>
#include <cmath>

// The path may go down several levels, such as "CursorArea/Cursor", and is relative to aParent.
Engine::GameObject* WidgetUtility::FindChild(const Engine::GameObject* aParent, const std::string& aPath)
{
    if (!aParent) {
        return nullptr;
    }
    Engine::Transform* found = aParent->GetTransform()->Find(aPath);
    return found ? found->GetGameObject() : nullptr;
}

UI::RectTransform* WidgetUtility::RectOf(const Engine::GameObject* aObject)
{
    return aObject ? UI::RectTransform::Of(aObject) : nullptr;
}

float WidgetUtility::GetWidth(const Engine::GameObject* aObject)
{
    UI::RectTransform* rect = RectOf(aObject);
    return rect ? rect->GetRect().width : 0.0f;
}

float WidgetUtility::GetHeight(const Engine::GameObject* aObject)
{
    UI::RectTransform* rect = RectOf(aObject);
    return rect ? rect->GetRect().height : 0.0f;
}

void WidgetUtility::SetWidth(const Engine::GameObject* aObject, float aWidth)
{
    if (UI::RectTransform* rect = RectOf(aObject)) {
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, aWidth);
    }
}

void WidgetUtility::SetHeight(const Engine::GameObject* aObject, float aHeight)
{
    if (UI::RectTransform* rect = RectOf(aObject)) {
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, aHeight);
    }
}

void WidgetUtility::SetActive(Engine::GameObject* aObject, bool aActive)
{
    if (aObject) {
        aObject->SetActive(aActive);
    }
}

void WidgetUtility::SetAlpha(UI::Graphic* aGraphic, float aAlpha)
{
    if (aGraphic) {
        // Works on a copy of the colour and writes it back, so red, green and blue stay as they
        // are.
        Render::Color color = aGraphic->GetColor();
        color.a = aAlpha;
        aGraphic->SetColor(color);
    }
}

void WidgetUtility::SetColorKeepAlpha(UI::Graphic* aGraphic, const Render::Color& aColor)
{
    if (aGraphic) {
        const float alpha = aGraphic->GetColor().a;
        aGraphic->SetColor(Render::Color(aColor.r, aColor.g, aColor.b, alpha));
    }
}

// Eases in and out between two values: aT = 0.25 gives s = -0.03125 + 0.1875 = 0.15625, so 0 to
// 100 yields 15.625. Outside 0 to 1 the nearer end value is returned.
float WidgetUtility::SmoothStep(float aFrom, float aTo, float aT)
{
    const float t = std::clamp(aT, 0.0f, 1.0f);
    const float s = -2.0f * t * t * t + 3.0f * t * t;
    return aTo * s + aFrom * (1.0f - s);
}

float WidgetUtility::MoveTowards(float aCurrent, float aTarget, float aMaxDelta)
{
    // The last step lands exactly on the target instead of passing it: from 0.95 towards 1 with a
    // step of 0.1 the result is 1, not 1.05.
    if (std::abs(aTarget - aCurrent) <= aMaxDelta) {
        return aTarget;
    }
    return aCurrent + (aTarget > aCurrent ? aMaxDelta : -aMaxDelta);
}

// Without a ButtonThemer aTheme keeps its value; with one it becomes the applied theme, or null if
// that is not a ButtonThemeVO. Sprite themers on direct children are applied in either case.
void WidgetUtility::ApplyButtonTheme(Engine::GameObject* aButton, std::shared_ptr<ButtonThemeVO>& aTheme)
{
    if (!aButton) {
        return;
    }
    if (auto* themer = aButton->GetComponent<ButtonThemer>()) {
        aTheme = std::dynamic_pointer_cast<ButtonThemeVO>(themer->ApplyTheme());
    }
    Engine::Transform* transform = aButton->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        if (auto* themer = transform->GetChild(i)->GetGameObject()->GetComponent<SpriteThemer>()) {
            themer->ApplyTheme();
        }
    }
}
