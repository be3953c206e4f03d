/*
 * Ties the carousel to the shared input controller while it is enabled, turns a tap's begin and
 * end into OnTouchPart, and gives range-checked access to the entries' scene objects. The entries
 * themselves have to be put into _parts by a derived class.
 */
#include "src/configurator/components/BasePartsCarousel.h"

#include "platform/engine/CopyMembers.h"
#include "platform/input/GestureRecognizer.h"
#include "src/toolkit/input/InputController.h"

void BasePartsCarousel::CopyState(const Engine::Component& aOriginal)
{
    Engine::MonoBehaviour::CopyState(aOriginal);
    Engine::CopyMembers(aOriginal, *this, &BasePartsCarousel::_selected);
}

Engine::GameObject* BasePartsCarousel::GetSelectedBikePart() const
{
    return GetBikePart(_selected);
}

Engine::GameObject* BasePartsCarousel::GetBikePart(int aIndex) const
{
    // Also catches the initial selection of -1, and a copied selection of 2 while the copy has no
    // entries yet (2 >= 0). An entry's pointer isn't tested, so _parts must not hold null.
    if (aIndex < 0 || aIndex >= GetPartCount()) {
        return nullptr;
    }
    return _parts[static_cast<std::size_t>(aIndex)]->bikePart.Get();
}

void BasePartsCarousel::OnEnable()
{
    if (InputController* controller = InputController::Instance()) {
        using Listener = InputController::GestureCallbacks::Listener;
        controller->OnPan.Add(Listener::Bind(this, &BasePartsCarousel::OnPanHandler));
        controller->OnTap.Add(Listener::Bind(this, &BasePartsCarousel::OnTapHandler));
    }
}

void BasePartsCarousel::OnDisable()
{
    if (InputController* controller = InputController::Instance()) {
        using Listener = InputController::GestureCallbacks::Listener;
        // Remove gets a freshly bound listener, so it has to name the same object and method as
        // the Add in OnEnable.
        controller->OnPan.Remove(Listener::Bind(this, &BasePartsCarousel::OnPanHandler));
        controller->OnTap.Remove(Listener::Bind(this, &BasePartsCarousel::OnTapHandler));
    }
}

void BasePartsCarousel::OnTapHandler(Input::GestureRecognizer* aGesture)
{
    if (!aGesture) {
        return;
    }
    if (aGesture->GetState() == Input::GestureRecognizerState::Began) {
        _hasTouched = true;
    } else if (aGesture->GetState() == Input::GestureRecognizerState::Ended) {
        // An end without a begin raises nothing. A handler that clears _hasTouched in between
        // suppresses the event.
        if (_hasTouched) {
            OnTouchPart.Invoke();
        }
        _hasTouched = false;
    }
}
