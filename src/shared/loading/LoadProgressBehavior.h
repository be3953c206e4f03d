#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

#include <string>

namespace UI {
class Text;
}

// The loading indicator's view: an animated icon, one text line and an
// image themed per segment.
class LoadProgressBehavior : public Engine::ComponentT<LoadProgressBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<LoadProgressBehavior> aTable);
    Engine::Ref<UI::Text> TextComponent;
    Engine::Ref<Engine::GameObject> IconComponent;
    Engine::Ref<Engine::GameObject> EngineImage;
    bool ForceOpen = false;

    // Keeps the text and shows it; the view writes it again on its first frame.
    void SetText(const std::string& aText);
    const std::string& GetText() const { return _Label; }
    void ApplyTheme();
    void ShowIcon(bool aShow);

protected:
    void OnStart() override;

private:
    std::string _Label;
};
