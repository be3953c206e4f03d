#include "platform/mvc/Facade.h"

#include <cstdio>

#include <map>
#include <mutex>

namespace Mvc {

namespace {
struct Registry {
    // Recursive: creating a facade may look facades up again from its set-up.
    std::recursive_mutex Lock;
    std::map<std::string, std::shared_ptr<Facade>> Facades;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}
} // namespace

Facade* Facade::GetInstance(const std::string& aKey)
{
    return GetInstance(aKey, [](const std::string& aNewKey) { return std::make_shared<Facade>(aNewKey); });
}

Facade* Facade::GetInstance(const std::string& aKey, const Factory& aFactory)
{
    Registry& registry = GetRegistry();
    std::shared_ptr<Facade> created;
    {
        std::lock_guard<std::recursive_mutex> lock(registry.Lock);
        auto found = registry.Facades.find(aKey);
        if (found != registry.Facades.end()) {
            return found->second.get();
        }
        if (!aFactory) {
            return nullptr;
        }
        created = aFactory(aKey);
        if (!created) {
            return nullptr;
        }
        registry.Facades[aKey] = created;
    }
    created->InitializeFacade();
    return created.get();
}

Facade* Facade::RetrieveCore(const std::string& aKey)
{
    Registry& registry = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(registry.Lock);
    auto found = registry.Facades.find(aKey);
    return found == registry.Facades.end() ? nullptr : found->second.get();
}

bool Facade::HasCore(const std::string& aKey)
{
    return RetrieveCore(aKey) != nullptr;
}

void Facade::RemoveCore(const std::string& aKey)
{
    Registry& registry = GetRegistry();
    std::shared_ptr<Facade> removed;
    {
        std::lock_guard<std::recursive_mutex> lock(registry.Lock);
        auto found = registry.Facades.find(aKey);
        if (found == registry.Facades.end()) {
            return;
        }
        removed = std::move(found->second);
        registry.Facades.erase(found);
    }
    // Outside the lock: destructors of proxies and mediators may use the registry.
    removed->DropActors();
}

void Facade::RemoveAllCores()
{
    // One at a time: dropping a facade's actors may create or remove others.
    for (;;) {
        std::string key;
        {
            Registry& registry = GetRegistry();
            std::lock_guard<std::recursive_mutex> lock(registry.Lock);
            if (registry.Facades.empty()) {
                return;
            }
            key = registry.Facades.begin()->first;
        }
        RemoveCore(key);
    }
}

Facade::Facade(std::string aKey)
    : _key(std::move(aKey)), _model(std::make_shared<Model>(_key)), _view(std::make_shared<View>(_key)),
      _controller(std::make_shared<Controller>(_key, *_view))
{}

Facade::~Facade() = default;

void Facade::InitializeFacade()
{
    InitializeModel();
    InitializeController();
    InitializeView();
}

void Facade::InitializeModel()
{}
void Facade::InitializeController()
{}
void Facade::InitializeView()
{}

void Facade::DropActors()
{
    // A send in progress keeps its own references until it returns.
    _controller.reset();
    _model.reset();
    _view.reset();
}

void Facade::RegisterCommand(const std::string& aName, Controller::CommandFactory aFactory)
{
    if (auto controller = _controller) {
        controller->RegisterCommand(aName, std::move(aFactory));
    }
}

bool Facade::HasCommand(const std::string& aName) const
{
    return _controller && _controller->HasCommand(aName);
}

void Facade::RemoveCommand(const std::string& aName)
{
    if (auto controller = _controller) {
        controller->RemoveCommand(aName);
    }
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> aProxy)
{
    if (auto model = _model) {
        model->RegisterProxy(std::move(aProxy));
    }
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& aName) const
{
    return _model ? _model->RetrieveProxy(aName) : nullptr;
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& aName)
{
    auto model = _model;
    return model ? model->RemoveProxy(aName) : nullptr;
}

bool Facade::HasProxy(const std::string& aName) const
{
    return _model && _model->HasProxy(aName);
}

void Facade::RegisterMediator(std::shared_ptr<Mediator> aMediator)
{
    if (auto view = _view) {
        view->RegisterMediator(std::move(aMediator));
    }
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& aName) const
{
    return _view ? _view->RetrieveMediator(aName) : nullptr;
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& aName)
{
    auto view = _view;
    return view ? view->RemoveMediator(aName) : nullptr;
}

bool Facade::HasMediator(const std::string& aName) const
{
    return _view && _view->HasMediator(aName);
}

std::vector<std::string> Facade::GetCommandNames() const
{
    return _controller ? _controller->GetCommandNames() : std::vector<std::string>();
}

std::vector<std::string> Facade::GetProxyNames() const
{
    return _model ? _model->GetProxyNames() : std::vector<std::string>();
}

std::vector<std::string> Facade::GetMediatorNames() const
{
    return _view ? _view->GetMediatorNames() : std::vector<std::string>();
}

void Facade::SendNotification(const std::string& aName, const Body& aBody, const std::string& aType)
{
    NotifyObservers(Notification(aName, aBody, aType));
}

void Facade::NotifyObservers(const Notification& aNotification)
{
    // Keeps this facade and its view alive should an observer dispose it.
    std::shared_ptr<Facade> self = weak_from_this().lock();
    if (auto view = _view) {
        view->NotifyObservers(aNotification);
    }
}

void Facade::ReportError(const std::string& aMessage)
{
    ReportErrorWithoutFacade(aMessage);
}

void Facade::ReportErrorWithoutFacade(const std::string& aMessage)
{
    std::fprintf(stderr, "Error: %s\n", aMessage.c_str());
}

int Facade::AddSendListener(std::function<void(const Notification&)> aListener)
{
    return _view ? _view->AddSendListener(std::move(aListener)) : 0;
}

void Facade::RemoveSendListener(int aId)
{
    if (_view) {
        _view->RemoveSendListener(aId);
    }
}

} // namespace Mvc
