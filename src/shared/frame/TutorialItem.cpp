/*
 * Wraps a popup object so that its label and visibility can be changed without null checks by the
 * caller. The constructor looks the label up once, and the later calls go through the stored
 * references, doing nothing where one is empty. The segment tinting is static and uses none of
 * this state.
 */
#include "src/shared/frame/TutorialItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

TutorialItem::TutorialItem(Engine::GameObject* aTutorialPopup, bool aHasButton)
{
    if (!aTutorialPopup) {
        return;
    }
    _tutorialPopup = aTutorialPopup;
    _hasButton = aHasButton;
    // A popup without this child is still shown and hidden; only SetLabel then has no effect.
    if (Engine::Transform* label = aTutorialPopup->GetTransform()->Find("Label")) {
        _tutorialLabel = label->GetGameObject()->GetComponent<UI::Text>();
    }
}

void TutorialItem::SetLabel(const std::string& aText)
{
    if (UI::Text* label = _tutorialLabel.Get()) {
        label->SetText(aText);
    }
}

void TutorialItem::Show(bool aShow)
{
    Engine::GameObject* popup = _tutorialPopup.Get();
    if (!popup) {
        return;
    }
    popup->SetActive(aShow);
    if (_hasButton) {
        if (Engine::GameObject* parent = popup->GetParentObject()) {
            parent->SetActive(aShow);
        }
    }
}

void TutorialItem::ReloadSegmentSpecificUI(Engine::GameObject* aView,
                                           const std::map<std::string, Render::Color>& aColors)
{
    if (!aView) {
        return;
    }
    for (const auto& [path, color] : aColors) {
        Engine::Transform* child = aView->GetTransform()->Find(path);
        UI::Image* image = child ? child->GetGameObject()->GetComponent<UI::Image>() : nullptr;
        if (!image) {
            // A path with no child, or a child without an Image, is skipped and the remaining
            // colours are still applied.
            continue;
        }
        // The map's colour is const, so a copy takes the image's alpha: an image at alpha 0.5
        // stays half transparent whatever alpha the map holds.
        Render::Color tinted = color;
        tinted.a = image->GetColor().a;
        image->SetColor(tinted);
    }
}
