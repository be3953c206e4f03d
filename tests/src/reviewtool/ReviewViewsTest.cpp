/*
 * Exercises the review tool's views in three ways: by scanning the source tree, by registering one
 * or two mediators on a bare facade, and by running the whole tool against stub servers. The
 * mediator tests send notifications into the facade, step frames where a view has to be built or
 * faded, and read the result from the view object, from a path under "UI" or from the recorder.
 * The whole-tool tests click and type through the driver and wait for a named state before they
 * look at a screen. The facade, recorder, driver and stubs belong to the fixture, so a test has to
 * set them up, through Register or StartToolWithContent, before it uses them. Layout of row cells
 * is checked directly on ViewRows, with no mediator involved.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"

#include "src/assets/SegmentAssetsProxy.h"
#include "src/startup/ComponentTypes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/notes/ViewNotes.h"
#include "src/reviewtool/scene/ReviewToolScene.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/core/notes/CoreNotes.h"
#include "src/reviewtool/records/SessionItemDataConfigurationVO.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/reviewtool/locale/ReviewToolTexts.h"
#include "src/reviewtool/views/BlockerViewMediator.h"
#include "src/reviewtool/views/CameraAngleItemBehaviour.h"
#include "src/reviewtool/views/CameraAngleSelectorBehaviour.h"
#include "src/reviewtool/views/CameraAngleSelectorMediator.h"
#include "src/reviewtool/views/LoginBehavior.h"
#include "src/reviewtool/views/LoginMediator.h"
#include "src/reviewtool/views/MainMenuAnimator.h"
#include "src/reviewtool/views/MainMenuBehavior.h"
#include "src/reviewtool/views/MainMenuMediator.h"
#include "src/reviewtool/views/ReviewToolComponents.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/views/SessionItemBehaviour.h"
#include "src/reviewtool/views/SessionItemListBehaviour.h"
#include "src/reviewtool/views/SessionItemListPanelBehaviour.h"
#include "src/reviewtool/views/SessionItemListPanelMediator.h"
#include "src/reviewtool/views/SessionItemNavigationBehaviour.h"
#include "src/reviewtool/views/SessionItemSinglePanelMediator.h"
#include "src/reviewtool/views/SessionItemNavigationPanelMediator.h"
#include "src/reviewtool/views/SessionListItemBehaviour.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/views/SessionOverviewBehaviour.h"
#include "src/reviewtool/views/SessionOverviewMediator.h"
#include "src/reviewtool/views/ViewRows.h"
#include "src/shared/widgets/InputFieldBehavior.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/content/Resources.h"
#include "platform/ui/Image.h"
#include "platform/text/Utf8.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using namespace ReviewTesting;
using ReviewTool::InputFieldType;
using ReviewTool::LoginState;
using ReviewTool::SessionListItemBehaviour;

// The views one mediator at a time, or in the whole tool.
class ReviewViewsTest : public ReviewScreenTest {
protected:
    // A facade with only the given mediator and a recorder.
    template <class M>
    M* Register()
    {
        // Sets _facade as a side effect, so tests that also register a proxy must call Register
        // first. The recorder is created when there is none yet and then kept, so a test with two
        // mediators has one record covering both.
        _facade = ApplicationFacade::GetInstance();
        if (!_recorder)
            _recorder = std::make_unique<NotificationRecorder>(*_facade);
        auto mediator = std::make_shared<M>();
        // The raw pointer is taken before the move, because the moved-from shared pointer is empty
        // afterwards. It does not own the mediator; it stays usable for as long as the facade
        // holds the mediator.
        M* raw = mediator.get();
        _facade->RegisterMediator(std::move(mediator));
        return raw;
    }

    // Frames until the state (sub-state after a slash) is reached and announced.
    bool StepUntil(const std::string& aState, int aFrames = 3000)
    {
        // Each pass runs one frame and then sleeps a millisecond, so real time passes too and
        // answers from the stub servers can arrive. With the default 3000 frames the wait gives up
        // after three seconds at the earliest and returns false, which callers wrap in an
        // assertion.
        for (int i = 0; i < aFrames; ++i) {
            UI::UiDriver::StepFrames(1);
            // A bare name also matches its default sub-state: "login" accepts "login" and
            // "login/default". Another sub-state has to be given in full, as in
            // "running/sessions".
            if (StateNow() == aState || StateNow() == aState + "/default") {
                UI::UiDriver::StepFrames(1);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Returns as soon as the button is clicked and says nothing about whether the login succeeded,
    // so the caller waits for the next state or for the error text. The function is void because
    // ASSERT macros need that, and a failed one leaves this helper but not the calling test.
    void SignIn(const std::string& aEmail, const std::string& aPassword)
    {
        ASSERT_TRUE(StepUntil("login")) << StateNow();
        UI::UiDriver::StepFrames(30); // the form fades in
        ASSERT_TRUE(_driver->Type("UI/LoginView/Panel/InputEmail", aEmail)) << _driver->GetLastError();
        ASSERT_TRUE(_driver->Type("UI/LoginView/Panel/InputPassword", aPassword)) << _driver->GetLastError();
        ASSERT_TRUE(_driver->Click("UI/LoginView/Panel/LoginButton")) << _driver->GetLastError();
    }

    // A missing object or text yields a marker holding the path, so a failed comparison names what
    // was not found. Because the marker is not empty, comparing the result with "" also proves
    // that the text exists.
    static std::string TextAt(const std::string& aPath)
    {
        Engine::GameObject* object = UI::UiDriver::Find(aPath);
        UI::Text* text = object ? object->GetComponentInChildren<UI::Text>(true) : nullptr;
        return text ? text->GetText() : "<missing " + aPath + ">";
    }

    // Gives the rows in child order, which is the order the tests compare with. Without the
    // overview on screen the result is empty, so check the size before indexing; a child lacking
    // the component would appear as a null entry.
    static std::vector<SessionListItemBehaviour*> Rows()
    {
        std::vector<ReviewTool::SessionListItemBehaviour*> rows;
        Engine::GameObject* container = UI::UiDriver::Find("UI/SessionOverviewView/ItemsScroll/ItemsContainer");
        if (!container)
            return rows;
        for (int i = 0; i < container->GetTransform()->GetChildCount(); ++i)
            rows.push_back(container->GetTransform()
                               ->GetChild(i)
                               ->GetGameObject()
                               ->GetComponent<ReviewTool::SessionListItemBehaviour>());
        return rows;
    }
};

// Collects component class names from the headers by regex and asks the registry for each by that
// name, then loads each view template through Resources. A new component is therefore covered
// without touching this test, as long as its declaration fits the pattern.
TEST_F(ReviewViewsTest, EveryViewTypeIsRegisteredAndEveryTemplateLoads)
{
    const std::filesystem::path source = REVIEWTOOL_SOURCE_DIR;
    // The leading newline ties the match to the start of a line, so nested or indented classes are
    // not counted. For "class LoginBehavior final : public Engine::ComponentT<...>" the captured
    // group is "LoginBehavior", the name looked up in the registry.
    const std::regex component(R"(\nclass (\w+)(?: final)? : public (?:Engine::)?ComponentT<)");
    int classes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(source / "src/reviewtool")) {
        if (file.path().extension() != ".h")
            continue;
        // The text needs a named variable, since the regex iterators below point into it and would
        // dangle on a temporary.
        const std::string text = *Os::ReadFile(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), component), end; it != end; ++it) {
            ++classes;
            EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered((*it)[1])) << (*it)[1] << " in " << file.path();
        }
    }
    // A lower bound guards the scan itself: if the pattern or folder stopped matching, the loop
    // would check nothing and the test would pass without it.
    EXPECT_GE(classes, 7);
    int templates = 0;
    for (const auto& file : std::filesystem::directory_iterator(source / "content/ReviewTool/Views")) {
        ++templates;
        // The stem drops the folder and the last extension, so a template file named LoginView
        // with some extension is loaded as "ReviewTool/Views/LoginView".
        const std::string path = "ReviewTool/Views/" + file.path().stem().string();
        EXPECT_NE(Engine::Resources::Load<Engine::GameObject>(path), nullptr) << path;
    }
    // The count is exact, so adding or removing a file in the Views folder means changing this
    // number too.
    EXPECT_EQ(templates, 15);
    // Leaving out the first letter makes the search find both "Error" and "error" in the log.
    EXPECT_EQ(AllLog().find("rror"), std::string::npos) << AllLog();
}

// A key without an English text would show as itself: every key a view asks
// for, and every login value the tool announces (the login view shows it),
// has one.
TEST_F(ReviewViewsTest, EveryKeyTheToolShowsHasAnEnglishText)
{
    const std::filesystem::path source = REVIEWTOOL_SOURCE_DIR;
    // The "re" delimiter is needed because the pattern contains a closing parenthesis followed by
    // a quote, which would end a plain raw string early. Only keys written as literals in the call
    // are found; a key built at run time is not seen by this scan.
    const std::regex asked(R"re(\bText\("([A-Z0-9_]+)"\))re");
    // Captures the enumerator's name, since the login tests use that same name, from
    // LoginStateName, as the key of its text.
    const std::regex announced(R"(LoginState::([A-Z0-9_]+))");
    // Never shown: no value closes the view, success closes it.
    const std::set<std::string> silent = {"INIT", "LOGIN_SUCCESSFUL"};
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(source / "src/reviewtool")) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h")
            continue;
        // The header of the enumeration is skipped so that a value counts as announced only when
        // other code uses it.
        if (file.path().filename() == "LoginState.h")
            continue;
        const std::string text = *Os::ReadFile(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it)
            keys.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), announced), end; it != end; ++it) {
            if (!silent.contains((*it)[1]))
                keys.insert((*it)[1]);
        }
    }
    // As with the class scan, a minimum keeps the test from passing on an empty set. The two named
    // keys checked at the end catch a scan that finds enough keys but loses these.
    EXPECT_GE(keys.size(), 15u) << "the scan found the keys";
    for (const std::string& key : keys)
        EXPECT_TRUE(ReviewTool::ReviewToolTexts::English().contains(key)) << key << " has no English text";
    EXPECT_TRUE(keys.contains("LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD"));
    EXPECT_TRUE(keys.contains("LOGIN_TITLE_NEW"));
}

// Sends each login value to a mediator that is showing its form and follows the text, the marks
// and the tint over single frames. The passes depend on each other: each ends with the error
// cleared, and the next one needs that starting point.
TEST_F(ReviewViewsTest, ALoginValueShowsAFrameLaterAndMarksItsFieldsUntilAFieldIsEdited)
{
    ReviewTool::LoginMediator* mediator = Register<ReviewTool::LoginMediator>();
    // A value while the form is not shown changes nothing.
    _facade->SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_VALIDATION_EMPTY_EMAIL);
    // The early value must not open the view, and nothing of it may be left over when the form is
    // opened next.
    EXPECT_EQ(mediator->GetView(), nullptr);
    _facade->SendNotification(ReviewTool::ViewNotes::SHOW_LOGIN_POPUP);
    UI::UiDriver::StepFrames(2);
    ReviewTool::LoginBehavior* view = mediator->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt("UI/LoginView/Panel/Title"), "REVIEW TOOL");

    // One row per login value, with the fields it should mark. The validation values mark the
    // fields they name, so an invalid email with an empty password marks both; a refused login, a
    // service error and a running call mark neither, as no single field is to blame.
    struct Case {
        LoginState value;
        bool email;
        bool password;
    };
    const Case cases[] = {
        {LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD, true, true},
        {LoginState::LOGIN_VALIDATION_EMPTY_EMAIL, true, false},
        {LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD, false, true},
        {LoginState::LOGIN_VALIDATION_INVALID_EMAIL, true, false},
        {LoginState::LOGIN_VALIDATION_INVALID_PASSWORD, false, true},
        {LoginState::LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD, true, true},
        {LoginState::LOGIN_UNSUCCESSFUL, false, false},
        {LoginState::LOGIN_SERVICE_ERROR, false, false},
        {LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS, false, false},
    };
    UI::Image* emailBackground = view->inputEmail->GetInputSprite();
    ASSERT_NE(emailBackground, nullptr);
    // Read before a value is sent to the open form, so it is the untinted colour that must return
    // after each edit.
    const Render::Color ownColour = emailBackground->GetColor();
    for (const Case& c : cases) {
        const std::string name = ReviewTool::LoginStateName(c.value);
        const std::string english = ReviewTool::ReviewToolTexts::EnglishOf(name);
        // EnglishOf gives the key itself back when it has no text, so equality with the name means
        // that a translation is missing.
        EXPECT_NE(english, name) << name << " has no English text";
        _facade->SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, c.value);
        // Checked before a frame runs: the text must still be the old one, which the end of the
        // previous pass left empty. One stepped frame later it has to be the new text.
        EXPECT_NE(view->GetErrorText()->GetText(), english) << name << ": shown in the same frame";
        UI::UiDriver::StepFrames(1);
        EXPECT_EQ(view->GetErrorText()->GetText(), english);
        EXPECT_EQ(view->IsMarked(InputFieldType::EMAIL), c.email) << name;
        EXPECT_EQ(view->IsMarked(InputFieldType::PASSWORD), c.password) << name;
        // A marked field is tinted, not filled: its grey placeholder stays readable.
        if (c.email) {
            const Render::Color marked = emailBackground->GetColor();
            EXPECT_EQ(marked, ReviewTool::LoginBehavior::ERROR_TINT);
            const Render::Color placeholder = view->inputEmail->GetPlaceholderText()->GetColor();
            // Compares the green channel, and the sign matters: the background has to be lighter
            // than the placeholder. A background at 0.8 with a placeholder at 0.5 differs by 0.3
            // and passes; 0.6 against 0.5 would fail.
            EXPECT_GT(marked.g - placeholder.g, 0.2f) << "placeholder against its background";
        }
        // Editing either field clears the text and both marks.
        view->inputPassword->OnEndEdit.Invoke("password", "x");
        // The password field's edit event is raised in each pass, including those where just the
        // email is marked, which shows that an edit of one field clears the other one's mark as
        // well.
        UI::UiDriver::StepFrames(1);
        EXPECT_EQ(view->GetErrorText()->GetText(), "");
        EXPECT_FALSE(view->IsMarked(InputFieldType::EMAIL));
        EXPECT_FALSE(view->IsMarked(InputFieldType::PASSWORD));
        EXPECT_EQ(emailBackground->GetColor(), ownColour) << "the field's own colour is back";
    }

    // Success has no text to show. One frame later both the mediator's pointer and the scene
    // object must be gone, so neither may outlive the other.
    _facade->SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGIN_SUCCESSFUL);
    UI::UiDriver::StepFrames(1);
    EXPECT_EQ(mediator->GetView(), nullptr);
    EXPECT_EQ(UI::UiDriver::Find("UI/LoginView"), nullptr);
}

// Follows the blocker through opening twice, a change of view and a click that closes it. It is
// checked as a flag on the mediator and as an object in the scene, because the two end at
// different times.
TEST_F(ReviewViewsTest, TheBlockerOpensOnceStaysForSessionsAndItsClickClosesTheMenu)
{
    ReviewTool::BlockerViewMediator* blocker = Register<ReviewTool::BlockerViewMediator>();
    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_VIEW, std::string("start"));
    EXPECT_EQ(UI::UiDriver::Find("UI/BlockerView"), nullptr) << "hidden at start";
    _facade->SendNotification(ReviewTool::ViewNotes::OPEN_MAIN_MENU);
    // The second request arrives while the blocker is already opening and must not create another
    // one.
    _facade->SendNotification(ReviewTool::ViewNotes::OPEN_MAIN_MENU);
    UI::UiDriver::StepFrames(30);
    Engine::GameObject* ui = UI::UiDriver::Find("UI");
    int blockers = 0;
    // Walks the direct children of "UI" and adds one for each match, since Find returns a single
    // object and would not reveal a duplicate.
    for (int i = 0; i < ui->GetTransform()->GetChildCount(); ++i)
        blockers += ui->GetTransform()->GetChild(i)->GetGameObject()->GetName() == "BlockerView";
    EXPECT_EQ(blockers, 1);
    // Changing to "sessions" has to leave the blocker open, unlike the start view above, where it
    // was not on screen.
    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_VIEW, std::string("sessions"));
    UI::UiDriver::StepFrames(30);
    ASSERT_NE(blocker->GetView(), nullptr);
    EXPECT_TRUE(blocker->IsActive);

    ASSERT_TRUE(_driver->Click("UI/BlockerView/CloseButton")) << _driver->GetLastError();
    // One click must produce exactly one request to hide the menu. IsActive turns false at once,
    // before a frame is stepped, while the object stays in the scene until its fade has ended.
    EXPECT_EQ(Lines(ReviewTool::ViewNotes::HIDE_MAIN_MENU.GetName()).size(), 1u);
    EXPECT_FALSE(blocker->IsActive);
    UI::UiDriver::StepFrames(30);
    EXPECT_EQ(UI::UiDriver::Find("UI/BlockerView"), nullptr) << "gone after its fade";
}

// Recomputes the slide next to the animator and compares the two frame by frame. A width of 200
// gives 80, 128 and 156.8 over the three opening frames, and the first frame after turning round
// gives 94.08.
TEST_F(ReviewViewsTest, TheMenuSlidesFourTenthsOfTheWayAFrameAndSnapsUnderHalfAUnit)
{
    // The view is shown by calling the mediator directly, so no notification or state change is
    // needed for this test.
    Register<ReviewTool::MainMenuMediator>()->HandleShowView();
    UI::UiDriver::StepFrames(1);
    Engine::GameObject* view = UI::UiDriver::Find("UI/MainMenuView");
    ASSERT_NE(view, nullptr);
    auto* animator = view->GetComponent<ReviewTool::MainMenuAnimator>();
    auto* layer = UI::UiDriver::Find("UI/MainMenuView/MainMenuLayer")->GetComponent<UI::CanvasGroup>();
    using STATE = ReviewTool::MainMenuAnimator::STATE;
    using ANIM = ReviewTool::MainMenuAnimator::ANIM_STATE;
    EXPECT_EQ(animator->GetMainMenuX(), 0.0f) << "closed: just outside the left edge";
    EXPECT_FALSE(layer->GetBlocksRaycasts());

    animator->SetState(STATE::STATE_OPEN, false);
    const float width = animator->GetTargetX();
    // The minimum width keeps the slide far from the half-unit snap during the three frames
    // compared below. At 100 the third frame stands at 78.4, with 21.6 still to go.
    ASSERT_GT(width, 100.0f);
    // Raycast blocking switches with the state and not with the slide: it is already on before the
    // first frame has moved the menu, and off again as soon as closing begins.
    EXPECT_TRUE(layer->GetBlocksRaycasts());
    float expected = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        UI::UiDriver::StepFrames(1);
        // Moves the expected value by four tenths of the remaining distance, so the steps shrink
        // as the menu nears its target.
        expected += (width - expected) * 0.4f;
        EXPECT_NEAR(animator->GetMainMenuX(), expected, 1e-3f) << "frame " << frame;
    }
    // Turned around mid-slide: back towards 0 from where it is.
    animator->SetState(STATE::STATE_CLOSED, false);
    EXPECT_FALSE(layer->GetBlocksRaycasts());
    UI::UiDriver::StepFrames(1);
    expected -= expected * 0.4f;
    EXPECT_NEAR(animator->GetMainMenuX(), expected, 1e-3f);
    // Starts at one because the first closing frame has already been stepped above.
    int frames = 1;
    // The limit of 100 ends the loop if the animator never becomes idle, and the bound of 20
    // afterwards turns that into a failure.
    while (animator->GetAnimState() != ANIM::ANIM_STATE_IDLE && frames < 100) {
        const float before = animator->GetMainMenuX();
        UI::UiDriver::StepFrames(1);
        ++frames;
        const float next = before * 0.6f;
        // The closing target is 0, so keeping six tenths of the position is the same easing. At
        // 0.948 the next value is 0.569 and is kept; the one after is 0.341, under half a unit,
        // and becomes exactly 0. From a width of 200 that happens on the twelfth closing frame.
        EXPECT_FLOAT_EQ(animator->GetMainMenuX(), std::fabs(next) < 0.5f ? 0.0f : next);
    }
    EXPECT_EQ(animator->GetMainMenuX(), 0.0f) << "snapped";
    EXPECT_LT(frames, 20);

    // Neither this call nor SetState with true as its second argument waits for a frame: position
    // and alpha are at their end values right after the call.
    animator->SetStateImmediately(STATE::STATE_OPEN);
    EXPECT_EQ(animator->GetMainMenuX(), width);
    EXPECT_EQ(layer->GetAlpha(), 1.0f);
    EXPECT_EQ(animator->GetAnimState(), ANIM::ANIM_STATE_IDLE);
    animator->SetState(STATE::STATE_CLOSED, true);
    EXPECT_EQ(animator->GetMainMenuX(), 0.0f);
    EXPECT_EQ(layer->GetAlpha(), 0.0f);
    EXPECT_FALSE(layer->GetBlocksRaycasts());
}

// Runs through a refused login, a good one as admin, a logout and a login as lead artist in one
// go. The order matters, because the request counts, the cleared settings file and the reviewer
// column are each judged against what came before.
TEST_F(ReviewViewsTest, SignsInThroughTheFormListsTheSessionsAndLogsOutThroughTheMenu)
{
    StartToolWithContent();
    SignIn("admin@bikeloft.com", "wrong-pass");
    // The error's key, in the feed's words since the feed has them.
    const std::string refused = "That did not work. Please try again.";
    // Polls, because the refusal comes from the service and not from a check in the form. It is
    // expected to mark no field, as the service does not say which one was wrong.
    EXPECT_TRUE(WaitUntil([&] { return TextAt("UI/LoginView/Panel/ErrorField") == refused; }))
        << TextAt("UI/LoginView/Panel/ErrorField");
    auto* login = UI::UiDriver::Find("UI/LoginView")->GetComponent<ReviewTool::LoginBehavior>();
    EXPECT_FALSE(login->IsMarked(InputFieldType::EMAIL));
    EXPECT_FALSE(login->IsMarked(InputFieldType::PASSWORD));

    // The fields keep their texts: only the password is typed again.
    login->inputPassword->GetInputField()->SetText("");
    // The field was emptied just above, so what is typed now is the whole password; the email
    // typed by SignIn is still there.
    ASSERT_TRUE(_driver->Type("UI/LoginView/Panel/InputPassword", "admin-pass"));
    ASSERT_TRUE(_driver->Click("UI/LoginView/Panel/LoginButton"));
    ASSERT_TRUE(StepUntil("running/sessions")) << StateNow();
    EXPECT_EQ(UI::UiDriver::Find("UI/LoginView"), nullptr);
    EXPECT_EQ(UI::UiDriver::Find("UI/StartView"), nullptr);
    // The state is reached before the list has arrived. Settle waits for the proxy to finish its
    // request, and the frame after it lets the overview show the result.
    ASSERT_TRUE(Settle(*_facade->Retrieve<ReviewManagementProxy>()));
    UI::UiDriver::StepFrames(1);

    std::vector<std::string> titles;
    for (SessionListItemBehaviour* row : Rows())
        titles.push_back(row->GetTitleText()->GetText());
    // Newest first; the two of 20 December in the service's order.
    EXPECT_EQ(titles, (std::vector<std::string>{"Empty session", "Circuita review", "Range review", "SX parts",
                                                "Vintaro colours"}));
    const auto rows = Rows();
    // An ASSERT, so that the indexing below cannot run past a shorter list.
    ASSERT_EQ(rows.size(), 5u);
    // The cell counts reviewed items out of the session's total; an item that was merely viewed
    // does not count, and an empty session reads "0/0" without being treated as an error.
    EXPECT_EQ(rows[0]->GetReviewedText()->GetText(), "0/0 Items");
    EXPECT_EQ(rows[1]->GetReviewedText()->GetText(), "0/2 Items") << "a viewed and a new item";
    EXPECT_EQ(rows[2]->GetReviewedText()->GetText(), "2/5 Items");
    EXPECT_EQ(rows[3]->GetReviewedText()->GetText(), "2/2 Items");
    EXPECT_EQ(rows[3]->GetDateText()->GetText(), "06-12-2026");
    EXPECT_TRUE(rows[3]->GetButtonSelect()->IsInteractable());
    // A closed session stays in the list but cannot be selected.
    EXPECT_FALSE(rows[4]->GetButtonSelect()->IsInteractable()) << "closed";
    EXPECT_EQ(TextAt("UI/SessionOverviewView/TopBar/TotalItems"), "5 Items");
    EXPECT_TRUE(UI::UiDriver::Find("UI/SessionOverviewView/ItemsHeader/Reviewer")->IsActiveSelf()) << "admin";
    EXPECT_TRUE(rows[0]->Reviewer->IsActiveSelf());

    int logins = 0;
    int lists = 0;
    for (const auto& request : _stub.GetRequests()) {
        // Each comparison adds 1 or 0. Listing requests are counted only when they carried a
        // bearer token, so one sent without a token would make the count too small.
        logins += request.Method == "POST" && request.Path == "/api/login";
        lists += request.Method == "GET" && request.Path == "/api/sessions" && request.Bearer;
    }
    EXPECT_EQ(logins, 2) << "the refused one and this one";
    EXPECT_EQ(lists, 1);

    // The menu carries the reviewer's name; a row click asks for its session.
    ASSERT_TRUE(_driver->Click("UI/SessionOverviewView/TopBar/OpenMenuButton")) << _driver->GetLastError();
    // Gives the menu time to slide in before its name is read and its button is clicked.
    UI::UiDriver::StepFrames(40);
    EXPECT_EQ(TextAt("UI/MainMenuView/MainMenuArea/ProfileTitle"), "Ada Admin");
    ASSERT_TRUE(_driver->Click("UI/MainMenuView/MainMenuArea/logOut")) << _driver->GetLastError();
    ASSERT_TRUE(StepUntil("login")) << StateNow();
    EXPECT_EQ(UI::UiDriver::Find("UI/MainMenuView"), nullptr) << "the menu lives only in running";
    EXPECT_EQ(UI::UiDriver::Find("UI/SessionOverviewView"), nullptr);
    // After logging out, the stored settings must no longer hold the token, or the next start
    // would take the user for signed in. A missing file reads as empty text and passes too.
    const std::string record = Os::ReadFile(_dataFolder / "configs" / "settings.json").value_or("");
    EXPECT_EQ(record.find("AccessToken"), std::string::npos) << record;

    // A lead artist sees no reviewer column.
    UI::UiDriver::StepFrames(30);
    ASSERT_TRUE(_driver->Type("UI/LoginView/Panel/InputEmail", "lead@bikeloft.com"));
    ASSERT_TRUE(_driver->Type("UI/LoginView/Panel/InputPassword", "lead-pass"));
    ASSERT_TRUE(_driver->Click("UI/LoginView/Panel/LoginButton"));
    ASSERT_TRUE(StepUntil("running/sessions")) << StateNow();
    ASSERT_TRUE(Settle(*_facade->Retrieve<ReviewManagementProxy>()));
    // The column depends on the signed-in user's role, and both the header and the cells of the
    // rows have to follow it. The check comes after Settle, so that rows exist to look at.
    EXPECT_FALSE(UI::UiDriver::Find("UI/SessionOverviewView/ItemsHeader/Reviewer")->IsActiveSelf());
    ASSERT_FALSE(Rows().empty());
    EXPECT_FALSE(Rows()[0]->Reviewer->IsActiveSelf());
    // A sign-out while the list shows hides the column header only.
    _facade->SendNotification(BikeloftReviewToolNotes::USER_CHANGED, std::shared_ptr<UserVO>());
    // The body is an empty UserVO pointer, meaning that nobody is signed in; the menu must then
    // show an empty name and not the previous user's.
    EXPECT_EQ(TextAt("UI/MainMenuView/MainMenuArea/ProfileTitle"), "");

    // A row's click opens its session for review.
    _driver->ClickAt(UI::UiDriver::CenterOf(*Rows()[0]->GetGameObject()));
    // The first row is the newest session, the empty one, so this also shows that a session
    // without items can be opened.
    ASSERT_TRUE(StepUntil("running/review")) << StateNow();
    EXPECT_EQ(_facade->Retrieve<ReviewManagementProxy>()->GetCurrentSession()->title, "Empty session");
    EXPECT_EQ(UI::UiDriver::Find("UI/SessionOverviewView"), nullptr);
    EXPECT_NE(UI::UiDriver::Find("UI/ReviewView"), nullptr);
}

// A list that could not be loaded says so (no "0 Items" as for none), and the
// menu's Session List asks again.
TEST_F(ReviewViewsTest, AFailedSessionListSaysSoAndTheMenuAsksAgain)
{
    // Takes the list request through waiting, failure and a successful second try. The stub's mode
    // is changed between the steps, so each change has to come before the action whose request it
    // should affect.
    StartToolWithContent();
    WriteStoredLogin(R"({"ID":"u-lead","Fullname":"Lena Lead","Role":"lead artist","AccessToken":"t-1"})");
    // The stub must know the same token as the stored login, otherwise the check at start would
    // refuse it and the tool would stop at the form.
    ASSERT_TRUE(_stub.IssueToken("lead@bikeloft.com", "t-1"));
    _stub.FailPath("sessions", ReviewStub::FailMode::Hang);
    // Bounds how long the stub leaves the request hanging: long enough to see the loading text,
    // short enough for the test to go on.
    _stub.SetHangLimit(std::chrono::milliseconds(600));
    ASSERT_TRUE(StepUntil("running/sessions")) << StateNow();
    const std::string message = "UI/SessionOverviewView/ListMessage";
    EXPECT_EQ(TextAt(message), ReviewTool::SessionOverviewMediator::LOADING_TEXT) << "while the service answers";
    _stub.FailPath("sessions", ReviewStub::FailMode::ServerError);
    ASSERT_TRUE(Settle(*_facade->Retrieve<ReviewManagementProxy>()));
    UI::UiDriver::StepFrames(1);
    // A reverse search limited to position 0 tests whether the text begins with the failure
    // message, so further detail may follow it.
    EXPECT_EQ(TextAt(message).rfind(ReviewTool::SessionOverviewMediator::LOAD_FAILED_TEXT, 0), 0u) << TextAt(message);
    EXPECT_EQ(TextAt("UI/SessionOverviewView/TopBar/TotalItems"), "") << "no count for a list not loaded";
    EXPECT_TRUE(Rows().empty());

    // The service is repaired before the menu is used, and the list must then load without a new
    // login or a restart.
    _stub.FailPath("sessions", ReviewStub::FailMode::None);
    ASSERT_TRUE(_driver->Click("UI/SessionOverviewView/TopBar/OpenMenuButton")) << _driver->GetLastError();
    UI::UiDriver::StepFrames(40);
    ASSERT_TRUE(_driver->Click("UI/MainMenuView/MainMenuArea/sessions")) << _driver->GetLastError();
    ASSERT_TRUE(Settle(*_facade->Retrieve<ReviewManagementProxy>()));
    UI::UiDriver::StepFrames(1);
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_EQ(TextAt("UI/SessionOverviewView/TopBar/TotalItems"), "5 Items");
    const Engine::GameObject* shown = UI::UiDriver::Find(message);
    // Accepts both outcomes of hiding the message: the lookup finds no object, or it finds one
    // that is inactive.
    EXPECT_TRUE(!shown || !shown->IsActiveSelf()) << "the message is gone with the rows";
}

// While the stored login is checked the start view says so and its ring
// turns; the line follows the loading steps and is never shown under the form.
TEST_F(ReviewViewsTest, TheStartViewShowsWhatItWaitsForWhileTheStoredLoginIsChecked)
{
    // Holds the service's answer to the token check so that the start view can be watched for as
    // long as needed, then releases it and comes back to the same view by logging out.
    StartToolWithContent();
    WriteStoredLogin(R"({"ID":"u-lead","Fullname":"Lena Lead","Role":"lead artist","AccessToken":"t-1"})");
    ASSERT_TRUE(_stub.IssueToken("lead@bikeloft.com", "t-1"));
    _stub.HoldPath("login");
    ASSERT_TRUE(StepUntil("checkLogin")) << StateNow();
    // Waiting until the stub holds the request makes sure the tool really is waiting for the
    // answer; from then on the state cannot move before the release.
    ASSERT_TRUE(WaitUntil([&] { return _stub.GetHeldCount("login") == 1; })) << "the token check is out";
    const std::string status = "UI/StartView/HomeBackground/Progress/Status";
    Engine::GameObject* spinner = UI::UiDriver::Find("UI/StartView/HomeBackground/Progress/Spinner");
    ASSERT_NE(spinner, nullptr);
    UI::UiDriver::StepFrames(2);
    EXPECT_TRUE(spinner->IsActiveInHierarchy());
    EXPECT_EQ(TextAt(status), ReviewTool::ReviewToolTexts::EnglishOf("START_CHECKING_LOGIN"));
    // Rotation and fill are read now and compared after ten frames. The test asks just for a
    // difference, so speed and direction may change without breaking it.
    const float before = spinner->GetTransform()->GetLocalEulerAngles().z;
    const float arcBefore = spinner->GetComponent<UI::Image>()->GetFillAmount();
    UI::UiDriver::StepFrames(10);
    EXPECT_NE(spinner->GetTransform()->GetLocalEulerAngles().z, before) << "the ring turns";
    EXPECT_NE(spinner->GetComponent<UI::Image>()->GetFillAmount(), arcBefore);
    EXPECT_EQ(StateNow(), "checkLogin/default") << "the answer is held";

    _stub.ReleasePath("login");
    ASSERT_TRUE(StepUntil("running/sessions")) << StateNow();
    EXPECT_EQ(UI::UiDriver::Find("UI/StartView"), nullptr);

    // Without a stored login the form opens over the start view, without the line.
    ASSERT_TRUE(_driver->Click("UI/SessionOverviewView/TopBar/OpenMenuButton")) << _driver->GetLastError();
    UI::UiDriver::StepFrames(40);
    ASSERT_TRUE(_driver->Click("UI/MainMenuView/MainMenuArea/logOut")) << _driver->GetLastError();
    ASSERT_TRUE(StepUntil("login")) << StateNow();
    UI::UiDriver::StepFrames(2);
    const Engine::GameObject* progress = UI::UiDriver::Find("UI/StartView/HomeBackground/Progress");
    ASSERT_NE(progress, nullptr);
    // The start view is still there behind the login form, so its progress part must exist and be
    // inactive, not be missing.
    EXPECT_FALSE(progress->IsActiveInHierarchy()) << TextAt(status);
    EXPECT_NE(UI::UiDriver::Find("UI/LoginView"), nullptr);
}

// Makes one image bundle fail and checks that the tool stays at loading the manifest; then it
// serves the bundle and checks that the same run recovers through a new update check.
TEST_F(ReviewViewsTest, TheImageBundlesReachTheSegmentAssetsAndAFailedRequestHoldsTheManifestState)
{
    StartToolWithContent();
    _content->FailPath("v1.2/Linux/partimages", ContentStub::FailMode::NotFound);
    WriteStoredLogin(R"({"ID":"u-lead","Fullname":"Lena Lead","Role":"lead artist","AccessToken":"t-1"})");
    ASSERT_TRUE(_stub.IssueToken("lead@bikeloft.com", "t-1"));
    ASSERT_TRUE(StepUntil("loadManifest")) << StateNow();
    // A timeout is the expected result here. The smaller frame count keeps the wait short, since
    // it is run through to its end when the test passes.
    EXPECT_FALSE(StepUntil("running", 600)) << "no announcement without the image bundles";
    EXPECT_NE(AllLog().find("No asset bundles returned from result!"), std::string::npos);
    EXPECT_TRUE(Lines(BikeloftReviewToolNotes::MANIFEST_DATA_LOADED.GetName()).empty());

    // Once served, a new update check downloads only the missing bundle and announces once.
    _content->ClearFailures();
    // Resets the counts so that the numbers below cover the second check alone. The partimages
    // bundle must then be fetched once, and the scene bundle, already stored, not at all.
    _content->ResetRequests();
    _facade->SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
    ASSERT_TRUE(StepUntil("running/sessions")) << StateNow();
    // Keeps running after the state is reached, so that a second, late announcement would be
    // recorded before the count is compared.
    UI::UiDriver::StepFrames(200);
    EXPECT_EQ(Lines(BikeloftReviewToolNotes::MANIFEST_DATA_LOADED.GetName()).size(), 1u);
    EXPECT_EQ(_content->GetRequestCount("v1.2/Linux/partimages"), 1);
    EXPECT_EQ(_content->GetRequestCount("v1.2/Linux/circuita/scene"), 0) << "stored by the first check";
    auto* segments = _facade->Retrieve<SegmentAssetsProxy>();
    ASSERT_NE(segments, nullptr);
    EXPECT_TRUE(segments->IsInitialized());
    EXPECT_EQ(UI::UiDriver::Find("UI/LoginView"), nullptr) << "the stored login skips the form";
}

TEST_F(ReviewViewsTest, PreviousAndNextFollowThePositionOfTheCurrentItem)
{
    // Puts a session of three items into the proxy and moves the current item by hand, since no
    // other part is registered that would answer a request to select one.
    auto* navigation = Register<ReviewTool::SessionItemNavigationPanelMediator>();
    _facade->RegisterProxy(std::make_shared<ReviewManagementProxy>());
    auto* client = _facade->Retrieve<ReviewManagementProxy>();
    auto session = std::make_shared<Session>();
    for (const char* id : {"a", "b", "c"}) {
        auto item = std::make_shared<SessionItem>();
        item->_id = id;
        session->sessionItems.push_back(item);
    }
    client->SetCurrentSession(session);
    client->SetCurrentSessionItem(session->sessionItems[0]);
    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, true);
    UI::UiDriver::StepFrames(2);
    ASSERT_NE(navigation->GetView(), nullptr);
    // Looks the view up on each call and reads both buttons as a pair, so a failed comparison
    // shows the two together.
    auto buttons = [] {
        auto* view = UI::UiDriver::Find("UI/SessionItemNavigationPanel/Navigation")
                         ->GetComponent<ReviewTool::SessionItemNavigationBehaviour>();
        return std::make_pair(view->LeftButton->IsInteractable(), view->RightButton->IsInteractable());
    };
    struct Row {
        int current;
        bool left;
        bool right;
    };
    for (const Row row : {Row{0, false, true}, Row{1, true, true}, Row{2, true, false}}) {
        client->SetCurrentSessionItem(session->sessionItems[static_cast<std::size_t>(row.current)]);
        // The buttons are refreshed by this notification, and the proxy must already hold the new
        // item when it is sent. No frame is stepped, so the update has to happen within the call.
        _facade->SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED,
                                  client->GetCurrentSessionItem());
        EXPECT_EQ(buttons(), std::make_pair(row.left, row.right)) << "item " << row.current;
    }
    // On the last item previous asks for the one before it; next asks for nothing.
    _recorder->Clear();
    ASSERT_TRUE(_driver->Click("UI/SessionItemNavigationPanel/Navigation/LeftButton")) << _driver->GetLastError();
    // The handler is called directly because the right button is off on the last item and cannot
    // be clicked. It must do nothing, so the single request counted below is the one from the left
    // button.
    navigation->OnNavigationRightClickHandler();
    const auto requests = Lines(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION_ITEM.GetName());
    ASSERT_EQ(requests.size(), 1u);
    // The recorder was cleared just before, so the first entry is the left button's request. With
    // the current item at index 2 its body must be the item at index 1, the same object and not a
    // copy.
    EXPECT_EQ(_recorder->GetNotifications()[0].GetBody().Record<SessionItem>(), session->sessionItems[1]);

    // An only item, and no current item: both off.
    session->sessionItems.resize(1);
    client->SetCurrentSessionItem(session->sessionItems[0]);
    _facade->SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, client->GetCurrentSessionItem());
    EXPECT_EQ(buttons(), std::make_pair(false, false));
    // With no current item there is no position to step from, so both buttons must go off; the
    // session still holds an item at this point.
    client->SetCurrentSessionItem(nullptr);
    _facade->SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, std::shared_ptr<SessionItem>());
    EXPECT_EQ(buttons(), std::make_pair(false, false));

    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, false);
    // Hiding takes effect within the notification: the view is gone without a frame being stepped.
    EXPECT_EQ(navigation->GetView(), nullptr);
}

// Both panels are registered together because the same notification decides which of them has a
// view. The checks after each switch look at both, so neither two panels nor none would go
// unnoticed.
TEST_F(ReviewViewsTest, TheListAndTheSingleItemTakeTurnsAndFollowTheCurrentItem)
{
    auto* list = Register<ReviewTool::SessionItemListPanelMediator>();
    auto* single = Register<ReviewTool::SessionItemSinglePanelMediator>();
    _facade->RegisterProxy(std::make_shared<ReviewManagementProxy>());
    auto* client = _facade->Retrieve<ReviewManagementProxy>();
    auto session = std::make_shared<Session>();
    // No verdict, a plain approval, a rejection.
    for (const char* status : {"", "internal approved", "internal rejected"}) {
        auto item = std::make_shared<SessionItem>();
        // The id takes the number of items before the new one is added, giving i-0, i-1 and i-2.
        // The single panel's "Item i-2" further down relies on this.
        item->_id = std::string("i-") + std::to_string(session->sessionItems.size());
        item->title = "Item " + item->_id;
        if (*status)
            item->status.push_back(std::make_shared<SessionItemStatusVO>("v", item->_id, "", nullptr, status));
        session->sessionItems.push_back(item);
    }
    client->SetCurrentSession(session);
    client->SetCurrentSessionItem(session->sessionItems[1]);

    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_LIST_MODE_STATE, true);
    UI::UiDriver::StepFrames(2);
    ASSERT_NE(list->GetView(), nullptr);
    EXPECT_EQ(single->GetView(), nullptr);
    EXPECT_EQ(TextAt("UI/SessionItemListPanel/List/Header/TotalItems"), "3 Items");
    const auto rows = list->GetView()->SessionItemList->GetRows();
    ASSERT_EQ(rows.size(), 3u);
    // Compares the three flags together, which shows that the current item is highlighted and that
    // the other two are not.
    EXPECT_EQ((std::vector<bool>{rows[0]->isSelected, rows[1]->isSelected, rows[2]->isSelected}),
              (std::vector<bool>{false, true, false}));
    // Comments on everything but a plain approval, pressable on the highlighted row only.
    EXPECT_FALSE(rows[0]->CommentsButton->GetGameObject()->IsActiveSelf()) << "no verdict yet";
    EXPECT_FALSE(rows[1]->CommentsButton->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(rows[2]->CommentsButton->GetGameObject()->IsActiveSelf());
    // Visible and pressable are separate conditions: the rejected item shows its comments button,
    // but it stays disabled until its row is the highlighted one.
    EXPECT_FALSE(rows[2]->CommentsButton->IsInteractable());

    // A row click asks for its item; the new current item moves the highlight.
    _recorder->Clear();
    _driver->ClickAt(UI::UiDriver::CenterOf(*rows[2]->GetGameObject()));
    // A click asks for the item and leaves the selecting to others. Nothing here answers, so the
    // test sets the current item and announces it itself.
    ASSERT_EQ(Lines(BikeloftReviewToolNotes::REQUEST_SELECT_SESSION_ITEM.GetName()).size(), 1u);
    client->SetCurrentSessionItem(session->sessionItems[2]);
    _facade->SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, client->GetCurrentSessionItem());
    // Uses the row pointers taken before the change, so the highlight has to move on the existing
    // rows and not through a rebuilt list.
    EXPECT_TRUE(rows[2]->isSelected);
    EXPECT_FALSE(rows[1]->isSelected);
    EXPECT_TRUE(rows[2]->CommentsButton->IsInteractable());

    // The toggle switches to the single item with its position, and back.
    ASSERT_TRUE(_driver->Click("UI/SessionItemListPanel/List/Header/ToggleButton")) << _driver->GetLastError();
    UI::UiDriver::StepFrames(2);
    EXPECT_EQ(list->GetView(), nullptr);
    ASSERT_NE(single->GetView(), nullptr);
    // The position is the index plus one over the number of items: index 2 of 3 reads "3/3".
    EXPECT_EQ(TextAt("UI/SessionItemSinglePanel/Header/Counter/Value"), "3/3");
    EXPECT_EQ(TextAt("UI/SessionItemSinglePanel/Item/Title"), "Item i-2");
    ASSERT_TRUE(_driver->Click("UI/SessionItemSinglePanel/Header/ToggleButton")) << _driver->GetLastError();
    UI::UiDriver::StepFrames(2);
    EXPECT_EQ(single->GetView(), nullptr);
    ASSERT_NE(list->GetView(), nullptr);
    // The rows are fetched again because the list was closed and rebuilt; the earlier pointers
    // belonged to the view that is gone.
    EXPECT_TRUE(list->GetView()->SessionItemList->GetRows()[2]->isSelected) << "the current item again";

    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, false);
    EXPECT_EQ(list->GetView(), nullptr);
}

// Uses one item with a camera and one without, and moves back and forth between them to check
// which angles are offered, which is selected, and when a choice is kept or dropped.
TEST_F(ReviewViewsTest, TheAnglesOfferTheArtistsViewOnlyWithACameraAndForgetTheChoiceOnANewItem)
{
    auto* selector = Register<ReviewTool::CameraAngleSelectorMediator>();
    _facade->RegisterProxy(std::make_shared<ReviewManagementProxy>());
    auto* client = _facade->Retrieve<ReviewManagementProxy>();
    auto session = std::make_shared<Session>();
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_shared<SessionItem>();
        item->_id = "i-" + std::to_string(i);
        item->data = std::make_shared<SessionItemDataVO>();
        // A new SessionItemDataVO already brings a configuration to write into. It also brings a
        // camera, which is why only the second item's has to be taken away below.
        item->data->configuration->modelCode = i == 0 ? "2024-VN1250" : "SX125";
        session->sessionItems.push_back(item);
    }
    session->sessionItems[1]->data->camera = nullptr;
    client->SetCurrentSession(session);
    client->SetCurrentSessionItem(session->sessionItems[0]);

    // (shown angles, the selected one)
    auto state = [] {
        std::vector<std::string> shown;
        std::string selected;
        Engine::GameObject* object = UI::UiDriver::Find("UI/CameraAngleSelector");
        auto* view = object ? object->GetComponent<ReviewTool::CameraAngleSelectorBehaviour>() : nullptr;
        // Without a selector the result carries a marker that equals no preset, so a comparison
        // fails readably. It is built as a std::string because the lambda's returns must all
        // deduce the same type.
        if (!view)
            return std::make_pair(shown, std::string("<no selector>"));
        for (const auto& item : view->GetItems()) {
            // Angles that are not offered remain in the view's item list and are merely inactive,
            // so they are left out here.
            if (!item->GetGameObject()->IsActiveSelf())
                continue;
            shown.push_back(item->PresetID);
            if (item->isSelected)
                selected = item->PresetID;
        }
        return std::make_pair(shown, selected);
    };
    using Angles = std::vector<std::string>;
    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, true);
    UI::UiDriver::StepFrames(2);
    ASSERT_NE(selector->GetView(), nullptr);
    EXPECT_EQ(state(), std::make_pair(Angles{"artist", "top", "leftside", "rightside", "left3q", "right3q"},
                                      std::string("artist")));
    EXPECT_EQ(_recorder->Count(CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID), 0) << "showing moves no camera";

    ASSERT_TRUE(_driver->Click("UI/CameraAngleSelector/Angles/top")) << _driver->GetLastError();
    const auto requests = _recorder->GetNotifications();
    // An ASSERT is needed, since back() on an empty list is undefined. The camera request is
    // expected to be the last thing the click announces.
    ASSERT_FALSE(requests.empty());
    const auto params = requests.back().GetBody().Record<CameraTargetParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->PresetID, "top");
    EXPECT_EQ(params->ModelCode, "2024-VN1250") << "the code as stored with the item";
    // Hiding and showing the panels (in one frame, as the review screen's
    // toggle does) keeps the choice.
    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, false);
    _facade->SendNotification(ReviewTool::ViewNotes::CHANGE_REVIEW_UI_VISIBILITY, true);
    UI::UiDriver::StepFrames(2);
    // The choice survives although the panels were hidden in between, and the default "artist"
    // must not return merely because they are shown again.
    EXPECT_EQ(state().second, "top");

    // An item without a camera: five presets, "leftside".
    client->SetCurrentSessionItem(session->sessionItems[1]);
    _facade->SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, client->GetCurrentSessionItem());
    EXPECT_EQ(state(),
              std::make_pair(Angles{"top", "leftside", "rightside", "left3q", "right3q"}, std::string("leftside")));
    // And back: the artist's view is the default again.
    client->SetCurrentSessionItem(session->sessionItems[0]);
    _facade->SendNotification(BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED, client->GetCurrentSessionItem());
    // The earlier choice of "top" belonged to the previous visit to this item; changing items
    // dropped it, so the default applies again.
    EXPECT_EQ(state().second, "artist");
    _recorder->Clear();
    ASSERT_TRUE(_driver->Click("UI/CameraAngleSelector/Angles/artist")) << _driver->GetLastError();
    // Two notes are possible answers to choosing the artist's view. The sum accepts either, but
    // requires exactly one in total, and no preset request beside it.
    EXPECT_EQ(_recorder->Count(CoreNotes::CAMERA_TARGET_CHANGE) +
                  _recorder->Count(CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET),
              1);
    EXPECT_EQ(_recorder->Count(CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID), 0);
}

// Rows' cells: a value too long for its lines ends in an ellipsis and fits;
// a hidden column's width goes to the flexible one, the same each time, and
// comes back when the column shows again.
TEST_F(ReviewViewsTest, LongCellValuesEndInAnEllipsisAndHiddenColumnsLeaveNoGap)
{
    Engine::GameObject* ui = ReviewTool::ReviewToolScene::Create();
    UI::UiDriver::StepFrames(1);
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    // At 900 units wide the four columns below measure 270, 180, 180 and 270.
    auto* rowRect = row->AddComponent<UI::RectTransform>();
    rowRect->SetParent(ui->GetTransform(), false);
    rowRect->SetSizeDelta({900, 80});
    std::vector<Engine::GameObject*> columns;
    const float spans[][2] = {{0.0f, 0.3f}, {0.3f, 0.5f}, {0.5f, 0.7f}, {0.7f, 1.0f}};
    for (const auto& span : spans) {
        Engine::GameObject* column = Engine::GameObject::Create("Column");
        auto* rect = column->AddComponent<UI::RectTransform>();
        rect->SetParent(rowRect, false);
        rect->SetAnchors({span[0], 0.0f}, {span[1], 1.0f});
        // With a size delta of zero the column fills exactly the span between its anchors, so its
        // anchors alone tell its place and width.
        rect->SetSizeDelta({0, 0});
        columns.push_back(column);
    }
    const auto anchorsOf = [&] {
        std::vector<std::pair<float, float>> anchors;
        for (Engine::GameObject* column : columns) {
            const auto* rect = UI::RectTransform::Of(column);
            anchors.emplace_back(rect->GetAnchorMin().x, rect->GetAnchorMax().x);
        }
        return anchors;
    };
    const auto original = anchorsOf();
    columns[2]->SetActive(false);
    // Hides the column spanning 0.5 to 0.7 and names the second as the flexible one. Its end moves
    // from 0.5 to 0.7, while the first and the last keep their places.
    ReviewTool::ViewRows::PackColumns(columns, columns[1]);
    const auto packed = anchorsOf();
    EXPECT_FLOAT_EQ(packed[1].first, 0.3f);
    EXPECT_FLOAT_EQ(packed[1].second, 0.7f) << "the flexible column takes the hidden one's width";
    EXPECT_FLOAT_EQ(packed[3].first, 0.7f);
    EXPECT_FLOAT_EQ(packed[3].second, 1.0f);
    // Packing has to start from the original widths. If it added the hidden 0.2 to the current
    // width, a second call would push the flexible column on to 0.9.
    ReviewTool::ViewRows::PackColumns(columns, columns[1]);
    EXPECT_EQ(anchorsOf(), packed) << "packing again changes nothing";
    columns[2]->SetActive(true);
    ReviewTool::ViewRows::PackColumns(columns, columns[1]);
    // Compared exactly with the anchors taken at the start, so showing the column again may leave
    // no rounding drift.
    EXPECT_EQ(anchorsOf(), original);

    // The text sits in the second column, which is back at its own 180 units, so the value below
    // is far too long for it.
    auto* text = columns[1]->AddComponent<UI::Text>();
    text->SetFontSize(22);
    // The literal is split after the last escape because a hex escape takes in as many hex digits
    // as follow, and the "f" of the next word is one. The two-byte characters are there to give
    // the cut a chance to fall inside one.
    const std::string longValue =
        "Grosse Runde: jede Farbe der VN700 f\xC3\xBCr den Fr\xC3\xBChjahrskatalog, gepr\xC3\xBC"
        "ft im Licht des Showrooms und noch einmal bei Nacht";
    ReviewTool::ViewRows::SetTextFitted(text, longValue);
    const UI::TextLayout layout = text->GetLayout();
    EXPECT_LE(layout.totalLineCount, layout.lineCount);
    // At least two lines must be used, so shortening to a single line would fail although it fits.
    EXPECT_GE(layout.lineCount, 2);
    const std::string shown = text->GetText();
    // The ellipsis takes three bytes in UTF-8. The size is asserted first, since subtracting 3
    // from a shorter length would wrap around.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(longValue.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << "a start of the value: " << shown;
    // Decoding fails on a half character, which is what a cut by bytes in the middle of an umlaut
    // would leave.
    EXPECT_TRUE(::Text::Utf8::Decode(shown).has_value()) << "cut between characters only";
    ReviewTool::ViewRows::SetTextFitted(text, "Short");
    // A short value replaces the shortened one whole, with no ellipsis left from the call before.
    EXPECT_EQ(text->GetText(), "Short");
    // A null text is accepted and ignored, so callers can pass on a label that a row does not
    // have.
    ReviewTool::ViewRows::SetTextFitted(nullptr, "nothing to set");
}

} // namespace
