#pragma once

#include "platform/mvc/Body.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Controller.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Model.h"
#include "platform/mvc/Note.h"
#include "platform/mvc/TypedSends.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"
#include "platform/mvc/SimpleCommand.h"
#include "platform/mvc/View.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Mvc {

// The meeting point of commands, mediators and proxies. Facades live in a
// registry under string keys; a facade is registered before its model,
// controller and view are set up, so set-up code can already reach it by key.
// Everything except the registry is used from one thread.
class Facade : public std::enable_shared_from_this<Facade>, public TypedSends<Facade> {
public:
    using Factory = std::function<std::shared_ptr<Facade>(const std::string& aKey)>;

    // The facade of the key, created with a plain Facade when there is none.
    static Facade* GetInstance(const std::string& aKey);
    // The facade of the key, created by aFactory when there is none.
    static Facade* GetInstance(const std::string& aKey, const Factory& aFactory);
    // The facade of the key, never creating one; null when there is none.
    static Facade* RetrieveCore(const std::string& aKey);
    static bool HasCore(const std::string& aKey);
    // Drops the facade's model, controller and view and forgets the key.
    static void RemoveCore(const std::string& aKey);
    // Removes every facade (the runtime's reset and tear-down).
    static void RemoveAllCores();

    explicit Facade(std::string aKey);
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    const std::string& GetMultitonKey() const { return _key; }
    void Dispose() { RemoveCore(_key); }

    template <class T>
    void RegisterCommand(const std::string& aName)
    {
        static_assert(std::is_base_of_v<SimpleCommand, T>, "a command must derive from Mvc::SimpleCommand");
        RegisterCommand(aName, [] { return std::make_unique<T>(); });
    }
    // A typed command (Mvc::Command<B>) serves notes of its body type only.
    template <class T, class B>
    void RegisterCommand(const Note<B>& aNote)
    {
        static_assert(std::is_base_of_v<SimpleCommand, T>, "a command must derive from Mvc::SimpleCommand");
        if constexpr (requires { typename T::BodyType; }) {
            static_assert(std::is_void_v<typename T::BodyType> || std::is_same_v<typename T::BodyType, B>,
                          "the command reads another body type than the notification carries");
        }
        RegisterCommand(std::string(aNote.GetName()), [] { return std::make_unique<T>(); });
    }
    // One object of the member's class per notification; aHandler gets the typed body:
    //   RegisterCommand(ModelNotes::REQUEST_LOAD_MODEL, &ModelLoadCommand::LoadByCode);
    template <class B, class H>
    requires std::is_member_function_pointer_v<H>
    void RegisterCommand(const Note<B>& aNote, H aHandler)
    {
        using C = typename Detail::MemberOf<H>::Class;
        static_assert(std::is_base_of_v<SimpleCommand, C>, "a command must derive from Mvc::SimpleCommand");
        static_assert(Detail::MemberHandlerOf<H, C, B>, "the handler does not take the notification's body type");
        RegisterCommand(std::string(aNote.GetName()),
                        [aHandler] { return std::make_unique<Detail::BoundCommand<C, B, H>>(aHandler); });
    }
    void RegisterCommand(const std::string& aName, Controller::CommandFactory aFactory);
    bool HasCommand(const std::string& aName) const;
    void RemoveCommand(const std::string& aName);

    void RegisterProxy(std::shared_ptr<Proxy> aProxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& aName) const;
    template <class T>
    T* RetrieveProxy(const std::string& aName) const
    {
        return dynamic_cast<T*>(RetrieveProxy(aName).get());
    }
    // The proxy registered under T::NAME, or null.
    template <class T>
    T* Retrieve() const
    {
        return RetrieveProxy<T>(T::NAME);
    }
    std::shared_ptr<Proxy> RemoveProxy(const std::string& aName);
    bool HasProxy(const std::string& aName) const;

    void RegisterMediator(std::shared_ptr<Mediator> aMediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& aName) const;
    template <class T>
    T* RetrieveMediator(const std::string& aName) const
    {
        return dynamic_cast<T*>(RetrieveMediator(aName).get());
    }
    std::shared_ptr<Mediator> RemoveMediator(const std::string& aName);
    bool HasMediator(const std::string& aName) const;

    // The registered names, in registration order (see Controller, Model, View).
    std::vector<std::string> GetCommandNames() const;
    std::vector<std::string> GetProxyNames() const;
    std::vector<std::string> GetMediatorNames() const;

    // Synchronous: every observer of the name has run when this returns.
    void SendNotification(const std::string& aName, const Body& aBody = {}, const std::string& aType = "");
    using TypedSends<Facade>::SendNotification;
    void NotifyObservers(const Notification& aNotification);

    // Where a typed receiver's complaint about a body goes: the standard
    // error output here; an application's facade routes it to its log.
    virtual void ReportError(const std::string& aMessage);
    static void ReportErrorWithoutFacade(const std::string& aMessage);

    // Hook for tests: aListener sees every notification sent on this facade.
    int AddSendListener(std::function<void(const Notification&)> aListener);
    void RemoveSendListener(int aId);

protected:
    virtual void InitializeModel();
    virtual void InitializeController();
    virtual void InitializeView();

private:
    void InitializeFacade();
    void DropActors();

    std::string _key;
    std::shared_ptr<Model> _model;
    std::shared_ptr<View> _view;
    std::shared_ptr<Controller> _controller;
};

} // namespace Mvc
