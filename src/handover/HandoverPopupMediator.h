#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/core/ApplicationProxy.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Bikeloft {

// What the handover popups share: each opening creates the view B anew from
// its template (Prefabs/Views/), drawn over the screen that opened it, with
// its clicks routed to OnClickHandler and its texts filled; closing destroys
// it at the end of the hide fade.
template <class B>
class HandoverPopupMediator : public BaseViewMediator {
public:
    HandoverPopupMediator(const std::string& aName, const std::string& aViewName) : BaseViewMediator(aName, aViewName)
    {}

    ~HandoverPopupMediator() override
    {
        if (B* view = _View.Get()) {
            view->OnClick = nullptr;
        }
    }

    void InstantiateComponent() override
    {
        B* found = FindView<B>();
        Engine::GameObject* object = GetViewObject();
        if (!object || _View) {
            return;
        }
        BringViewToFront();
        object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        _View = found;
        if (B* view = _View.Get()) {
            view->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
        }
        HandleLocaleUpdated();
    }

    void HandleCloseView() override
    {
        if (B* view = _View.Get()) {
            Engine::Destroy(view);
        }
        _View.Reset();
        BaseViewMediator::HandleCloseView();
    }

    void HandleInStoreTimeOutTriggered(bool) override {}

    virtual void OnClickHandler(const std::string& aId) = 0;

    B* GetView() const { return _View.Get(); }

    // A text entry of the view's table: {"label": the text of aKey}.
    nlohmann::json Label(const std::string& aKey) const { return nlohmann::json{{"label", TextFor(aKey)}}; }

protected:
    // For the request threads: a call that hands its value to aStep of aSelf
    // on the main thread, through the application's routine queue; nothing
    // happens once the mediator is gone.
    template <class M, class V>
    std::function<void(V)> OnMainThread(std::weak_ptr<M> aSelf, void (M::*aStep)(const V&)) const
    {
        Mvc::Facade* facade = GetFacade();
        std::shared_ptr<Mvc::Proxy> queue = facade ? facade->RetrieveProxy(ApplicationProxy::NAME) : nullptr;
        return [queue, aSelf, aStep](V aValue) {
            auto* application = dynamic_cast<ApplicationProxy*>(queue.get());
            if (!application) {
                return;
            }
            application->StartCoroutine(Engine::RoutineFactory([aSelf, aStep, aValue]() -> Engine::Routine {
                if (auto mediator = aSelf.lock()) {
                    ((*mediator).*aStep)(aValue);
                }
                co_await Engine::WaitForNextFrame{};
            }));
        };
    }

    Engine::Ref<B> _View;
};

} // namespace Bikeloft
