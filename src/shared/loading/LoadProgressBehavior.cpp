/*
 * Holds the label and the cancel offer as plain state and writes them to whichever UI parts are
 * present. OfferCancel stores a callback, ShowCancel makes the button match it, and a click or
 * Escape ends in Cancel, which uses the callback up. An empty _OnCancel means that nothing is
 * offered.
 */
#include "src/shared/loading/LoadProgressBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/SpriteThemer.h"

void LoadProgressBehavior::SetText(const std::string& aText)
{
    // Kept even when there is no text component yet; OnStart passes this same string back in,
    // which is a harmless self-assignment.
    _Label = aText;
    if (UI::Text* text = TextComponent.Get()) {
        text->SetText(aText);
    }
}

void LoadProgressBehavior::OnStart()
{
    SetText(_Label);
    ShowCancel();
}

void LoadProgressBehavior::OnUpdate()
{
    // Depends on the offer and not on the button, so Escape works in a view that has no cancel
    // button.
    if (_OnCancel && Input::InputState::GetKeyDown(Input::KeyCode::Escape)) {
        Cancel();
    }
}

void LoadProgressBehavior::OfferCancel(const std::string& aLabel, std::function<void()> aOnCancel)
{
    _CancelText = aLabel;
    _OnCancel = std::move(aOnCancel);
    ShowCancel();
}

void LoadProgressBehavior::Cancel()
{
    // The callback is taken out before it runs, so it may call OfferCancel itself and that new
    // offer survives. The explicit nullptr is needed because a moved-from std::function is left in
    // an unspecified state.
    std::function<void()> onCancel = std::move(_OnCancel);
    _OnCancel = nullptr;
    ShowCancel();
    if (onCancel) {
        onCancel();
    }
}

void LoadProgressBehavior::ShowCancel()
{
    UI::Button* button = CancelButton.Get();
    if (!button) {
        return;
    }
    // ShowCancel runs on every offer and cancel, but the listener is added once. It reads
    // _OnCancel when clicked, so a new offer needs no new listener.
    if (!_CancelWired) {
        _CancelWired = true;
        button->GetOnClick().AddListener([this] { Cancel(); });
    }
    if (UI::Text* label = CancelLabel.Get()) {
        label->SetText(_CancelText);
    }
    button->GetGameObject()->SetActive(static_cast<bool>(_OnCancel));
}

void LoadProgressBehavior::ApplyTheme()
{
    Engine::GameObject* image = EngineImage.Get();
    if (auto* themer = image ? image->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void LoadProgressBehavior::ShowIcon(bool aShow)
{
    if (Engine::GameObject* icon = IconComponent.Get()) {
        icon->SetActive(aShow);
    }
}

void LoadProgressBehavior::DescribeProperties(Engine::PropertyTable<LoadProgressBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("TextComponent", &LoadProgressBehavior::TextComponent)
        .Reference("IconComponent", &LoadProgressBehavior::IconComponent)
        .Reference("EngineImage", &LoadProgressBehavior::EngineImage)
        .Reference("CancelButton", &LoadProgressBehavior::CancelButton)
        .Reference("CancelLabel", &LoadProgressBehavior::CancelLabel)
        .Field("ForceOpen", &LoadProgressBehavior::ForceOpen);
}
