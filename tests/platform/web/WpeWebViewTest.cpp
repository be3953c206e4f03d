/*
 * Runs pages from scratch folders in a headless web view and checks what comes back: load results,
 * script results, messages and drawn frames. The view's handlers append to the fixture's vectors,
 * and the helpers remember a vector's size, start the work and step frames until it has grown. A
 * page therefore has to be written before it is loaded, and loaded before scripts run in it. Where
 * nothing may happen, the tests step for a fixed time and then look at the vectors and the
 * captured log.
 */
#include "platform/render/Texture2D.h"
#include "platform/web/AppScheme.h"
#include "platform/web/WpeWebView.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using Engine::Testing::StepUntil;

// The real engine, headless: pages from a scratch app folder.
class WpeWebViewTest : public Engine::Testing::PlayerTest {
protected:
    void SetUp() override
    {
        _root = std::filesystem::temp_directory_path() / ("bikeloft-webview-" + std::to_string(getpid()));
        std::filesystem::create_directories(_root / "app");
        // A sibling of the root and not a folder inside it, so TearDown has to remove it
        // separately.
        _generated = _root.string() + "-generated";
        std::filesystem::create_directories(_generated / "app");
        Web::WpeWebView::Options options;
        options.Width = 200;
        options.Height = 120;
        options.AppFolder = _root;
        options.GeneratedAppFolder = _generated;
        _view = Web::WpeWebView::Create(options);
        ASSERT_TRUE(_view);
        // Only navigations to a registered scheme become messages; the tests rely on other schemes
        // staying silent.
        _view->AddMessageScheme("webbridge");
        // The handlers hold a pointer to the fixture, so the view must not outlive it.
        _view->SetMessageHandler([this](const Web::WebViewMessage& aMessage) { _messages.push_back(aMessage); });
        _view->SetLoadCompleteHandler([this](bool aSuccess, const std::string& aError) {
            _loads.push_back(aSuccess);
            _lastError = aError;
        });
        _view->SetJavaScriptFinishedHandler([this](const std::string& aResult) { _results.push_back(aResult); });
    }

    void TearDown() override
    {
        // The view goes first, while the folders it serves from and the vectors its handlers write
        // to still exist.
        _view.reset();
        std::filesystem::remove_all(_root);
        std::filesystem::remove_all(_generated);
        PlayerTest::TearDown();
    }

    void WritePage(const std::string& aName, const std::string& aHtml)
    {
        // Opening the stream truncates, so writing the same name again replaces the page.
        std::ofstream(_root / "app" / aName) << aHtml;
    }

    bool LoadAndWait(const std::string& aUrl)
    {
        const std::size_t before = _loads.size();
        // True means that a load finished, not that it succeeded: the outcome is in _loads.back().
        // A refused address returns false at once, without waiting.
        return _view->Load(aUrl) && StepUntil([&] { return _loads.size() > before; });
    }

    std::string Evaluate(const std::string& aScript)
    {
        // Results carry no mark of the script they belong to, so the next one to arrive is taken
        // as the answer. Scripts must therefore run one after another.
        const std::size_t before = _results.size();
        _view->EvaluateJavaScript(aScript);
        EXPECT_TRUE(StepUntil([&] { return _results.size() > before; })) << aScript;
        // On a timeout the test is already marked as failed, and the placeholder avoids reading
        // the back of a vector that may be empty.
        return _results.size() > before ? _results.back() : std::string("<none>");
    }

    std::filesystem::path _root;
    std::filesystem::path _generated;
    std::unique_ptr<Web::WpeWebView> _view;
    std::vector<Web::WebViewMessage> _messages;
    // One entry for each finished load in order of completion; _lastError belongs to the newest.
    std::vector<bool> _loads;
    std::string _lastError;
    std::vector<std::string> _results;
};

TEST_F(WpeWebViewTest, LoadsThePackagedPageAndReturnsJavaScriptResults)
{
    WritePage("index.html", "<html><body><script>function twice(x){return x*2;}</script></body></html>");
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html?segment=Vintaro")));
    EXPECT_TRUE(_loads.back()) << _lastError;
    EXPECT_EQ(_view->GetUrl(), "bikeloft-app://app/index.html?segment=Vintaro");
    EXPECT_EQ(Evaluate("twice(21);"), "42");
    EXPECT_EQ(Evaluate("location.search;"), "?segment=Vintaro");
    // An undefined value comes back as text, while a script that throws gives an empty string, so
    // the two can be told apart.
    EXPECT_EQ(Evaluate("undefined;"), "undefined");
    EXPECT_EQ(Evaluate("throw new Error('x');"), "");

    // A missing page is a failed load, with the engine's reason.
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/missing.html")));
    EXPECT_FALSE(_loads.back());
    EXPECT_FALSE(_lastError.empty());
}

TEST_F(WpeWebViewTest, GeneratedFilesAreServedAfterThePackagedOnes)
{
    // The width serves as a mark of which file was served. The bytes are PNG even under a .jpg
    // name.
    auto writeImage = [](const std::filesystem::path& aFile, int aWidth) {
        std::filesystem::create_directories(aFile.parent_path());
        auto image = Render::Texture2D::Create(aWidth, 3);
        const std::vector<std::uint8_t> png = image->EncodeToPNG();
        std::ofstream(aFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    writeImage(_generated / "app" / "images" / "models" / "T1" / "side.jpg", 7);
    // A file of both folders comes from the packaged one.
    writeImage(_root / "app" / "images" / "logo.png", 5);
    // Were the generated folder asked first, the logo would come out 9 wide and not 5.
    writeImage(_generated / "app" / "images" / "logo.png", 9);
    WritePage("index.html",
              "<html><body><img id='a' src='images/models/T1/side.jpg'>"
              "<img id='b' src='images/logo.png'><img id='c' src='images/models/T2/side.jpg'></body></html>");
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html")));
    // An image still loading reports -1. One that failed counts as complete with a natural width
    // of 0, which is how the absent T2 picture ends.
    const auto widths = [&] {
        return Evaluate("['a','b','c'].map(function(i){var e=document.getElementById(i);"
                        "return e.complete ? e.naturalWidth : -1;}).join(',');");
    };
    // The page's load may be reported before its images are settled, so the widths are asked for
    // repeatedly until no -1 is left.
    ASSERT_TRUE(StepUntil([&] { return widths().find("-1") == std::string::npos; }));
    EXPECT_EQ(widths(), "7,5,0");
}

TEST_F(WpeWebViewTest, MessageNavigationsAreReportedNotLoaded)
{
    WritePage("index.html", "<html><body>page</body></html>");
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html")));
    // The closing "1;" gives the script a plain result of its own, whatever becomes of the
    // navigation.
    Evaluate("location.href = 'webbridge://requestdata?type=localized&view=dealers'; 1;");
    ASSERT_TRUE(StepUntil([&] { return !_messages.empty(); }));
    EXPECT_EQ(_messages[0].Path, "requestdata");
    EXPECT_EQ(_messages[0].Args.at("view"), "dealers");
    // The message address must not replace the page: both the URL and the text stay.
    EXPECT_EQ(_view->GetUrl(), "bikeloft-app://app/index.html");
    EXPECT_EQ(Evaluate("document.body.textContent;"), "page");

    // Schemes nobody registered are neither messages nor loaded.
    Evaluate("location.href = 'unsafe:webbridge://menu'; 1;");
    // Sent after the unregistered scheme, so finding "close" as the second message shows that the
    // earlier navigation produced none.
    Evaluate("location.href = 'webbridge://close'; 1;");
    ASSERT_TRUE(StepUntil([&] { return _messages.size() >= 2; }));
    EXPECT_EQ(_messages[1].Path, "close");
    EXPECT_EQ(_view->GetUrl(), "bikeloft-app://app/index.html");
}

TEST_F(WpeWebViewTest, OnlyFramesOfOurOriginSpeakForTheApp)
{
    // Capturing starts before the page loads, so no warning is lost.
    Engine::Testing::EngineLogCapture log;
    WritePage("inner.html", "<html><body>inner</body></html>");
    WritePage("index.html", "<html><body><iframe id='same' src='inner.html'></iframe></body></html>");
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html")));
    Evaluate("location.href = 'webbridge://main'; 1;");
    ASSERT_TRUE(StepUntil([&] { return _messages.size() >= 1; }));
    // The frame comes from the same scheme and host as the page, so its message counts like the
    // page's own. Waiting for each message in turn fixes their order for the checks below.
    Evaluate("document.getElementById('same').contentWindow.location.href = 'webbridge://same'; 1;");
    ASSERT_TRUE(StepUntil([&] { return _messages.size() >= 2; }));

    // Sandboxed frames (origin "null") whose own script sends, as markup put
    // into the page without its content policy would make them.
    const char* hostile[] = {
        "f.srcdoc = \"<script>location.href='webbridge://srcdoc';</script>\";",
        "f.src = \"javascript:location.href='webbridge://javascript'\";",
        "f.src = \"data:text/html,<script>location.href='webbridge://data'</script>\";",
    };
    for (const char* frame : hostile) {
        // The sandbox is set before the frame joins the document, since it applies to what is
        // loaded afterwards. Allowing scripts but not the same origin lets the frame's script run
        // while its origin stays "null".
        Evaluate(std::string("var f = document.createElement('iframe'); f.sandbox = 'allow-scripts'; ") + frame +
                 " document.body.appendChild(f); 1;");
    }
    // The condition never holds, so this simply steps for 1.5 s to give an unwanted message time
    // to arrive.
    StepUntil([] { return false; }, 1.5);
    ASSERT_EQ(_messages.size(), 2u) << _messages.back().Path;
    EXPECT_EQ(_messages[0].Path, "main");
    EXPECT_EQ(_messages[1].Path, "same");
    // Silence alone could mean that a frame never tried anything; the warning shows that the
    // srcdoc frame was turned away.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "refused to navigate to about:srcdoc"));
}

TEST_F(WpeWebViewTest, ShowsNothingButOurPages)
{
    httplib::Server server;
    // If this page ever ran in the view, its script would send a message at once and _messages
    // would not stay empty.
    server.Get("/", [](const httplib::Request&, httplib::Response& aResponse) {
        aResponse.set_content("<script>location.href='webbridge://fromOutside';</script>", "text/html");
    });
    // Binding before the thread starts makes the port known for the addresses below and lets early
    // connections queue.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string outside = "http://127.0.0.1:" + std::to_string(port) + "/";
    Engine::Testing::EngineLogCapture log;

    // These are refused by the return value itself, so no stepping is needed.
    EXPECT_FALSE(_view->Load(outside));
    EXPECT_FALSE(_view->Load("file:///etc/passwd"));
    EXPECT_FALSE(_view->Load("data:text/html,<b>x</b>"));

    // Neither an outside frame nor a navigation of our page to outside loads.
    WritePage("index.html", "<html><body><iframe id='f' src='" + outside + "'></iframe></body></html>");
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html")));
    Evaluate("location.href = '" + outside + "'; 1;");
    // A new window is a third way out, besides the frame in the page and the navigation of the
    // page itself.
    Evaluate("window.open('" + outside + "'); 1;");
    StepUntil([] { return false; }, 1.0);
    EXPECT_EQ(_view->GetUrl(), "bikeloft-app://app/index.html");
    EXPECT_TRUE(_messages.empty());

    // A page that is not ours cannot speak for the app.
    ASSERT_TRUE(LoadAndWait("about:blank"));
    Evaluate("location.href = 'webbridge://search'; 1;");
    StepUntil([] { return false; }, 0.5);
    EXPECT_TRUE(_messages.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "not ours"));

    // Stopping makes the listening call return, so the join can finish. It has to come before the
    // server, which the thread uses by reference, goes out of scope.
    server.stop();
    serving.join();
}

TEST_F(WpeWebViewTest, DrawsTransparentFramesIntoATexture)
{
    WritePage("index.html", "<html><body style='margin:0;background:transparent'>"
                            "<div style='width:50px;height:40px;background:rgb(255,0,0)'></div></body></html>");
    // Set before the load, so the page's frames are drawn without an opaque backing from the
    // start.
    _view->SetTransparentBackground(true);
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html")));
    // The first frames may come before the page is painted.
    std::shared_ptr<Render::Texture2D> texture;
    // Polls one pixel inside the box, 10 from the left and 10 below the top edge (row 110 of 120),
    // until it is opaque.
    ASSERT_TRUE(StepUntil([&] {
        texture = _view->GetTexture();
        return texture && texture->GetPixel32(10, texture->GetHeight() - 10).a == 255;
    }));
    EXPECT_EQ(texture->GetWidth(), 200);
    EXPECT_EQ(texture->GetHeight(), 120);
    // Rows are bottom-up: the red box is at the top left of the page.
    const Render::Color32 box = texture->GetPixel32(10, texture->GetHeight() - 10);
    EXPECT_EQ(box.r, 255);
    EXPECT_EQ(box.g, 0);
    // Right of the 50 wide box and near the bottom edge, where only the transparent background is
    // left.
    EXPECT_EQ(texture->GetPixel32(150, 10).a, 0);

    // Insets shrink the page.
    _view->SetInsets({10, 0, 10, 100});
    // The first and third insets come off the height, 120 - 10 - 10 = 100, the second and fourth
    // off the width, 200 - 0 - 100 = 100. The new size takes a few frames to show in the texture.
    ASSERT_TRUE(StepUntil([&] {
        texture = _view->GetTexture();
        return texture && texture->GetWidth() == 100 && texture->GetHeight() == 100;
    }));
}

TEST_F(WpeWebViewTest, KeysAndTextReachTheFocusedField)
{
    // The listener sits on the document and notes each keydown that bubbles up from the field, so
    // scripts can read the order of keys later.
    WritePage("index.html", "<html><body><input id='f'><script>var keys = [];"
                            "document.addEventListener('keydown', function (e) { keys.push(e.key); });"
                            "</script></body></html>");
    ASSERT_TRUE(LoadAndWait(Web::AppScheme::UrlOf("app/index.html")));
    Evaluate("document.getElementById('f').focus(); 1;");
    // Sends the press and the release, as a real keystroke would.
    auto press = [&](Input::KeyCode aKey) {
        _view->SendKeyEvent(aKey, true);
        _view->SendKeyEvent(aKey, false);
    };
    // Asks again until the text matches or time runs out, and returns the last text seen, so a
    // failing check prints what the field really held.
    auto value = [&](const std::string& aExpected) {
        std::string seen;
        StepUntil([&] {
            seen = Evaluate("document.getElementById('f').value;");
            return seen == aExpected;
        });
        return seen;
    };
    // Text beyond ASCII, an emoji included; control characters and bytes
    // that are no UTF-8 are dropped.
    _view->SendText("Zo\xC3\xAB \xF0\x9F\x8F\x8D\x01");
    _view->SendText("\xFF\xFE");
    EXPECT_EQ(value("Zo\xC3\xAB \xF0\x9F\x8F\x8D"), "Zo\xC3\xAB \xF0\x9F\x8F\x8D");
    // Backspace takes the emoji whole; the arrows move the caret.
    press(Input::KeyCode::Backspace);
    press(Input::KeyCode::Backspace);
    press(Input::KeyCode::LeftArrow);
    _view->SendText("X");
    press(Input::KeyCode::End);
    _view->SendText("!");
    EXPECT_EQ(value("ZoX\xC3\xAB!"), "ZoX\xC3\xAB!");
    // Printable keys are text only: a key event of one does nothing.
    press(Input::KeyCode::A);
    press(Input::KeyCode::Return);
    // Key events reach the web process on their own; wait for the last one.
    const std::string expectedKeys = "Z,o,\xC3\xAB, ,\xF0\x9F\x8F\x8D,Backspace,Backspace,ArrowLeft,X,End,!,Enter";
    std::string keys;
    // Each character sent as text makes one keydown of its own, named after the character. The A
    // key is absent from the list, and so are the dropped control character and the invalid bytes.
    StepUntil([&] {
        keys = Evaluate("keys.join(',');");
        return keys == expectedKeys;
    });
    EXPECT_EQ(keys, expectedKeys);
    // Neither the A key nor Return may have changed the text.
    EXPECT_EQ(value("ZoX\xC3\xAB!"), "ZoX\xC3\xAB!");
}

} // namespace
