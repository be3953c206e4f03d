/*
 * Checks how theme definitions in a JSON resource are parsed, looked up per segment and applied to
 * UI components. The base fixture here can write a small resource into a temporary folder, point
 * the loader at it and register the proxy that serves it; a derived fixture adds SX as the current
 * segment and attaches themer components by id. The tests register the catalogue before the themes
 * proxy, and choose a segment before they expect a lookup by id to succeed. The last test leaves
 * the temporary folder out and holds the built-in resource against the ids found in the prefab
 * files.
 */
#include "SharedFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/catalogue/Segments.h"
#include "src/shared/themes/ButtonThemeVO.h"
#include "src/shared/themes/ButtonThemer.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/RadioGroupThemeVO.h"
#include "src/shared/themes/RadioGroupThemer.h"
#include "src/shared/themes/SpriteThemeVO.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/themes/ViewHeaderBehavior.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <unistd.h>

namespace SharedTest {
namespace {

// The order of the items is part of the test, because a reference resolves only to a theme listed
// earlier in the same segment: EARLY finds RED above it, while BUTTON_LATE names LATE, which
// follows. Positions in the warnings count from 0 and include skipped items, so NO_TYPE is at 3,
// the gradient at 7 and the image without an id at 8.
constexpr const char* kFixture = R"({"themes": {
  "SX": [
    {"type": "color", "id": "RED", "color": {"r": 255, "g": 0, "b": 0}},
    {"type": "color", "id": "RED", "color": {"r": 0, "g": 255, "b": 0, "a": 255}},
    {"type": "label", "id": "EARLY", "colorTheme": "RED"},
    {"id": "NO_TYPE"},
    {"type": "button", "id": "BUTTON_LATE", "labelTheme": "LATE", "colorTheme": "EARLY"},
    {"type": "label", "id": "LATE", "fontSize": 30, "font": "Fonts/BikeloftSans-Bold"},
    {"type": "button", "id": "BUTTON_EARLY", "labelTheme": "EARLY", "colorTheme": "RED"},
    {"type": "gradient", "id": "GRADIENT"},
    {"type": "image"},
    {"type": "radio_group", "id": "RADIO", "colorTheme": "OPAQUE", "labelTheme": "EARLY"},
    {"type": "image", "id": "IMAGE", "colorTheme": "VINTARO_ONLY"},
    {"type": "label", "id": "NO_FONT_1", "font": "Fonts/NoSuchFont"},
    {"type": "label", "id": "NO_FONT_2", "font": "Fonts/NoSuchFont"},
    {"type": "color", "id": "OPAQUE", "color": {"r": 0, "g": 0, "b": 255, "a": 255}, "invertColor": {"r": 255, "g": 255, "b": 255, "a": 255}},
    {"type": "image", "id": "TINT", "colorTheme": "OPAQUE"},
    {"type": "radio_group", "id": "RADIO_OPAQUE", "colorTheme": "OPAQUE", "labelTheme": "EARLY"}
  ],
  "Vintaro": [
    {"type": "color", "id": "SEGMENT_COLOR_THEME", "color": {"r": 51, "g": 102, "b": 153, "a": 255}},
    {"type": "color", "id": "VINTARO_ONLY", "color": {"r": 1, "g": 2, "b": 3, "a": 4}},
    {"type": "label", "id": "SEGMENT_DARK_COLOR_THEME"}
  ]
}})";

// Takes channels as the JSON writes them, 0 to 255, and scales them to 0 to 1: 51 becomes 0.2.
Render::Color Rgba(int aR, int aG, int aB, int aA)
{
    return Render::Color(static_cast<float>(aR) / 255.0f, static_cast<float>(aG) / 255.0f,
                         static_cast<float>(aB) / 255.0f, static_cast<float>(aA) / 255.0f);
}

class ThemesTest : public SharedFixture {
protected:
    // The folder stays empty in a test that registers the proxy without a text of its own; there
    // is nothing to delete then, and remove_all is not called with an empty path.
    void TearDown() override
    {
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
        SharedFixture::TearDown();
    }

    // The themes resource is this text (none at all for null).
    ThemesProxy* Register(const char* aText)
    {
        // The process id and the test name keep runs side by side out of each other's files. A
        // second call within one test gets the same folder, and a null text does not delete a
        // themes.json written earlier, so a case without the file has to come before those that
        // write it.
        folder =
            std::filesystem::temp_directory_path() / ("shared-themes-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::filesystem::path data = folder / "Segments/Global/Resources/Data";
        std::filesystem::create_directories(data);
        if (aText) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the proxy can read it.
            std::ofstream(data / "themes.json") << aText;
        }
        // The resource root moves with the loader's: the fixture's fonts go along.
        std::filesystem::create_directories(folder / "Fonts");
        // The theme LATE names this font, and its test expects the font to be found.
        std::ofstream(folder / "Fonts/BikeloftSans-Bold.font") << R"({ "file": "DejaVuSans-Bold.ttf" })";
        // The root is moved before the proxy is created, so the proxy cannot pick up the themes of
        // the earlier root.
        ResourceLoader::SetContentRoot(folder);
        return RegisterProxy();
    }

    // Used on its own, this serves whatever content root is set at the time, which after SetUp is
    // the built-in content.
    ThemesProxy* RegisterProxy()
    {
        auto proxy = std::make_shared<ThemesProxy>();
        facade->RegisterProxy(proxy);
        return proxy.get();
    }

    // Empty until Register is called; from then on TearDown deletes the folder with its contents.
    std::filesystem::path folder;
};

TEST_F(ThemesTest, EachKindIsParsedAndServedForTheCurrentSegment)
{
    ProductDataProxy* catalogue = AddCatalogue();
    // Anything logged while the catalogue was added is dropped, because the warnings are compared
    // below as a complete list.
    warnings.clear();
    ThemesProxy* themes = Register(kFixture);
    catalogue->SetCurrentSegment(Segment("SX"));

    auto red = themes->GetColorTheme("RED");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->type, BaseThemeVO::ThemeType::THEME_COLOR);
    // The first RED wins over the duplicate. It gives no "a", which is read as 0 and not as
    // opaque, and with no "invertColor" the inverted colour falls back to the colour itself.
    EXPECT_EQ(red->color, Rgba(255, 0, 0, 0));
    EXPECT_EQ(red->invertColor, red->color);

    auto early = themes->GetLabelTheme("EARLY");
    ASSERT_NE(early, nullptr);
    // EARLY gives no size, so this is the default; LATE sets its own 30.
    EXPECT_EQ(early->fontSize, 24);
    // The reference is resolved to the very object the getter serves, not to an equal copy.
    EXPECT_EQ(early->colorTheme, red);
    EXPECT_EQ(early->font, nullptr);
    auto late = themes->GetLabelTheme("LATE");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->fontSize, 30);
    EXPECT_NE(late->font, nullptr);

    auto buttonLate = themes->GetButtonTheme("BUTTON_LATE");
    ASSERT_NE(buttonLate, nullptr);
    // The button is still served with both references unresolved, for different reasons: LATE
    // comes later in the list, and EARLY exists already but is a label and not a colour.
    EXPECT_EQ(buttonLate->labelTheme, nullptr);
    EXPECT_EQ(buttonLate->colorTheme, nullptr);
    auto buttonEarly = themes->GetButtonTheme("BUTTON_EARLY");
    ASSERT_NE(buttonEarly, nullptr);
    EXPECT_EQ(buttonEarly->labelTheme, early);
    EXPECT_EQ(buttonEarly->colorTheme, red);

    auto radio = themes->GetRadioGroupTheme("RADIO");
    ASSERT_NE(radio, nullptr);
    // OPAQUE is listed after RADIO. RADIO_OPAQUE, which follows it, gets the colour.
    EXPECT_EQ(radio->colorTheme, nullptr);
    EXPECT_EQ(radio->labelTheme, early);
    auto image = themes->GetSpriteTheme("IMAGE");
    ASSERT_NE(image, nullptr);
    // VINTARO_ONLY is defined under another segment, and references do not reach across segments.
    EXPECT_EQ(image->colorTheme, nullptr);

    // Missing ids and ids of another kind give none.
    EXPECT_EQ(themes->GetLabelTheme("RED"), nullptr);
    EXPECT_EQ(themes->GetColorTheme("EARLY"), nullptr);
    EXPECT_EQ(themes->GetSpriteTheme("NO_SUCH_ID"), nullptr);
    // An item of unknown type is skipped during parsing, so its id does not exist at all.
    EXPECT_EQ(themes->GetColorTheme("GRADIENT"), nullptr);

    // Both text and order have to match. The list also shows that unresolved references, as in
    // BUTTON_LATE, RADIO and IMAGE, raise no warning, and that an item of type "image" is reported
    // as a sprite theme.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Duplicate theme id RED",
                            "Missing type specifier in theme item at position 3",
                            "Unknown theme type \"gradient\" in item at position 7",
                            "Missing id value in sprite theme item at position 8",
                        }));
    EXPECT_TRUE(errors.empty());
    // A font name that names no resource is looked up once.
    EXPECT_EQ(std::count_if(engineWarnings.begin(), engineWarnings.end(),
                            [](const std::string& aLine) { return aLine.find("NoSuchFont") != std::string::npos; }),
              1);
    // The second theme with the missing font is still served, only without a font.
    EXPECT_EQ(themes->GetLabelTheme("NO_FONT_2")->font, nullptr);
}

TEST_F(ThemesTest, LookUpsFollowTheCurrentSegmentAndSegmentColoursWorkForAnySegment)
{
    ProductDataProxy* catalogue = AddCatalogue();
    ThemesProxy* themes = Register(kFixture);

    // No current segment yet: every per-id getter gives none.
    EXPECT_TRUE(themes->GetThemeMap().empty());
    EXPECT_EQ(themes->GetColorTheme("RED"), nullptr);
    EXPECT_EQ(themes->GetLabelTheme("EARLY"), nullptr);
    // This getter takes the segment as an argument, so it works before a current one is chosen.
    auto vintaro = themes->GetSegmentColorTheme(Segments::VINTARO, ThemesProxy::SEGMENT_THEME_ID);
    ASSERT_NE(vintaro, nullptr);
    EXPECT_EQ(vintaro->color, Rgba(51, 102, 153, 255));
    // The fixture has SEGMENT_DARK_COLOR_THEME for Vintaro only as a label, and the kind counts
    // here as well. It has no entry at all for the next two segments.
    EXPECT_EQ(themes->GetSegmentColorTheme(Segments::VINTARO, ThemesProxy::SEGMENT_DARK_THEME_ID), nullptr);
    EXPECT_EQ(themes->GetSegmentColorTheme(Segments::QUADRUN, ThemesProxy::SEGMENT_THEME_ID), nullptr);
    EXPECT_EQ(themes->GetSegmentColorTheme(Segments::NONE, ThemesProxy::SEGMENT_THEME_ID), nullptr);

    catalogue->SetCurrentSegment(Segment("SX"));
    EXPECT_NE(themes->GetColorTheme("RED"), nullptr);
    // SX defines no segment colour, and the lookup by id does not fall back to another segment
    // that does.
    EXPECT_EQ(themes->GetColorTheme(ThemesProxy::SEGMENT_THEME_ID), nullptr);
    catalogue->SetCurrentSegment(Segment("Vintaro"));
    EXPECT_EQ(themes->GetColorTheme("RED"), nullptr);
    // The same object as the one fetched by segment before, so both getters read one set of parsed
    // themes.
    EXPECT_EQ(themes->GetColorTheme(ThemesProxy::SEGMENT_THEME_ID), vintaro);
    // A segment the resource does not know, or one without a name.
    catalogue->SetCurrentSegment(Segment("Quadruns"));
    EXPECT_TRUE(themes->GetThemeMap().empty());
    catalogue->SetCurrentSegment(Segment(""));
    EXPECT_EQ(themes->GetColorTheme("RED"), nullptr);
    EXPECT_FALSE(themes->GetCurrentSegmentName().has_value());
}

TEST_F(ThemesTest, ABrokenOrMissingResourceIsReportedAndEveryLookUpGivesNone)
{
    // A null text stands for a missing file. The error count is exact, but of the messages only
    // the first is compared.
    struct Case {
        const char* text;
        std::size_t errorLines;
        const char* first;
    };
    // A missing file logs one line and a parse failure two. Valid JSON without a "themes" entry
    // counts as a parse failure too. The missing file comes first because the later cases write
    // into the same folder.
    const Case cases[] = {
        {nullptr, 1, "Error loading themes resource file \"themes.json\""},
        {"{ not json", 2, "Error parsing themes from resource file \"themes.json\""},
        {R"({"colours": {}})", 2, "Error parsing themes from resource file \"themes.json\""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text ? test.text : "missing");
        // Each case starts with a new facade, so that no proxy of the previous case is still
        // registered. The old pointer is replaced at once, and the errors are cleared so that the
        // count covers this case alone.
        Mvc::Facade::RemoveCore(ApplicationFacade::KEY);
        facade = ApplicationFacade::GetInstance();
        errors.clear();
        ProductDataProxy* catalogue = AddCatalogue();
        ThemesProxy* themes = Register(test.text);
        catalogue->SetCurrentSegment(Segment("SX"));
        ASSERT_EQ(errors.size(), test.errorLines);
        EXPECT_EQ(errors.front(), test.first);
        EXPECT_EQ(themes->GetColorTheme("RED"), nullptr);
        EXPECT_EQ(themes->GetSegmentColorTheme(Segments::STREETAX, ThemesProxy::SEGMENT_THEME_ID), nullptr);
    }
}

class ThemersTest : public ThemesTest {
protected:
    // The base has to run first, as it provides the facade that both proxies are registered with.
    // With SX selected at the end, the tests can look themes up by id straight away.
    void SetUp() override
    {
        ThemesTest::SetUp();
        catalogue = AddCatalogue();
        themes = Register(kFixture);
        catalogue->SetCurrentSegment(Segment("SX"));
    }

    // The id is assigned after the component has been added, and the tests then call ApplyTheme
    // themselves, so they do not depend on a themer acting on its own.
    template <class T>
    T* Themer(Engine::GameObject* aObject, const std::string& aId)
    {
        auto* themer = aObject->AddComponent<T>();
        themer->ThemeId = aId;
        return themer;
    }

    ProductDataProxy* catalogue = nullptr;
    ThemesProxy* themes = nullptr;
};

TEST_F(ThemersTest, EachThemerAppliesItsKindAndChangesNothingWithoutItsTheme)
{
    // A label theme without a font: only the colour.
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    auto* text = label->AddComponent<UI::Text>();
    text->SetFontName("Serif Bold");
    text->SetFontSize(17);
    const auto font = text->GetFont();
    EXPECT_EQ(Themer<LabelThemer>(label, "EARLY")->ApplyTheme(), themes->GetLabelTheme("EARLY"));
    EXPECT_EQ(text->GetFont(), font);
    // EARLY carries the default size 24, yet the text keeps 17: without a font in the theme, the
    // size is not applied either.
    EXPECT_EQ(text->GetFontSize(), 17);
    // A text takes the theme's colour whole, including RED's alpha of 0, unlike the images below.
    EXPECT_EQ(text->GetColor(), Rgba(255, 0, 0, 0));

    // The image keeps its alpha.
    Engine::GameObject* picture = Engine::GameObject::Create("Picture");
    auto* image = picture->AddComponent<UI::Image>();
    image->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 0.3f));
    Themer<SpriteThemer>(picture, "TINT")->ApplyTheme();
    // TINT refers to OPAQUE, (0, 0, 1, 1). Red, green and blue are taken from it and the image's
    // own 0.3 stays.
    EXPECT_EQ(image->GetColor(), Render::Color(0.0f, 0.0f, 1.0f, 0.3f));

    // A button's label takes the label theme's font unconditionally.
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    auto* buttonImage = button->AddComponent<UI::Image>();
    buttonImage->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 0.8f));
    Engine::GameObject* caption = Engine::GameObject::Create("Caption");
    // The caption is a child of the button, which is how the button's themer comes to reach its
    // text.
    caption->GetTransform()->SetParent(button->GetTransform(), false);
    auto* captionText = caption->AddComponent<UI::Text>();
    captionText->SetFontName("Serif Bold");
    Themer<ButtonThemer>(button, "BUTTON_EARLY")->ApplyTheme();
    // EARLY has no font, so the caption loses "Serif Bold" and ends up with the default font. The
    // size 24 is applied with it, where the plain label above kept its own.
    EXPECT_EQ(captionText->GetFont(), UI::Font::GetDefault());
    EXPECT_EQ(captionText->GetFontSize(), 24);
    // The background follows the image rule: RED's colour with the alpha 0.8 from before, not
    // RED's 0.
    EXPECT_EQ(buttonImage->GetColor(), Render::Color(1.0f, 0.0f, 0.0f, 0.8f));

    // A missing theme or a theme of another kind leaves everything as it was.
    text->SetColor(Render::Color(0.5f));
    // RED exists but is a colour, so a label themer gets nothing for it.
    EXPECT_EQ(Themer<LabelThemer>(Engine::GameObject::Create("Other"), "RED")->ApplyTheme(), nullptr);
    auto* unknown = label->AddComponent<SpriteThemer>();
    unknown->ThemeId = "NO_SUCH_ID";
    EXPECT_EQ(unknown->ApplyTheme(), nullptr);
    EXPECT_EQ(text->GetColor(), Render::Color(0.5f));
    // This releases the facade's hold on the proxy, so the themes pointer is not used after this
    // line. The themer called next still has the id EARLY, which worked above.
    facade->RemoveProxy(ThemesProxy::NAME);
    EXPECT_EQ(label->GetComponent<LabelThemer>()->ApplyTheme(), nullptr);
    EXPECT_EQ(text->GetColor(), Render::Color(0.5f));
}

TEST_F(ThemersTest, TheRadioGroupThemerStopsAtTheFirstMissingButton)
{
    Engine::GameObject* group = Engine::GameObject::Create("Group");
    std::vector<UI::Image*> marks;
    // Index 2 is left out on purpose. The themer finds buttons 0 and 1, misses RadioButton_2 and
    // stops, so RadioButton_3 is not reached.
    for (const int index : {0, 1, 3}) {
        Engine::GameObject* button = Engine::GameObject::Create("RadioButton_" + std::to_string(index));
        button->GetTransform()->SetParent(group->GetTransform(), false);
        Engine::GameObject* active = Engine::GameObject::Create("ActiveImage");
        active->GetTransform()->SetParent(button->GetTransform(), false);
        marks.push_back(active->AddComponent<UI::Image>());
    }
    // RADIO_OPAQUE is used because RADIO has no colour theme to apply.
    Themer<RadioGroupThemer>(group, "RADIO_OPAQUE")->ApplyTheme();
    EXPECT_EQ(marks[0]->GetColor(), Rgba(0, 0, 255, 255));
    EXPECT_EQ(marks[1]->GetColor(), Rgba(0, 0, 255, 255));
    // The third entry belongs to RadioButton_3 and keeps the white of a new image.
    EXPECT_EQ(marks[2]->GetColor(), Render::Color(1.0f));
}

TEST_F(ThemersTest, AViewHeaderThemesItsTextsAndReturnsTheBodyTheme)
{
    Engine::GameObject* header = Engine::GameObject::Create("Header");
    auto* behaviour = header->AddComponent<ViewHeaderBehavior>();
    Engine::GameObject* title = Engine::GameObject::Create("Title");
    // The title starts inactive, so the check further down shows that applying the theme switches
    // it on.
    title->SetActive(false);
    behaviour->HeaderText = Engine::Ref<UI::Text>(title->AddComponent<UI::Text>());
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    behaviour->BodyText = Engine::Ref<UI::Text>(body->AddComponent<UI::Text>());
    Engine::GameObject* picture = Engine::GameObject::Create("Picture");
    behaviour->HeaderImage = Engine::Ref<UI::Image>(picture->AddComponent<UI::Image>());

    // With neither id set there is no body theme to return.
    EXPECT_EQ(behaviour->ApplyTheme(), nullptr);
    behaviour->ThemeId = "LATE";
    behaviour->SubThemeId = "EARLY";
    // The result is the theme of SubThemeId, used for the body; the header's theme, LATE, is not
    // returned.
    EXPECT_EQ(behaviour->ApplyTheme(), themes->GetLabelTheme("EARLY"));
    EXPECT_TRUE(title->IsActiveSelf());
    EXPECT_FALSE(picture->IsActiveSelf());
    // LATE has a font, so its size is applied as well.
    EXPECT_EQ(behaviour->HeaderText->GetFontSize(), 30);
    EXPECT_EQ(behaviour->BodyText->GetColor(), Rgba(255, 0, 0, 0));
    // RED is a colour and cannot serve as a body theme, so the result is null although the
    // header's id is still valid.
    behaviour->SubThemeId = "RED";
    EXPECT_EQ(behaviour->ApplyTheme(), nullptr);
}

// Every theme id the templates name exists, with the right kind, in every
// segment of the built-in resource, beside the three segment colours.
TEST_F(ThemesTest, TheBuiltInResourceServesEverySegmentAndEveryIdOfTheTemplates)
{
    ProductDataProxy* catalogue = AddCatalogue();
    warnings.clear();
    // No text is written here, so the content root from SetUp stays in place and the built-in
    // themes are read.
    ThemesProxy* themes = RegisterProxy();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());

    std::map<std::string, std::set<std::string>> ids;
    // The first group is the themer's type, the second its id. ThemeId has to be the sole
    // property, and made of capitals and underscores, for an entry to match.
    const std::regex themer(
        R"re("type": "(LabelThemer|SpriteThemer|ButtonThemer|RadioGroupThemer)",\s*"properties": \{"ThemeId": "([A-Z_]+)"\})re");
    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    // SetUp tolerates a missing variable, but the prefab path cannot be built from a null pointer,
    // so the test ends here.
    ASSERT_NE(source, nullptr);
    const std::filesystem::path prefabs = std::filesystem::path(source) / "content/Prefabs";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefabs)) {
        if (entry.path().extension() != ".prefab") {
            continue;
        }
        std::ifstream file(entry.path());
        // The text needs a name because the regex iterator keeps pointing into it. The extra
        // parentheses stop the line from being read as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), themer), end; it != end; ++it) {
            ids[(*it)[1]].insert((*it)[2]);
        }
    }
    // If no prefab matched the pattern, the loops below would pass without checking anything. For
    // the button and radio group kinds an empty set is accepted.
    ASSERT_FALSE(ids["LabelThemer"].empty());
    ASSERT_FALSE(ids["SpriteThemer"].empty());
    // Relies on the segment values running from 0 without gaps, with NONE as the last.
    for (int value = 0; value < static_cast<int>(Segments::NONE); ++value) {
        const auto segment = static_cast<Segments>(value);
        SCOPED_TRACE(SegmentTables::NameByEnum(segment));
        for (const char* id : {ThemesProxy::SEGMENT_THEME_ID, ThemesProxy::SEGMENT_DARK_THEME_ID,
                               ThemesProxy::SEGMENT_WORLD_MAP_THEME_ID}) {
            EXPECT_NE(themes->GetSegmentColorTheme(segment, id), nullptr) << id;
        }
        // The getters by id depend on the current segment, so it is switched for each round; the
        // segment colours above did not need it.
        catalogue->SetCurrentSegment(Segment(SegmentTables::NameByEnum(segment)));
        for (const auto& id : ids["LabelThemer"]) {
            EXPECT_NE(themes->GetLabelTheme(id), nullptr) << id;
        }
        for (const auto& id : ids["SpriteThemer"]) {
            EXPECT_NE(themes->GetSpriteTheme(id), nullptr) << id;
        }
        for (const auto& id : ids["ButtonThemer"]) {
            EXPECT_NE(themes->GetButtonTheme(id), nullptr) << id;
        }
        for (const auto& id : ids["RadioGroupThemer"]) {
            EXPECT_NE(themes->GetRadioGroupTheme(id), nullptr) << id;
        }
    }
}

} // namespace
} // namespace SharedTest
