/*
 * Runs the web view behaviour against a real WPE engine and a small page written to a temporary
 * folder. Data flows both ways: the page navigates to webbridge addresses, which arrive as
 * messages, and the behaviour answers with script calls that the page notes in its own arrays. A
 * recording wrapper between behaviour and engine keeps each script with its frame number and each
 * typed key. Tests step the player until a listener's list or the page's arrays show the expected
 * state, so a page has to be opened before the page helpers are used.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/web/ForwardingWebView.h"
#include "platform/web/WpeWebView.h"
#include "src/startup/ComponentTypes.h"
#include "src/startup/CoreRuntime.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/src/services/web/WebFixture.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/StepUntil.h"
#include "tests/support/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using Engine::Testing::StepUntil;

// The real engine under the view, with every evaluation noted by frame.
class RecordingWebView : public Web::ForwardingWebView {
public:
    struct Call {
        int Frame;
        std::string Script;
    };
    RecordingWebView(std::unique_ptr<Web::WebView> aInner, std::vector<Call>& aCalls)
        : ForwardingWebView(std::move(aInner)), _calls(aCalls)
    {}
    void EvaluateJavaScript(const std::string& aScript) override
    {
        // Noted before it is forwarded, so the list keeps the order of the calls and the frame is
        // the one in which the behaviour made the call.
        _calls.push_back({Engine::Time::GetFrameCount(), aScript});
        ForwardingWebView::EvaluateJavaScript(aScript);
    }
    void SendKeyEvent(Input::KeyCode aKey, bool aDown) override
    {
        Typed.push_back("key " + std::to_string(static_cast<int>(aKey)) + (aDown ? " down" : " up"));
        ForwardingWebView::SendKeyEvent(aKey, aDown);
    }
    void SendText(const std::string& aText) override
    {
        Typed.push_back("text " + aText);
        ForwardingWebView::SendText(aText);
    }

    // One line for each event in order of arrival, such as "text b" or "key 8 down". The list
    // belongs to this view, so another view starts with an empty one.
    std::vector<std::string> Typed;

private:
    // Owned by the fixture and shared by each view its factory makes; it has to outlive them.
    std::vector<Call>& _calls;
};

// A page that records what the bridge calls and joins the chunks per type.
const char* const kBridgePage = R"(<html><body><script>
var calls = []; var parts = {}; var received = {};
window.webbridge = { dataService: {
  startData: function (t) { calls.push('start:' + t); parts[t] = ''; },
  onDataDownload: function (t, c, i) { calls.push('chunk:' + t + ':' + i); parts[t] += c; },
  endData: function (t) { calls.push('end:' + t); received[t] = parts[t]; },
  setUIScale: function (s) { calls.push('scale:' + s); },
  openPage: function (p) { calls.push('page:' + p); }
} };
function ask(type) { location.href = 'webbridge://requestdata?type=' + type; }
</script></body></html>)";

// Builds a page folder and a behaviour for each test. The behaviour owns the web view; the fixture
// reaches it through plain pointers and learns what happened from the lists its listeners append
// to.
class WebViewBehaviorTest : public WebFixture {
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        _root = std::filesystem::temp_directory_path() / ("bikeloft-bridge-" + std::to_string(getpid()));
        std::filesystem::create_directories(_root / "app");
        std::ofstream(_root / "app" / "index.html") << kBridgePage;

        _view = Engine::GameObject::Create("WebView")->AddComponent<WebViewBehavior>();
        _view->CreateWebView = [this]() -> std::unique_ptr<Web::WebView> {
            Web::WpeWebView::Options options;
            options.Width = 320;
            options.Height = 240;
            options.AppFolder = _root;
            auto inner = Web::WpeWebView::Create(options);
            if (!inner)
                return nullptr;
            auto recording = std::make_unique<RecordingWebView>(std::move(inner), _calls);
            // The pointer is taken before ownership passes to the behaviour, so it is valid only
            // as long as the behaviour keeps that view.
            _recording = recording.get();
            return recording;
        };
        _view->OnMessage = [this](const Web::WebViewMessage& aMessage) { _messages.push_back(aMessage); };
        _view->OnLoadCompleteListener = [this](Web::WebView&, bool aOk, const std::string&) { _loads.push_back(aOk); };
        _view->OnEvalJavaScriptFinishedListener = [this](Web::WebView&, const std::string& aResult) {
            _results.push_back(aResult);
        };
        _view->ShowLoader = [this](bool aShow) { _loader.push_back(aShow); };
    }

    void TearDown() override
    {
        Engine::Player::Reset();
        std::filesystem::remove_all(_root);
        RuntimeTest::TearDown();
    }

    // The wait ends as soon as any load has been reported. A test that opens a second page must
    // therefore clear _loads first, or the old entry ends the wait at once.
    void OpenPage()
    {
        ASSERT_TRUE(_view->Open("app/index.html?segment=Vintaro"));
        ASSERT_TRUE(StepUntil([&] { return !_loads.empty(); }));
        ASSERT_TRUE(_loads.back());
    }

    // Evaluates in the page directly (not through the bridge) and waits.
    std::string Page(const std::string& aScript)
    {
        // The bridge's own evaluations report through the same listener:
        // this one's result is told apart by its tag.
        const std::string tag = "#" + std::to_string(++_pageCalls) + ":";
        // Both texts go in as literals, and eval gives the value of the script's last statement.
        // As the first call, Page("1;") runs "#1:" + String(eval("1;")), the listener receives
        // "#1:1" and the caller gets "1".
        _view->GetWebView()->EvaluateJavaScript(WebViewBehavior::Literal(tag) + " + String(eval(" +
                                                WebViewBehavior::Literal(aScript) + "));");
        std::string found;
        EXPECT_TRUE(StepUntil([&] {
            for (const std::string& result : _results) {
                // The colon closes the number, so the tag "#1:" cannot match a result that starts
                // with "#10:".
                if (result.rfind(tag, 0) == 0) {
                    found = result.substr(tag.size());
                    return true;
                }
            }
            return false;
        })) << aScript;
        // Empty when the wait ran out; the expectation above has then already marked the test as
        // failed.
        return found;
    }

    // The page fills received in endData, so this turns true after the end of a transfer, not
    // after its first chunk. An empty text counts too, as it differs from undefined. Once true, it
    // stays true for that type until the page is loaded again.
    bool Transferred(const std::string& aType)
    {
        return StepUntil(
            [&] { return Page("'' + (received[" + WebViewBehavior::Literal(aType) + "] !== undefined);") == "true"; });
    }

    std::vector<RecordingWebView::Call> CallsOf(const std::string& aFunction) const
    {
        std::vector<RecordingWebView::Call> found;
        for (const auto& call : _calls) {
            // The opening parenthesis belongs to the match, so a function whose name merely starts
            // with aFunction is not counted.
            if (call.Script.rfind(std::string(WebViewBehavior::VIEW_DATA_SERVICE) + aFunction + "(", 0) == 0)
                found.push_back(call);
        }
        return found;
    }

    // Hides the base fixture's version, which looks for a part of a line: here the whole line has
    // to be equal.
    bool Logged(const std::string& aText) const { return std::find(_log.begin(), _log.end(), aText) != _log.end(); }

    std::filesystem::path _root;
    WebViewBehavior* _view = nullptr;
    RecordingWebView* _recording = nullptr;
    std::vector<RecordingWebView::Call> _calls;
    std::vector<Web::WebViewMessage> _messages;
    std::vector<bool> _loads;
    std::vector<std::string> _results;
    int _pageCalls = 0;
    std::vector<bool> _loader;
};

TEST_F(WebViewBehaviorTest, ChunksGoOneAFrameAfterEachResultAndEndWithTheLast)
{
    OpenPage();
    _view->SendDataToWebView(std::string(2500, 'x'), "dealers");
    ASSERT_TRUE(Transferred("dealers"));
    // The 2500 characters split into 1024, 1024 and 452, and each chunk is announced with the
    // offset of its first character: 0, 1024 and 2048.
    EXPECT_EQ(Page("calls.join(',');"),
              "start:dealers,chunk:dealers:0,chunk:dealers:1024,chunk:dealers:2048,end:dealers");
    EXPECT_EQ(Page("received.dealers.length;"), "2500");
    const auto chunks = CallsOf("onDataDownload");
    const auto ends = CallsOf("endData");
    ASSERT_EQ(chunks.size(), 3u);
    ASSERT_EQ(ends.size(), 1u);
    // The frame numbers must rise strictly, so two chunks in one frame would fail here, while the
    // end has to share the last chunk's frame.
    EXPECT_LT(chunks[0].Frame, chunks[1].Frame);
    EXPECT_LT(chunks[1].Frame, chunks[2].Frame);
    EXPECT_EQ(ends[0].Frame, chunks[2].Frame);
    EXPECT_EQ(_loader, std::vector<bool>{false});
    EXPECT_TRUE(_view->GetPendingTypes().empty());
}

TEST_F(WebViewBehaviorTest, TextsReachThePageUnchangedAcrossChunkBoundaries)
{
    OpenPage();
    // The emoji and the accented letter sit on the first and second boundary.
    const std::string tail = "|^\"quoted\" back\\slash \\n \\\"esc\\\" line\nbreak\ttab </script> ');alert(1);//";
    // The emoji starts at offset 1023 and takes four bytes, or two UTF-16 units, so a plain cut at
    // 1024 would split it either way. The tail holds quotes, backslashes, real control characters
    // and a closing quote with parenthesis, which would end the call early if they were not
    // escaped.
    const std::vector<std::string> texts = {
        std::string(1023, 'a') + "\xF0\x9F\x98\x80" + std::string(1023, 'b') + "\xC3\xA9" + tail,
        tail,
        std::string(1024, 'c'),
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string type = "text" + std::to_string(i);
        _view->SendDataToWebView(texts[i], type);
        ASSERT_TRUE(Transferred(type)) << i;
        EXPECT_EQ(Page("received[" + WebViewBehavior::Literal(type) + "];"), texts[i]) << i;
    }
    // 1024 characters go as one chunk, with its end in the same frame.
    EXPECT_EQ(Page("calls.slice(-3).join(',');"), "start:text2,chunk:text2:0,end:text2");
}

TEST_F(WebViewBehaviorTest, ARepeatedRequestIsSeenOnceUntilAnsweredOrClosed)
{
    OpenPage();
    // The trailing "1;" gives the evaluation a plain value. The navigation that ask starts is what
    // becomes the message.
    Page("ask('localized'); 1;");
    Page("ask('localized'); 1;");
    // The second request shows up in the log instead of as a message, so the log line tells when
    // both have been handled and the count of one can be checked.
    StepUntil([&] { return Logged("Request of type localized still in progress"); });
    EXPECT_EQ(_messages.size(), 1u);
    EXPECT_EQ(_view->GetPendingTypes(), std::vector<std::string>{"localized"});

    // An empty answer ends the transfer at once and frees the type.
    _view->SendDataToWebView("", "localized");
    ASSERT_TRUE(Transferred("localized"));
    EXPECT_TRUE(_view->GetPendingTypes().empty());
    Page("ask('localized'); 1;");
    ASSERT_TRUE(StepUntil([&] { return _messages.size() == 2; }));

    // A request never answered does not outlive the page.
    _view->Close();
    EXPECT_TRUE(_view->GetPendingTypes().empty());
    // Without this the load of the first page would satisfy OpenPage before the second one is
    // ready.
    _loads.clear();
    OpenPage();
    Page("ask('localized'); 1;");
    ASSERT_TRUE(StepUntil([&] { return _messages.size() == 3; }));
}

TEST_F(WebViewBehaviorTest, ShowsOnlyOurPagesAndTakesMessagesOnlyFromThem)
{
    EXPECT_FALSE(_view->Open("http://127.0.0.1:9/index.html"));
    EXPECT_FALSE(_view->Open("https://example.invalid/"));
    EXPECT_FALSE(_view->Open("about:config"));
    EXPECT_FALSE(_view->Open("file:///etc/passwd"));
    EXPECT_FALSE(_view->Initialized());

    // A blank page may be opened, yet its webbridge navigation must not turn into a message or a
    // pending type.
    ASSERT_TRUE(_view->Open("about:blank"));
    ASSERT_TRUE(StepUntil([&] { return !_loads.empty(); }));
    Page("location.href = 'webbridge://requestdata?type=userData'; 1;");
    // A further round trip through the page gives a message time to arrive before its absence is
    // checked.
    Page("1;");
    EXPECT_TRUE(_messages.empty());
    EXPECT_TRUE(_view->GetPendingTypes().empty());
}

TEST_F(WebViewBehaviorTest, PageCallsAreLiteralsAndNothingIsReportedWhileClosed)
{
    EXPECT_EQ(WebViewBehavior::PageCall("startData", {WebViewBehavior::Literal("a\"b")}),
              "window.webbridge.dataService.startData(\"a\\\"b\");");
    // The literal is pure ASCII: the accented letter becomes one escape, the emoji a surrogate
    // pair of two.
    EXPECT_EQ(WebViewBehavior::Literal("\xC3\xA9\n\xF0\x9F\x98\x80"), "\"\\u00e9\\n\\ud83d\\ude00\"");
    // A broken byte cannot break the call.
    EXPECT_EQ(WebViewBehavior::Literal("a\xFF"), "\"a\\ufffd\"");

    OpenPage();
    _view->SetUIScale(1.0f);
    _view->setPageHash("findDealers/False/52.37/4.9");
    // The page sees both calls in the order they were made, and a scale of 1.0f is written as "1".
    ASSERT_TRUE(StepUntil([&] { return Page("calls.join(',');") == "scale:1,page:findDealers/False/52.37/4.9"; }));

    _view->Close();
    const std::size_t results = _results.size();
    _view->SendDataToWebView("late", "late");
    _view->GetWebView()->EvaluateJavaScript("ask('x'); 1;");
    // The condition is never true, so this simply steps until the limit runs out and gives a late
    // result or message the chance to appear.
    StepUntil([] { return false; }, 0.5);
    EXPECT_EQ(_results.size(), results);
    EXPECT_TRUE(_messages.empty());
    EXPECT_EQ(_loader.back(), false);
}

TEST_F(WebViewBehaviorTest, TypedKeysReachTheShownPageOnly)
{
    Input::ScriptedInput* script = Testing::InstallScriptedInput();
    // Typed before the page is shown: lost, not kept for later.
    script->Type("early").KeyPress(Input::KeyCode::Backspace).NextFrame(2);
    ASSERT_TRUE(_view->Open("app/index.html?segment=Vintaro"));
    // These steps play the early keys from the script before the test waits for the load.
    Engine::Player::Step();
    Engine::Player::Step();
    ASSERT_TRUE(StepUntil([&] { return !_loads.empty(); }));
    // The page has no field of its own. The focused input receives the typed text and lets the
    // test read it back.
    Page("document.body.insertAdjacentHTML('beforeend', \"<input id='f'>\"); document.getElementById('f').focus();");

    // A key typed as text and as a key of its own goes once.
    script->KeyDown(Input::KeyCode::B).Type("b").NextFrame().KeyUp(Input::KeyCode::B).Type("\xC3\xA9t").NextFrame();
    // The field holds "b", an accented e and "t" with the caret at the end. The left arrow moves
    // the caret before the "t" and backspace removes the accented letter, which leaves "bt".
    script->KeyPress(Input::KeyCode::LeftArrow).NextFrame(2).KeyPress(Input::KeyCode::Backspace).NextFrame(2);
    std::string value;
    EXPECT_TRUE(StepUntil([&] {
        value = Page("document.getElementById('f').value");
        return value == "bt";
    })) << value;

    ASSERT_TRUE(_recording);
    // The B key appears as text alone, without a key line for its press or release, while the
    // arrow and backspace, which type no text, go as key events.
    EXPECT_EQ(_recording->Typed, (std::vector<std::string>{"text b", "text \xC3\xA9t", "key 276 down", "key 276 up",
                                                           "key 8 down", "key 8 up"}));

    // A closed page hears nothing.
    _view->Close();
    script->Type("late").KeyPress(Input::KeyCode::Return).NextFrame(2);
    // More frames than the script needs, so the late input has been played before the count is
    // compared.
    for (int i = 0; i < 5; ++i)
        Engine::Player::Step();
    EXPECT_EQ(_recording->Typed.size(), 6u);
    // The scripted input is installed for the whole process and would otherwise still be there for
    // the next test.
    Input::InputSystem::Uninstall();
}

} // namespace
