/*
 * Loads the web app into a WPE view and drives it from both sides: scripts call the page's
 * functions as the app would, and the page answers with messages on the webbridge scheme. The view
 * reports back while the player is stepped, so its handlers just collect the load result, messages
 * and script results in the fixture, and the tests step until the expected entry is there. A view
 * asks for its data with a requestdata message, and Send() then delivers that data in pieces.
 */
#include "platform/content/Resources.h"
#include "platform/engine/Player.h"
#include "platform/render/Texture2D.h"
#include "platform/web/AppScheme.h"
#include "platform/web/WpeWebView.h"
#include "src/services/web/WebViewBehavior.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::Testing::StepUntil;

// The packaged web app on the real engine, driven as the app drives it.
class WebAppTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
        // getenv returns null for an unset variable, and building a path from null is undefined,
        // so this check has to come before the options are filled.
        ASSERT_TRUE(source);
        Web::WpeWebView::Options options;
        options.Width = 480;
        options.Height = 360;
        options.AppFolder = std::filesystem::path(source) / "content" / "WebApp";
        options.GeneratedAppFolder = Engine::Resources::GetGeneratedRoot() / "WebApp";
        _view = Web::WpeWebView::Create(options);
        ASSERT_TRUE(_view);
        _view->AddMessageScheme("webbridge");
        _view->SetTransparentBackground(true);
        // The handlers are set before Load(), because a completion that nobody receives would
        // leave _loaded at 0 until the wait gives up.
        _view->SetMessageHandler([this](const Web::WebViewMessage& aMessage) { _messages.push_back(aMessage); });
        _view->SetLoadCompleteHandler([this](bool aOk, const std::string&) { _loaded = aOk ? 1 : -1; });
        _view->SetJavaScriptFinishedHandler([this](const std::string& aResult) { _results.push_back(aResult); });
        ASSERT_TRUE(_view->Load(Web::AppScheme::UrlOf("app/index.html?segment=Vintaro")));
        ASSERT_TRUE(StepUntil([&] { return _loaded != 0; }));
        ASSERT_EQ(_loaded, 1);
    }

    void TearDown() override
    {
        // The view goes first, while the runtime it was created on is still up.
        _view.reset();
        RuntimeTest::TearDown();
    }

    std::string Run(const std::string& aScript)
    {
        // Scripts run one at a time, so the first result added after this point belongs to this
        // script. If none arrives in time, the failure is recorded and an empty string returned;
        // an ASSERT could not be used in a function that returns a value.
        const std::size_t before = _results.size();
        _view->EvaluateJavaScript(aScript);
        EXPECT_TRUE(StepUntil([&] { return _results.size() > before; })) << aScript;
        return _results.size() > before ? _results[before] : std::string();
    }

    // As the bridge sends a text: startData, chunks, endData.
    void Send(const std::string& aType, const std::string& aText)
    {
        const std::string type = WebViewBehavior::Literal(aType);
        Run(WebViewBehavior::PageCall("startData", {type}));
        // Tiny pieces of 7 bytes make even short texts arrive in several calls, each with its
        // offset: 16 bytes go out at 0, 7 and 14, the last piece holding 2. An empty text sends
        // just the start and the end.
        for (std::size_t at = 0; at < aText.size(); at += 7)
            Run(WebViewBehavior::PageCall("onDataDownload",
                                          {type, WebViewBehavior::Literal(aText.substr(at, 7)), std::to_string(at)}));
        Run(WebViewBehavior::PageCall("endData", {type}));
    }

    // Looks through the whole list, so a message from an earlier view counts as well unless
    // _messages was cleared in between.
    bool HasMessage(const std::string& aPath) const
    {
        return std::any_of(_messages.begin(), _messages.end(),
                           [&](const auto& aMessage) { return aMessage.Path == aPath; });
    }

    std::unique_ptr<Web::WpeWebView> _view;
    std::vector<Web::WebViewMessage> _messages;
    std::vector<std::string> _results;
    // 0 while loading, 1 when loaded and -1 when the load failed, so that a failure ends the wait
    // too.
    int _loaded = 0;
};

TEST_F(WebAppTest, FindDealersSearchesListsAndSelects)
{
    Run(WebViewBehavior::PageCall("setUIScale", {"1.0"}));
    // The slashes separate the view from its arguments; 52.37 and 4.9 come back in the position
    // after the search.
    Run(WebViewBehavior::PageCall("openPage", {WebViewBehavior::Literal("findDealers/False/52.37/4.9")}));
    ASSERT_TRUE(StepUntil([&] { return HasMessage("requestdata"); }));
    // The request for the texts has to be the very first message, so the calls before it must not
    // send any.
    EXPECT_EQ(_messages[0].Args.at("type"), "localized");
    EXPECT_EQ(_messages[0].Args.at("view"), "dealers");

    // No position until the user searches.
    EXPECT_EQ(Run("getData(\"position\");"), "position:undefined");
    EXPECT_EQ(Run("getData(\"dealersLastUpdateDate\");"), "dealersLastUpdateDate:NL");
    // click() yields undefined; the closing 1 gives the script a plain value to return.
    Run("document.getElementById('search').click(); 1;");
    ASSERT_TRUE(StepUntil([&] { return HasMessage("search"); }));
    EXPECT_EQ(Run("getData(\"position\");"), "position:NL 52.37 4.9");

    Send("localized", R"({"VIEW_FIND_DEALER_HEADER":"Dealers near you"})");
    // The second dealer has no address and a name with escaped quotes, the first a letter outside
    // ASCII. All of this has to survive the cutting into pieces and the quoting as script text.
    Send(
        "dealers",
        R"({"Results":[{"VicinityId":"V1","Name":"Moto Ámsterdam","Address":"Damrak 1","City":"Amsterdam","Distance":1.25},)"
        R"({"VicinityId":"V2","Name":"Utrecht \"Bikes\"","City":"Utrecht","Distance":33}]})");
    EXPECT_EQ(Run("document.getElementById('title').textContent;"), "Dealers near you");
    EXPECT_EQ(Run("document.querySelectorAll('#dealers li').length;"), "2");
    EXPECT_EQ(Run("document.querySelector('#dealers li b').textContent;"), "Moto \xC3\x81msterdam");
    EXPECT_EQ(Run("document.querySelectorAll('#dealers li b')[1].textContent;"), "Utrecht \"Bikes\"");

    // Index 1 is the second row, so the message must carry the id V2.
    Run("document.querySelectorAll('#dealers li')[1].click(); 1;");
    ASSERT_TRUE(StepUntil([&] { return HasMessage("selectDealer"); }));
    EXPECT_EQ(_messages.back().Args.at("dealerId"), "V2");

    // The page is drawn over a transparent background.
    std::shared_ptr<Render::Texture2D> texture;
    // The texture may be missing at first, hence the null check. The pixel is in the middle of the
    // 480 wide view, 24 rows from its edge at 360; since the background is transparent, an alpha
    // of 255 shows that the page has painted there.
    ASSERT_TRUE(StepUntil([&] {
        texture = _view->GetTexture();
        return texture && texture->GetPixel32(240, 360 - 24).a == 255;
    }));
}

TEST_F(WebAppTest, ImpressionsShowTheGeneratedModelPictures)
{
    Run(WebViewBehavior::PageCall("openPage", {WebViewBehavior::Literal("impressions")}));
    // The path alone does not tell what a request is for, so the type is compared. The count()
    // check comes first because at() throws for a message without a type.
    ASSERT_TRUE(StepUntil([&] {
        return std::any_of(_messages.begin(), _messages.end(), [](const auto& aMessage) {
            return aMessage.Args.count("type") && aMessage.Args.at("type") == "impressions";
        });
    }));
    Send("impressions", R"({"images":[{"url":"images/models/VN700/side.jpg"},{"url":"images/models/VN700/front.jpg"}],)"
                        R"("video":[{"id":"intro"}]})");
    const auto sizes = [&] {
        return Run("Array.prototype.map.call(document.querySelectorAll('.card img'), function (i) {"
                   "  return i.complete ? i.naturalWidth + 'x' + i.naturalHeight : 'loading'; }).join(',');");
    };
    // A picture that failed also counts as complete, but with the size 0x0, so the sizes below are
    // what proves that the files were found.
    ASSERT_TRUE(StepUntil([&] { return sizes().find("loading") == std::string::npos; }));
    EXPECT_EQ(sizes(), "640x400,640x400");
    // The video stays a still card.
    EXPECT_EQ(Run("document.querySelectorAll('.card').length;"), "3");
}

// The accessory summaries the app sends (catalogue keys): each shows its
// title, code and price, its selling points and note, the tapped one marked;
// what is not a summary is left out.
TEST_F(WebAppTest, AccessoriesGalleryShowsEachSummary)
{
    // The part after the slash is the tapped accessory. It is the second in the data, so marking
    // simply the first one would fail.
    Run(WebViewBehavior::PageCall("openPage", {WebViewBehavior::Literal("accessoriesGallery/VN-BAG-01")}));
    ASSERT_TRUE(StepUntil([&] { return HasMessage("requestdata"); }));
    // The first entry has a picture that does not exist and no selling points, the second no
    // picture at all, and the last two values are not summaries.
    Send(
        "accessoriesGallery",
        R"([{"Title":"Side bag holders","MainImage":"images/parts/none.png","PartCode":"VN-HLD-01",)"
        R"("FormattedPrice":"89,00 \u20ac","Usps":[],"Disclaimer":"","Note":"","Price":89,"Colour":{}},)"
        R"({"Title":"Side bags","MainImage":null,"PartCode":"VN-BAG-01","FormattedPrice":"329,50 \u20ac",)"
        R"("Usps":["Waxed canvas","<b>Locks</b>"],"Disclaimer":"","Note":"Needs the holders","Price":329.5,"Colour":{}},)"
        R"(7, null])");
    const auto texts = [&](const std::string& aSelector) {
        return Run("Array.prototype.map.call(document.querySelectorAll('" + aSelector +
                   "'), function (n) { return n.textContent; }).join('|');");
    };
    EXPECT_EQ(texts("ul.gallery li b"), "Side bag holders|Side bags");
    EXPECT_EQ(texts("ul.gallery li span"),
              "VN-HLD-01 \xC2\xB7 89,00 \xE2\x82\xAC|VN-BAG-01 \xC2\xB7 329,50 \xE2\x82\xAC");
    // The tags must show as typed. Inserted as markup, they would vanish from this text and add a
    // third title to the first check.
    EXPECT_EQ(texts("ul.gallery li p"), "\xE2\x80\xA2 Waxed canvas|\xE2\x80\xA2 <b>Locks</b>|Needs the holders");
    EXPECT_EQ(texts("ul.gallery li.chosen b"), "Side bags");
    EXPECT_EQ(Run("document.getElementById('view').textContent.indexOf('PartCode');"), "-1");
    // A picture the page cannot reach goes, rather than showing broken.
    ASSERT_TRUE(StepUntil([&] { return Run("document.querySelectorAll('ul.gallery img').length;") == "0"; }));
}

TEST_F(WebAppTest, ViewsAskForTheirDataAndTheBarSendsItsMessages)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"impressions", "impressions"},
        {"news", "shopCraftsOverview"},
        {"register", "userData"},
        {"editProfile", "userData"},
        {"accessoriesGallery/P1", "accessoriesGallery"},
    };
    for (const auto& [page, type] : cases) {
        // register and editProfile ask for the same type, so without this the request of the first
        // would satisfy the wait for the second.
        _messages.clear();
        Run(WebViewBehavior::PageCall("openPage", {WebViewBehavior::Literal(page)}));
        // The init capture makes an ordinary reference of the structured binding, which the inner
        // lambda can then capture even where a compiler does not support capturing bindings.
        ASSERT_TRUE(StepUntil([&, &type = type] {
            return std::any_of(_messages.begin(), _messages.end(), [&](const auto& aMessage) {
                return aMessage.Args.count("type") && aMessage.Args.at("type") == type;
            });
        })) << page;
    }
    Run("document.getElementById('back').click(); 1;");
    ASSERT_TRUE(StepUntil([&] { return HasMessage("goBack"); }));
    Run("document.getElementById('menu').click(); 1;");
    ASSERT_TRUE(StepUntil([&] { return HasMessage("menu"); }));
}

} // namespace
