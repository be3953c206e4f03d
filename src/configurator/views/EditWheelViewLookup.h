/*
 * Gives the main screen and its button rows null-tolerant look-ups: a path is resolved to an
 * object and then to a component on it, and a link missing on the way yields null. The setters
 * accept such a null and do nothing, so look-ups and setters can be chained without checks between
 * them. No result is kept, so each look-up searches again and follows changes in the view or the
 * main camera.
 */
#pragma once

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/configurator/components/SlideAnimation.h"
#include "src/configurator/views/EditWheelMediator.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include <algorithm>
#include <string>
#include <vector>

// Look-ups the main screen and its button rows share: elements below the
// view's root, the slots' icons, the orbit camera.
namespace EditWheelView {

inline constexpr const char* kSelectKey = "CATEGORY_SELECT";
inline constexpr const char* kColorKey = "COLOR_CHANGE";
inline constexpr const char* kBundlesKey = "ACCESSORY_BUNDLES";

using Slide = SlideAnimation::STATES;

inline void SetSlide(SlideAnimation* aSlide, Slide aState, bool aImmediately)
{
    if (aSlide) {
        aSlide->SetState(aState, aImmediately);
    }
}

inline bool Contains(const std::vector<std::string>& aList, const std::string& aValue)
{
    return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

inline Engine::GameObject* ChildAt(Engine::GameObject* aView, const std::string& aPath)
{
    // Paths are given without the root: "Footer/Done" is searched as
    // "SafeAreaContainer/Footer/Done".
    Engine::Transform* found = aView ? aView->GetTransform()->Find(EditWheelMediator::ROOT + aPath) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

// Null stands for a missing object as well as for an object without a T; callers can't tell the
// two apart.
template <typename T>
T* ComponentAt(Engine::GameObject* aView, const std::string& aPath)
{
    Engine::GameObject* object = ChildAt(aView, aPath);
    return object ? object->GetComponent<T>() : nullptr;
}

// The slot's picture: the "Icon" beside the button.
inline void SetIcon(BigIconButtonBehavior* aButton, const std::string& aSprite)
{
    Engine::Transform* parent = aButton ? aButton->GetTransform()->GetParent() : nullptr;
    Engine::Transform* icon = parent ? parent->Find("Icon") : nullptr;
    if (auto* image = icon ? icon->GetGameObject()->GetComponent<UI::Image>() : nullptr) {
        std::shared_ptr<Render::Sprite> sprite = Engine::Resources::Load<Render::Sprite>(aSprite);
        // The template's icon is clear until it has a picture.
        Render::Color color = image->GetColor();
        // Only the alpha changes, so the template's tint survives. A sprite that could not be
        // loaded makes the icon clear again instead of leaving the former picture.
        color.a = sprite ? 1.0f : 0.0f;
        image->SetColor(color);
        image->SetSprite(std::move(sprite));
    }
}

// Null without a main camera, and also while the main camera carries no motion behaviour.
inline CameraMotionBehavior* OrbitCamera()
{
    Render::Camera* camera = Render::Camera::GetMain();
    return camera ? camera->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr;
}

inline UI::RectTransform* RectOf(const Engine::Component* aComponent)
{
    return aComponent ? aComponent->GetGameObject()->GetComponent<UI::RectTransform>() : nullptr;
}

} // namespace EditWheelView
