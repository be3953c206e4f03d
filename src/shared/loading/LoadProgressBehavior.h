#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

#include <functional>
#include <string>

namespace UI {
class Button;
class Text;
} // namespace UI

// The loading indicator's view: an animated icon, one text line and an
// image themed per segment; while a cancel is offered, a cancel button
// under the panel, which Escape presses too.
class LoadProgressBehavior : public Engine::ComponentT<LoadProgressBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<LoadProgressBehavior> aTable);
    Engine::Ref<UI::Text> TextComponent;
    Engine::Ref<Engine::GameObject> IconComponent;
    Engine::Ref<Engine::GameObject> EngineImage;
    Engine::Ref<UI::Button> CancelButton;
    Engine::Ref<UI::Text> CancelLabel;
    bool ForceOpen = false;

    // Keeps the text and shows it; the view writes it again on its first frame.
    void SetText(const std::string& aText);
    const std::string& GetText() const { return _Label; }
    void ApplyTheme();
    void ShowIcon(bool aShow);
    // Shows the cancel button with aLabel; aOnCancel runs once, at the
    // button or Escape, and the button goes. An empty aOnCancel withdraws it.
    void OfferCancel(const std::string& aLabel, std::function<void()> aOnCancel);
    bool IsCancelOffered() const { return static_cast<bool>(_OnCancel); }
    // As the button or Escape does.
    void Cancel();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowCancel();

    std::string _Label;
    std::string _CancelText;
    std::function<void()> _OnCancel;
    bool _CancelWired = false;
};
