#pragma once

#include "src/toolkit/views/CoreViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>

namespace ReviewTool {

class AppStateVO;

// Base of every review-tool view mediator: its templates live under
// "ReviewTool/Views/", and the announced state and locale changes become
// hooks. A subclass that leaves out this RegisterHandlers hears only its own
// notes (the login, start and blocker views do).
class BaseViewMediator : public CoreViewMediator {
public:
    static constexpr const char* VIEWS_PATH = "ReviewTool/Views/";

    explicit BaseViewMediator(const std::string& aMediatorName);

    virtual void HandleApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState) {}
    virtual void HandleLocaleUpdated() {}
    // The review tool has no receiver for these sounds; they are sent for
    // whoever wants to play them.
    virtual void PlayGenericButtonSound(bool aBig);
    // The base close, after renaming the view object: it lives on until the
    // end of the frame, and the base would adopt it by name if the view is
    // shown again in the same frame (the panels are hidden and shown so).
    void HandleCloseView() override;
    // Unwire, then the base's removal.
    void OnRemove() override;
    // Creates the view (if it is not there yet) and fills it; nothing by default.
    virtual void HandleShowView() {}
    // HandleShowView or HandleCloseView.
    void HandleViewState(bool aShow);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;
    // Takes this mediator's callbacks off its view component; nothing by
    // default. A mediator calls it from its destructor as well.
    virtual void Unwire() {}

    // The view component T on the view object or below it, inactive ones
    // too; null without a view object.
    template <class T>
    T* FindView() const
    {
        Engine::GameObject* object = GetViewObject();
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    // InstantiateComponent, then FindView.
    template <class T>
    T* InstantiateView()
    {
        InstantiateComponent();
        return FindView<T>();
    }
    // Destroys the component aView holds (its object goes with the base's
    // close) and forgets it.
    template <class T>
    static void DestroyView(Engine::Ref<T>& aView)
    {
        if (T* view = aView.Get())
            Engine::Destroy(view);
        aView.Reset();
    }
    // The locale's text for aKey; aFallback without one or without a locale.
    std::string Text(const std::string& aKey, const std::string& aFallback) const;
    // The locale's text, else the tool's English one (ReviewToolTexts).
    std::string Text(const std::string& aKey) const;
};

} // namespace ReviewTool
