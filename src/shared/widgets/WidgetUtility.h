#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Color.h"

#include <memory>
#include <string>

class ButtonThemeVO;

namespace UI {
class Graphic;
class RectTransform;
} // namespace UI

// Small look-ups and edits the widgets share. Every function accepts null and
// then does nothing (or answers null / 0), as the widgets skip missing parts.
class WidgetUtility {
public:
    // A descendant by transform path ("Select/Selected"), inactive ones included.
    static Engine::GameObject* FindChild(const Engine::GameObject* aParent, const std::string& aPath);

    template <class T>
    static T* FindChildComponent(const Engine::GameObject* aParent, const std::string& aPath)
    {
        Engine::GameObject* child = FindChild(aParent, aPath);
        return child ? child->GetComponent<T>() : nullptr;
    }

    static UI::RectTransform* RectOf(const Engine::GameObject* aObject);
    static float GetWidth(const Engine::GameObject* aObject);
    static float GetHeight(const Engine::GameObject* aObject);
    // Along one axis with the current anchors.
    static void SetWidth(const Engine::GameObject* aObject, float aWidth);
    static void SetHeight(const Engine::GameObject* aObject, float aHeight);

    static void SetActive(Engine::GameObject* aObject, bool aActive);
    static void SetAlpha(UI::Graphic* aGraphic, float aAlpha);
    // Red, green and blue of the colour; the graphic keeps its alpha.
    static void SetColorKeepAlpha(UI::Graphic* aGraphic, const Render::Color& aColor);

    // Hermite interpolation (3t^2 - 2t^3) with t clamped to 0..1.
    static float SmoothStep(float aFrom, float aTo, float aT);
    // At most aMaxDelta closer to aTarget.
    static float MoveTowards(float aCurrent, float aTarget, float aMaxDelta);

    // An icon button's theme: its ButtonThemer's theme into aTheme (left as it
    // was without a themer), then the SpriteThemer of each direct child.
    static void ApplyButtonTheme(Engine::GameObject* aButton, std::shared_ptr<ButtonThemeVO>& aTheme);
};
