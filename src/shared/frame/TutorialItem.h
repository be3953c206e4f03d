#pragma once

#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

#include <map>
#include <string>

namespace Engine {
class GameObject;
}
namespace UI {
class Text;
}

// One tutorial bubble of a view: its object, the text of its "Label" child
// and whether it is a button tutorial, whose parent (holding the view's
// dismiss button) shows and hides with it. Made without an object it does
// nothing, so views need not check which bubbles their template has.
class TutorialItem {
public:
    TutorialItem(Engine::GameObject* aTutorialPopup, bool aHasButton);

    void SetLabel(const std::string& aText);
    void Show(bool aShow);

    Engine::GameObject* GetPopup() const { return _tutorialPopup.Get(); }
    UI::Text* GetLabel() const { return _tutorialLabel.Get(); }
    bool HasButton() const { return _hasButton; }

    // Tints the images at the child paths of aView with the segment colours;
    // each image keeps its own alpha.
    static void ReloadSegmentSpecificUI(Engine::GameObject* aView, const std::map<std::string, Render::Color>& aColors);

private:
    Engine::Ref<Engine::GameObject> _tutorialPopup;
    Engine::Ref<UI::Text> _tutorialLabel;
    bool _hasButton = false;
};
