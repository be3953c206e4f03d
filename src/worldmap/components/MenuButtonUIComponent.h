#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace UI {
class Button;
class Image;
} // namespace UI

namespace WorldMapView {

// The city overlay's round back button: its ring ("Image", a fill image)
// fills in when it opens and empties when it closes; a click flashes its
// "Background".
class MenuButtonUIComponent : public Engine::ComponentT<MenuButtonUIComponent> {
public:
    Engine::Event<> OnMenuButtonClick;
    Engine::Ref<UI::Button> button;
    Engine::Ref<UI::Image> image;
    Engine::Ref<UI::Image> background;

    void Awake() override;

    void Open();
    // Only while the object is active.
    void Close();
    void OnClick();
    Engine::Routine AnimateFill(float aTarget, float aTime);

private:
    Engine::Routine FadeBackground(float aTime);
};

} // namespace WorldMapView
