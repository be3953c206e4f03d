/*
 * Drives a facade through its public calls and checks which commands, mediators and proxies run,
 * and in what order. The helper classes append short strings to the shared gTrace, and most checks
 * compare the complete vector, so an extra, missing or misplaced call fails as well. F() fetches
 * the facade under one key and creates it when there is none. Registering a mediator or a named
 * proxy also writes to gTrace, so some tests clear it again before the send they examine.
 */
#include "tests/support/RuntimeTest.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/MacroCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gTrace;

class FacadeTest : public Engine::Testing::RuntimeTest {
protected:
    // gTrace outlives a single test, and whole-vector comparisons would fail on lines left by an
    // earlier one.
    void SetUp() override { gTrace.clear(); }
    static constexpr const char* kKey = "FacadeTest";
    // Looked up on every call instead of being kept, so a test that removes the core never uses an
    // old reference. It also means that F() brings a facade back after a removal.
    Mvc::Facade& F() { return *Mvc::Facade::GetInstance(kKey); }
};

class FirstCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNote) override { gTrace.push_back("first:" + aNote.GetName()); }
};

class SecondCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNote) override { gTrace.push_back("second:" + aNote.GetName()); }
};

// sCreated counts constructions over all objects while _calls belongs to one object. A command
// object that was reused would therefore write "calls=2" on its second run.
class CountingCommand : public Mvc::SimpleCommand {
public:
    CountingCommand() { ++sCreated; }
    void Execute(const Mvc::Notification&) override
    {
        ++_calls;
        gTrace.push_back("calls=" + std::to_string(_calls));
    }
    static inline int sCreated = 0;

private:
    int _calls = 0;
};

class RecordingMediator : public Mvc::Mediator {
public:
    RecordingMediator(std::string aName, std::vector<std::string> aInterests)
        : Mvc::Mediator(std::move(aName)), _interests(std::move(aInterests))
    {}
    std::vector<std::string> ListNotificationInterests() const override
    {
        // Counted through a mutable member because the method is const; a test uses it to show
        // that interests are asked for once, at registration.
        ++_listed;
        return _interests;
    }
    void HandleNotification(const Mvc::Notification& aNote) override
    {
        // Written before OnHandle runs, so that whatever the callback triggers, such as the
        // removal of another mediator, appears after this line in the trace.
        gTrace.push_back(GetMediatorName() + ":" + aNote.GetName());
        if (OnHandle) {
            OnHandle(aNote);
        }
    }
    void OnRegister() override { gTrace.push_back(GetMediatorName() + ":registered"); }
    void OnRemove() override { gTrace.push_back(GetMediatorName() + ":removed"); }

    // Empty unless a test sets it; HandleNotification checks for that, since calling an empty
    // std::function throws.
    std::function<void(const Mvc::Notification&)> OnHandle;
    std::vector<std::string> _interests;
    mutable int _listed = 0;
};

// Tag is separate from the proxy name so that two proxies registered under the same name can be
// told apart in the trace.
class NamedProxy : public Mvc::Proxy {
public:
    NamedProxy(std::string aName, std::string aTag) : Mvc::Proxy(std::move(aName)), Tag(std::move(aTag)) {}
    void OnRegister() override { gTrace.push_back(Tag + ":registered"); }
    void OnRemove() override { gTrace.push_back(Tag + ":removed"); }
    std::string Tag;
};

TEST_F(FacadeTest, RegistryIsKeyedAndRemovingAKeyGivesAFreshFacade)
{
    Mvc::Facade* first = Mvc::Facade::GetInstance(kKey);
    EXPECT_EQ(first, Mvc::Facade::GetInstance(kKey));
    EXPECT_TRUE(Mvc::Facade::HasCore(kKey));
    EXPECT_NE(first, Mvc::Facade::GetInstance("FacadeTest.Other"));
    first->RegisterProxy(std::make_shared<NamedProxy>("P", "p"));

    Mvc::Facade::RemoveCore(kKey);
    // HasCore and RetrieveCore only look. GetInstance would create the facade again, so it must
    // not be called until these checks are done.
    EXPECT_FALSE(Mvc::Facade::HasCore(kKey));
    EXPECT_EQ(Mvc::Facade::RetrieveCore(kKey), nullptr);
    EXPECT_TRUE(Mvc::Facade::HasCore("FacadeTest.Other"));
    // This core lives under a key of its own that F() does not reach, so the test removes it
    // itself.
    Mvc::Facade::RemoveCore("FacadeTest.Other");

    EXPECT_FALSE(Mvc::Facade::GetInstance(kKey)->HasProxy("P"));
}

class OrderedFacade : public Mvc::Facade {
public:
    using Mvc::Facade::Facade;

protected:
    void InitializeModel() override { Step("model"); }
    void InitializeController() override { Step("controller"); }
    void InitializeView() override { Step("view"); }

private:
    // Asks the registry, from inside each initialization hook, whether this very object is already
    // stored under its key. A hook that looks up its own facade by key depends on that. The
    // overrides can only be reached once construction of the base has finished, because a virtual
    // call made in a base constructor does not arrive here.
    void Step(const std::string& aName)
    {
        const bool registered = Mvc::Facade::RetrieveCore(GetMultitonKey()) == this;
        gTrace.push_back(aName + (registered ? ":registered" : ":unregistered"));
    }
};

TEST_F(FacadeTest, CreationRegistersTheKeyBeforeModelControllerAndView)
{
    // The factory is used only when the key has no facade yet, so nothing in this test may call
    // F() beforehand.
    Mvc::Facade::GetInstance(kKey, [](const std::string& aKey) { return std::make_shared<OrderedFacade>(aKey); });
    EXPECT_EQ(gTrace, (std::vector<std::string>{"model:registered", "controller:registered", "view:registered"}));
}

TEST_F(FacadeTest, LastRegistrationOfANameWinsWithOneObserver)
{
    F().RegisterCommand<FirstCommand>("Note");
    F().RegisterCommand<SecondCommand>("Note");
    F().RegisterCommand<SecondCommand>("Note");
    F().SendNotification("Note");
    // Three registrations give one line. Had each added an observer, the send would have written
    // "second:Note" three times.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"second:Note"}));
    EXPECT_TRUE(F().HasCommand("Note"));

    F().RemoveCommand("Note");
    F().SendNotification("Note");
    EXPECT_FALSE(F().HasCommand("Note"));
    EXPECT_EQ(gTrace.size(), 1u);
}

TEST_F(FacadeTest, EveryNotificationGetsANewCommandObject)
{
    // Reset before the registration, so that an object built merely by registering would count
    // too. The expected 2 means that the two sends alone create objects.
    CountingCommand::sCreated = 0;
    F().RegisterCommand<CountingCommand>("Count");
    F().SendNotification("Count");
    F().SendNotification("Count");
    EXPECT_EQ(CountingCommand::sCreated, 2);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"calls=1", "calls=1"}));
}

struct Payload {
    int Value = 0;
};

// Records what each sub-command receives: its tag, the notification name and the payload value,
// plus the payload's address. The addresses are only compared, never followed, and the test keeps
// the payload alive meanwhile. Objects of the derived probes are counted too, since they run this
// constructor.
class BodyProbe : public Mvc::SimpleCommand {
public:
    BodyProbe() { ++sObjects; }
    void Execute(const Mvc::Notification& aNote) override
    {
        auto payload = aNote.GetBody().Record<Payload>();
        gTrace.push_back(std::string(Tag()) + ":" + aNote.GetName() + ":" +
                         (payload ? std::to_string(payload->Value) : "none"));
        sSeen.push_back(payload.get());
    }
    virtual const char* Tag() const { return "a"; }
    static inline int sObjects = 0;
    static inline std::vector<const Payload*> sSeen;
};

class BodyProbeB : public BodyProbe {
    const char* Tag() const override { return "b"; }
};

class BodyProbeC : public BodyProbe {
    const char* Tag() const override { return "c"; }
};

class ProbeMacro : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override
    {
        AddSubCommand<BodyProbe>();
        AddSubCommand<BodyProbeB>();
        AddSubCommand<BodyProbeC>();
        // The first type is added a second time on purpose: it must run again as another object,
        // which makes four objects from three types.
        AddSubCommand<BodyProbe>();
    }
};

TEST_F(FacadeTest, MacroRunsSubCommandsInOrderAsNewObjectsWithTheSameNotification)
{
    BodyProbe::sObjects = 0;
    BodyProbe::sSeen.clear();
    F().RegisterCommand<ProbeMacro>("Macro");
    auto payload = std::make_shared<Payload>();
    payload->Value = 7;
    F().SendNotification("Macro", payload);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a:Macro:7", "b:Macro:7", "c:Macro:7", "a:Macro:7"}));
    EXPECT_EQ(BodyProbe::sObjects, 4);
    // Equal addresses show that the payload is shared and not copied. The loop cannot pass by
    // being empty, because the trace above already requires four executions.
    for (const Payload* seen : BodyProbe::sSeen) {
        EXPECT_EQ(seen, payload.get());
    }
}

class NestedSender : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification&) override
    {
        gTrace.push_back("outer:start");
        SendNotification("Inner");
        gTrace.push_back("outer:end");
    }
};

TEST_F(FacadeTest, SendsAreSynchronousAndObserversRunInRegistrationOrder)
{
    // M1 is registered before the command and M2 after it, and they list their interests in
    // opposite order. "Outer" reaches M1, then the command, whose nested "Inner" goes through M1
    // and M2 before "outer:end"; only then does M2 hear "Outer". Registration order decides, not
    // the order inside an interest list.
    F().RegisterMediator(std::make_shared<RecordingMediator>("M1", std::vector<std::string>{"Inner", "Outer"}));
    F().RegisterCommand<NestedSender>("Outer");
    F().RegisterMediator(std::make_shared<RecordingMediator>("M2", std::vector<std::string>{"Outer", "Inner"}));
    gTrace.clear();
    F().SendNotification("Outer");
    gTrace.push_back("returned");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"M1:Outer", "outer:start", "M1:Inner", "M2:Inner", "outer:end",
                                                "M2:Outer", "returned"}));
}

TEST_F(FacadeTest, MediatorInterestsAreReadOnceAndRemovalStopsThem)
{
    auto mediator = std::make_shared<RecordingMediator>("M", std::vector<std::string>{"A"});
    F().RegisterMediator(mediator);
    // Changing the list after registration has no effect: "A" is still delivered and "B" is not.
    mediator->_interests = {"B"};
    F().SendNotification("A");
    F().SendNotification("B");
    EXPECT_EQ(mediator->_listed, 1);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"M:registered", "M:A"}));
    EXPECT_EQ(F().RetrieveMediator("M"), mediator);
    // The typed form gives a plain pointer, while the untyped one gives the shared pointer itself.
    EXPECT_EQ(F().RetrieveMediator<RecordingMediator>("M"), mediator.get());

    EXPECT_EQ(F().RemoveMediator("M"), mediator);
    F().SendNotification("A");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"M:registered", "M:A", "M:removed"}));
    EXPECT_EQ(F().RetrieveMediator("M"), nullptr);
    EXPECT_EQ(F().RemoveMediator("M"), nullptr);
}

TEST_F(FacadeTest, MediatorsRemovedOrAddedDuringASendAreHandledSafely)
{
    auto first = std::make_shared<RecordingMediator>("First", std::vector<std::string>{"Go"});
    // Runs on every "Go". In the first send it removes Second before its turn, so Second never
    // handles the note, and adds Late, which is not among the receivers of the send in progress
    // and hears only the next one.
    first->OnHandle = [this](const Mvc::Notification&) {
        F().RemoveMediator("Second");
        // Without this check the second send would register Late again, and the replacement would
        // add "Late:removed" and "Late:registered" to the trace.
        if (!F().HasMediator("Late")) {
            F().RegisterMediator(std::make_shared<RecordingMediator>("Late", std::vector<std::string>{"Go"}));
        }
    };
    F().RegisterMediator(first);
    F().RegisterMediator(std::make_shared<RecordingMediator>("Second", std::vector<std::string>{"Go"}));
    // A mediator that removes itself while it handles the notification.
    auto self = std::make_shared<RecordingMediator>("Self", std::vector<std::string>{"Go"});
    self->OnHandle = [this](const Mvc::Notification&) { F().RemoveMediator("Self"); };
    F().RegisterMediator(self);
    // Gives up the test's own reference, so that the mediator's lifetime no longer depends on this
    // variable when it removes itself from inside its handler.
    self.reset();
    gTrace.clear();

    F().SendNotification("Go");
    EXPECT_EQ(gTrace,
              (std::vector<std::string>{"First:Go", "Second:removed", "Late:registered", "Self:Go", "Self:removed"}));
    gTrace.clear();
    F().SendNotification("Go");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"First:Go", "Late:Go"}));
}

TEST_F(FacadeTest, AMediatorOfARegisteredNameReplacesTheOldOne)
{
    F().RegisterMediator(std::make_shared<RecordingMediator>("M", std::vector<std::string>{"A"}));
    F().RegisterMediator(std::make_shared<RecordingMediator>("M", std::vector<std::string>{"A"}));
    F().SendNotification("A");
    // The old mediator is told of its removal before the new one is told of its registration. The
    // single "M:A" shows that the old one no longer listens.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"M:registered", "M:removed", "M:registered", "M:A"}));
}

TEST_F(FacadeTest, ProxiesAreReplacedByName)
{
    auto oldProxy = std::make_shared<NamedProxy>("Data", "old");
    F().RegisterProxy(oldProxy);
    F().RegisterProxy(std::make_shared<NamedProxy>("Data", "new"));
    EXPECT_EQ(gTrace, (std::vector<std::string>{"old:registered", "old:removed", "new:registered"}));
    ASSERT_NE(F().RetrieveProxy<NamedProxy>("Data"), nullptr);
    EXPECT_EQ(F().RetrieveProxy<NamedProxy>("Data")->Tag, "new");
    EXPECT_EQ(F().RetrieveProxy<NamedProxy>("Missing"), nullptr);
    // Being replaced does not cut the old proxy off: it still finds the facade.
    EXPECT_EQ(oldProxy->GetFacade(), &F());

    auto removed = F().RemoveProxy("Data");
    ASSERT_NE(removed, nullptr);
    EXPECT_FALSE(F().HasProxy("Data"));
    EXPECT_EQ(gTrace.back(), "new:removed");
}

// Disposes the facade from within a command that this facade is running, then sends once more.
class DisposingCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification&) override
    {
        Mvc::Facade* facade = GetFacade();
        gTrace.push_back(facade ? "facade" : "none");
        facade->Dispose();
        // Asks GetFacade again instead of testing the local pointer, which Dispose cannot set to
        // null.
        gTrace.push_back(GetFacade() ? "facade" : "none");
        SendNotification("AfterDispose");
    }
};

TEST_F(FacadeTest, DisposingDuringASendIsSafeAndLaterSendsGoNowhere)
{
    F().RegisterCommand<DisposingCommand>("Dispose");
    // Registered after the command, so its turn comes once the facade is disposed. It also listens
    // to "AfterDispose", so a send that still got through would show in the trace.
    F().RegisterMediator(std::make_shared<RecordingMediator>("M", std::vector<std::string>{"Dispose", "AfterDispose"}));
    gTrace.clear();
    F().SendNotification("Dispose");
    // From here on F() must not be used, as it would create a new facade under the key.
    EXPECT_FALSE(Mvc::Facade::HasCore(kKey));
    // The mediator was registered before the send began, so it still hears it.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"facade", "none", "M:Dispose"}));
}

TEST_F(FacadeTest, SendListenersSeeEveryNotificationInSendOrder)
{
    std::vector<std::string> seen;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    const int id = F().AddSendListener([&seen](const Mvc::Notification& aNote) { seen.push_back(aNote.ToString()); });
    F().RegisterCommand<NestedSender>("Outer");
    F().SendNotification("Outer", 3);
    F().RemoveSendListener(id);
    F().SendNotification("Unheard");
    // A line is the name, a bar and the body's text, so "Inner" without a body ends at the bar.
    // "Outer" comes first although its command sends "Inner" during the same call, so listeners
    // run before the command does.
    EXPECT_EQ(seen, (std::vector<std::string>{"Outer|3", "Inner|"}));
}

} // namespace

TEST_F(FacadeTest, RegisteredNamesComeInRegistrationOrder)
{
    F().RegisterCommand<FirstCommand>("c.zeta");
    F().RegisterCommand<FirstCommand>("c.alpha");
    F().RegisterCommand<SecondCommand>("c.zeta"); // remapped: keeps its place
    F().RegisterCommand<FirstCommand>("c.gone");
    F().RemoveCommand("c.gone");
    // The second "p.zeta" replaces the first proxy but keeps its place in the list.
    for (const char* name : {"p.zeta", "p.alpha", "p.zeta", "p.gone"}) {
        F().RegisterProxy(std::make_shared<Mvc::Proxy>(name));
    }
    F().RemoveProxy("p.gone");
    for (const char* name : {"m.zeta", "m.alpha", "m.zeta", "m.gone"}) {
        F().RegisterMediator(std::make_shared<RecordingMediator>(name, std::vector<std::string>{}));
    }
    F().RemoveMediator("m.gone");

    // The names are chosen so that alphabetical order would put alpha first; zeta in front shows
    // that the lists are not sorted. The names removed above leave no entry behind.
    EXPECT_EQ(F().GetCommandNames(), (std::vector<std::string>{"c.zeta", "c.alpha"}));
    EXPECT_EQ(F().GetProxyNames(), (std::vector<std::string>{"p.zeta", "p.alpha"}));
    EXPECT_EQ(F().GetMediatorNames(), (std::vector<std::string>{"m.zeta", "m.alpha"}));
}
