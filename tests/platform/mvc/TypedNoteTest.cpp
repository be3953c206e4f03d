/*
 * Covers notes that carry the type of their body. The static assertions fix at compile time which
 * argument types a send accepts; the tests then send through mediators and commands and check what
 * arrives. A send by plain name skips the compile-time check, so there the type is compared at run
 * time and a mismatch goes to ReportError instead of to the receiver. Received bodies are traced
 * in gTrace and reported errors in gErrors, both emptied before each test.
 */
#include "tests/support/RuntimeTest.h"
#include "platform/mvc/Facade.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Record {
    std::string Text;
};
struct DerivedRecord : Record {};

class Notes {
public:
    static constexpr Mvc::Note<> NOTHING{"Notes.Nothing"};
    static constexpr Mvc::Note<std::string> TEXT{"Notes.Text"};
    static constexpr Mvc::Note<bool> FLAG{"Notes.Flag"};
    static constexpr Mvc::Note<std::shared_ptr<Record>> RECORD{"Notes.Record"};
    static constexpr Mvc::Note<std::optional<std::string>> MAYBE_TEXT{"Notes.MaybeText"};
};

// What a body may be sent as, checked where the send is written.
static_assert(Mvc::Detail::BodyFrom<std::string, const char*>);
static_assert(Mvc::Detail::BodyFrom<std::string, std::string&>);
// A std::string can be assigned from a char, and through it from an int, so plain assignability
// would be too loose a rule.
static_assert(!Mvc::Detail::BodyFrom<std::string, char>);
static_assert(!Mvc::Detail::BodyFrom<std::string, int>);
static_assert(Mvc::Detail::BodyFrom<bool, bool>);
// C++ would convert an int to bool, and a double to float, without a word; both are refused here.
static_assert(!Mvc::Detail::BodyFrom<bool, int>);
static_assert(!Mvc::Detail::BodyFrom<float, double>);
static_assert(!Mvc::Detail::BodyFrom<int, bool*>);
static_assert(Mvc::Detail::BodyFrom<std::shared_ptr<Record>, std::shared_ptr<DerivedRecord>>);
static_assert(!Mvc::Detail::BodyFrom<std::shared_ptr<Record>, std::shared_ptr<int>>);
static_assert(!Mvc::Detail::BodyFrom<std::vector<std::string>, const char*>);
static_assert(Mvc::Detail::BodyFrom<std::optional<std::string>, const char*>);
static_assert(Mvc::Detail::BodyFrom<std::optional<std::string>, std::optional<std::string>>);
// What a Body holds is known only at run time, so it cannot stand in for a typed value.
static_assert(!Mvc::Detail::BodyFrom<std::string, Mvc::Body>);
static_assert(!Mvc::Detail::BodyFrom<void, int>);
// A body may be left out only where the type has an empty state to deliver: nothing at all, a null
// pointer or an empty optional. For a bool, a missing value could not be told from a real one.
static_assert(Mvc::Detail::BodyOptional<void> && Mvc::Detail::BodyOptional<std::shared_ptr<Record>> &&
              Mvc::Detail::BodyOptional<std::optional<int>> && !Mvc::Detail::BodyOptional<bool>);

std::vector<std::string> gTrace;
// Global because the tests reach the facade only as Mvc::Facade and so cannot read a member of
// ReportingFacade.
std::vector<std::string> gErrors;

// Keeps what its receivers report instead of printing it.
class ReportingFacade : public Mvc::Facade {
public:
    using Mvc::Facade::Facade;
    void ReportError(const std::string& aMessage) override { gErrors.push_back(aMessage); }
};

class TypedNoteTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        gTrace.clear();
        gErrors.clear();
    }
    static constexpr const char* kKey = "TypedNoteTest";
    // The factory counts only when the key has no facade yet. A test that first called GetInstance
    // without it would get a plain facade, whose errors never reach gErrors.
    Mvc::Facade& F()
    {
        return *Mvc::Facade::GetInstance(
            kKey, [](const std::string& aKey) { return std::make_shared<ReportingFacade>(aKey); });
    }

    std::vector<std::string>& errors = gErrors;
};

class BaseMediator : public Mvc::Mediator {
public:
    explicit BaseMediator(std::string aName = "Base") : Mvc::Mediator(std::move(aName)) {}

protected:
    void RegisterHandlers(Handlers& aHandlers) override
    {
        // The three entries show the accepted handler forms: a method without arguments, a method
        // taking the body, and a lambda. On returns the handler list, which allows the chaining.
        aHandlers.On(Notes::NOTHING, &BaseMediator::OnNothing)
            .On(Notes::TEXT, &BaseMediator::OnText)
            .On(Notes::FLAG,
                [this](bool aFlag) { gTrace.push_back(GetMediatorName() + " flag " + (aFlag ? "on" : "off")); });
    }

private:
    void OnNothing() { gTrace.push_back(GetMediatorName() + " nothing"); }
    void OnText(const std::string& aText) { gTrace.push_back(GetMediatorName() + " text " + aText); }
};

class DerivedMediator : public BaseMediator {
public:
    DerivedMediator() : BaseMediator("Derived") {}

protected:
    void RegisterHandlers(Handlers& aHandlers) override
    {
        // Must come first, because the later entry for a name wins. Called last, it would put the
        // base's OnText back in place of the lambda for TEXT.
        BaseMediator::RegisterHandlers(aHandlers);
        aHandlers.On(Notes::RECORD, &DerivedMediator::OnRecord)
            .On(Notes::MAYBE_TEXT, &DerivedMediator::OnMaybeText)
            // Replaces the base's handler of the name.
            .On(Notes::TEXT, [](const std::string& aText) { gTrace.push_back("derived text " + aText); });
    }

private:
    void OnRecord(std::shared_ptr<Record> aRecord)
    {
        // A null record is a normal value here: it is what arrives when the note is sent without a
        // body.
        gTrace.push_back(aRecord ? "record " + aRecord->Text : "record null");
    }
    void OnMaybeText(const std::optional<std::string>& aText)
    {
        gTrace.push_back(aText ? "maybe " + *aText : "maybe none");
    }
};

TEST_F(TypedNoteTest, MediatorHearsItsHandlersNamesWithTypedBodies)
{
    auto mediator = std::make_shared<DerivedMediator>();
    // "Notes.Text" appears once and in the base's position, although the derived class replaced
    // its handler.
    EXPECT_EQ(
        mediator->ListNotificationInterests(),
        (std::vector<std::string>{"Notes.Nothing", "Notes.Text", "Notes.Flag", "Notes.Record", "Notes.MaybeText"}));
    F().RegisterMediator(mediator);

    F().SendNotification(Notes::NOTHING);
    F().SendNotification(Notes::TEXT, "hello");
    F().SendNotification(Notes::FLAG, true);
    // The note declares shared_ptr<Record>, and a Body returns a record only under its declared
    // type, so the pointer has to be converted to that type before it is stored.
    F().SendNotification(Notes::RECORD, std::make_shared<DerivedRecord>(DerivedRecord{{"derived"}}));
    F().SendNotification(Notes::RECORD);
    F().SendNotification(Notes::MAYBE_TEXT, "some");
    F().SendNotification(Notes::MAYBE_TEXT);
    // No handler has this name, so the send leaves neither a trace line nor an error.
    F().SendNotification("Notes.Unheard", 1);

    EXPECT_EQ(gTrace, (std::vector<std::string>{"Derived nothing", "derived text hello", "Derived flag on",
                                                "record derived", "record null", "maybe some", "maybe none"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedNoteTest, NoteIsUsableAsItsName)
{
    const std::string name = Notes::TEXT;
    EXPECT_EQ(name, "Notes.Text");
    EXPECT_TRUE(name == Notes::TEXT);
    EXPECT_FALSE(std::string("Notes.Flag") == Notes::TEXT);
    EXPECT_EQ(Mvc::Notification(Notes::FLAG, true).GetName(), "Notes.Flag");
    // A send by name reaches typed receivers like one through the note.
    F().RegisterMediator(std::make_shared<BaseMediator>());
    // The body must be a std::string already to match the note's type, as nothing checks this send
    // at compile time.
    F().SendNotification(std::string("Notes.Text"), std::string("by name"));
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Base text by name"}));
}

class TextCommand : public Mvc::Command<std::string> {
protected:
    void Execute(const std::string& aText) override { gTrace.push_back("command " + aText); }
};

// Has no Execute of its own; its methods are bound to notes by member pointer. The call count is
// per object and so stays at 1 when each notification gets a new object.
class FlagCommand : public Mvc::SimpleCommand {
public:
    FlagCommand() { ++sCreated; }
    void OnFlag(const bool& aFlag)
    {
        gTrace.push_back(std::string("bound ") + (aFlag ? "on" : "off") + " " + std::to_string(++_calls));
    }
    void OnNothing() { gTrace.push_back("bound nothing"); }
    static inline int sCreated = 0;

private:
    int _calls = 0;
};

TEST_F(TypedNoteTest, WrongBodyIsLoggedOncePerSendNamingTheNotification)
{
    F().RegisterMediator(std::make_shared<BaseMediator>());
    F().RegisterCommand<TextCommand>(Notes::TEXT);

    // Two typed receivers hear it; the send is reported once and neither runs.
    F().SendNotification(std::string("Notes.Text"), 42);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Notes.Text\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("int"), std::string::npos) << errors[0];
    // This spelling comes from libstdc++, so the expectation is tied to that standard library.
    EXPECT_NE(errors[0].find("std::__cxx11::basic_string"), std::string::npos) << errors[0];
    EXPECT_TRUE(gTrace.empty());

    // An absent body is no value either.
    F().SendNotification(std::string("Notes.Flag"));
    // Unlike RECORD, FLAG has no empty value to fall back on, so a missing body is an error.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("\"Notes.Flag\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("type none"), std::string::npos) << errors[1];

    // A record of another type is no null record.
    auto derived = std::make_shared<DerivedMediator>();
    // Added only now, so that it did not take part in the sends above; from here on it also hears
    // "Notes.Text".
    F().RegisterMediator(derived);
    F().SendNotification(std::string("Notes.Record"), std::make_shared<int>(3));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("\"Notes.Record\""), std::string::npos) << errors[2];

    // The right bodies still arrive afterwards.
    F().SendNotification(Notes::TEXT, "fine");
    // The three receivers answer in the order in which they were registered, and the earlier
    // mismatches have not unhooked any of them.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Base text fine", "command fine", "derived text fine"}));
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(TypedNoteTest, CommandsGetTypedBodiesOneObjectPerNotification)
{
    F().RegisterCommand<TextCommand>(Notes::TEXT);
    F().RegisterCommand(Notes::FLAG, &FlagCommand::OnFlag);
    F().RegisterCommand(Notes::NOTHING, [] { return std::make_unique<TextCommand>(); }); // the last one wins
    F().RegisterCommand(Notes::NOTHING, &FlagCommand::OnNothing);
    // Reset after the registrations, so that only objects made by the sends are counted.
    FlagCommand::sCreated = 0;

    F().SendNotification(Notes::TEXT, std::string("a"));
    F().SendNotification(Notes::FLAG, true);
    F().SendNotification(Notes::FLAG, false);
    F().SendNotification(Notes::NOTHING);
    F().SendNotification(std::string("Notes.Flag"), std::string("wrong"));

    EXPECT_EQ(gTrace, (std::vector<std::string>{"command a", "bound on 1", "bound off 1", "bound nothing"}));
    // Two flags, one nothing and the wrongly typed flag make four. The last one writes no trace
    // line, so the object is created even though its method is not called.
    EXPECT_EQ(FlagCommand::sCreated, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("FlagCommand"), std::string::npos) << errors[0];
}

class StoreProxy : public Mvc::Proxy {
public:
    // Retrieve is given only the type, so the name has to come from it. The constructor uses the
    // same constant, which keeps the registered name and the looked-up name equal.
    static constexpr const char* NAME = "StoreProxy";
    StoreProxy() : Mvc::Proxy(NAME) {}
};

class LookingCommand : public Mvc::Command<> {
protected:
    void Execute() override { gTrace.push_back(Retrieve<StoreProxy>() ? "found" : "missing"); }
};

TEST_F(TypedNoteTest, RetrieveFindsTheProxyByItsName)
{
    EXPECT_EQ(F().Retrieve<StoreProxy>(), nullptr);
    F().RegisterCommand<LookingCommand>(Notes::NOTHING);
    // The proxy does not exist yet: Retrieve gives null and the command writes "missing".
    F().SendNotification(Notes::NOTHING);
    auto proxy = std::make_shared<StoreProxy>();
    F().RegisterProxy(proxy);
    EXPECT_EQ(F().Retrieve<StoreProxy>(), proxy.get());
    F().SendNotification(Notes::NOTHING);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"missing", "found"}));
}

} // namespace
