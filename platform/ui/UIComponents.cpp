/*
 * Fills the engine's component registry with the UI's types, each under its class name as a
 * string. UISystem::Install runs it before adding its hooks, so the names are registered by the
 * time the UI takes part in a frame.
 */
#include "platform/ui/UIComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/EllipseHitArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace UI {

// Install may run again after a player or renderer reset, so the same names are registered
// repeatedly and the registry has to tolerate that. A new component needs its header above and a
// line here. Graphic and Selectable, which serve as lookup types elsewhere, are not registered.
void RegisterComponents()
{
    using Engine::ComponentRegistry;
    // The string is written out by hand and not derived from the type, so renaming a class does
    // not change the name it is registered under.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<EllipseHitArea>("EllipseHitArea");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<Animator>("Animator");
}

} // namespace UI
