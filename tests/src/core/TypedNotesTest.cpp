/*
 * Checks that a mediator's handlers get notification bodies in the type they declare, and that a
 * body of another type becomes a logged error in place of a call. LoadingWatcher registers typed
 * handlers and records what reaches them, while PlainListener reads the untyped notification. The
 * fixture turns on throwing errors after the behaviour is made, so a send that let such an error
 * through would fail the test.
 */
#include "tests/src/core/CoreTestFixture.h"

#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"

#include "platform/mvc/Mediator.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A mediator in the registration form: one line per notification.
class LoadingWatcher : public Mvc::Mediator {
public:
    LoadingWatcher() : Mvc::Mediator("LoadingWatcher") {}

    std::vector<std::string> Seen;

protected:
    // Registrations are chained, and ListNotificationInterests gives the names in this same order.
    void RegisterHandlers(Handlers& aHandlers) override
    {
        aHandlers.On(CoreNotes::LOADING_PROGRESS_INFO, &LoadingWatcher::OnProgress)
            .On(CoreNotes::LOADING_FINISH, &LoadingWatcher::OnFinish)
            .On(CoreNotes::CAMERA_IGNORE_INPUT, &LoadingWatcher::OnIgnore);
    }

private:
    // A send without a body arrives as a null pointer, so the handler has to check before use.
    void OnProgress(const std::shared_ptr<LoadingProgressVO>& aInfo)
    {
        Seen.push_back(aInfo ? "progress " + aInfo->ToString() : "progress null");
    }
    // Here a missing body arrives as an empty optional, written as "-".
    void OnFinish(const std::optional<std::string>& aTag) { Seen.push_back("finish " + aTag.value_or("-")); }
    // A plain bool cannot stand for a missing body, so a send without one is an error and does not
    // get here.
    void OnIgnore(const bool& aIgnore) { Seen.push_back(aIgnore ? "ignore on" : "ignore off"); }
};

// Hears one of the notifications after the typed mediator, by the plain API.
class PlainListener : public Mvc::Mediator {
public:
    PlainListener() : Mvc::Mediator("PlainListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {CoreNotes::CAMERA_IGNORE_INPUT}; }
    void HandleNotification(const Mvc::Notification& aNote) override { Heard.push_back(aNote.ToString()); }
    std::vector<std::string> Heard;
};

class TypedNotesTest : public CoreTestFixture {
protected:
    void SetUp() override
    {
        CoreTestFixture::SetUp();
        // The application's logger set-up, with the debug build's throwing errors.
        CreateBehaviour();
        AppLogger::SetThrowErrors(true);
        _facade = ApplicationFacade::GetInstance();
        _facade->RegisterMediator(_watcher);
        // Must come after the typed mediator: only a listener further down the line can show that
        // an error in the first one does not end the send.
        _facade->RegisterMediator(_plain);
    }

    std::vector<std::string> ErrorsNaming(const std::string& aName) const
    {
        std::vector<std::string> found;
        for (const std::string& error : Errors()) {
            // The closing quote belongs to the search, so a longer name that begins the same way
            // does not match.
            if (error.find("\"" + aName + "\"") != std::string::npos) {
                found.push_back(error);
            }
        }
        return found;
    }

    ApplicationFacade* _facade = nullptr;
    std::shared_ptr<LoadingWatcher> _watcher = std::make_shared<LoadingWatcher>();
    std::shared_ptr<PlainListener> _plain = std::make_shared<PlainListener>();
};

TEST_F(TypedNotesTest, TheMediatorGetsTypedBodies)
{
    EXPECT_EQ(_watcher->ListNotificationInterests(),
              (std::vector<std::string>{"CoreNotes.LoadingProgressInfo", "CoreNotes.LoadingFinish",
                                        "CoreNotes.CameraIgnoreInput"}));
    _facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                              std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::FEED, 40));
    _facade->SendNotification(CoreNotes::LOADING_PROGRESS_INFO);
    _facade->SendNotification(CoreNotes::LOADING_FINISH, "CachingLoaderProxy");
    _facade->SendNotification(CoreNotes::LOADING_FINISH);
    _facade->SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, true);

    EXPECT_EQ(_watcher->Seen, (std::vector<std::string>{"progress feed:40", "progress null",
                                                        "finish CachingLoaderProxy", "finish -", "ignore on"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TypedNotesTest, AWrongBodyIsOneErrorLineAndTheSendGoesOn)
{
    // The last two fields are pieces of the error line: the type that was sent and the type the
    // handler wanted.
    struct Case {
        std::string name;
        Mvc::Body body;
        const char* actual;
        const char* expected;
    };
    // Sent by name as plain text, so the compiler has no descriptor to check the body against and
    // the mismatch shows only at run time. The type names are spelled as the GNU C++ library has
    // them. An empty body is wrong for bool, while the shared pointer's message says "or none".
    const std::vector<Case> cases = {
        {CoreNotes::CAMERA_IGNORE_INPUT, std::string("yes"), "std::__cxx11::basic_string", "where bool is expected"},
        {CoreNotes::CAMERA_IGNORE_INPUT, Mvc::Body(), "type none", "where bool is expected"},
        {CoreNotes::LOADING_PROGRESS_INFO, std::make_shared<std::string>("40%"), "std::shared_ptr<std::__cxx11",
         "std::shared_ptr<LoadingProgressVO> or none is expected"},
        {CoreNotes::LOADING_FINISH, 7, "type int", "std::__cxx11::basic_string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows share a name and earlier errors stay in the log, so the send is judged by the
        // growth: exactly one line more than before.
        const std::size_t before = ErrorsNaming(c.name).size();
        EXPECT_NO_THROW(_facade->SendNotification(c.name, c.body));
        const std::vector<std::string> errors = ErrorsNaming(c.name);
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find(c.actual), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find(c.expected), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find("LoadingWatcher"), std::string::npos) << errors.back();
    }
    EXPECT_TRUE(_watcher->Seen.empty());
    // The listener after the typed mediator still heard both sends.
    EXPECT_EQ(_plain->Heard,
              (std::vector<std::string>{"CoreNotes.CameraIgnoreInput|yes", "CoreNotes.CameraIgnoreInput|"}));
    // The last row's error is still the last message, so nothing was logged after it.
    EXPECT_NE(AppLogger::GetLastMessage().find("\"CoreNotes.LoadingFinish\""), std::string::npos);
}

} // namespace
