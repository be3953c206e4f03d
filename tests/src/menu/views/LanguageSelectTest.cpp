/*
 * Opens the language popup with the menu's custom button note and checks its list, the locale
 * request that a pick sends and when the popup hides. SetUp fills the settings proxy from the demo
 * settings and registers the popup's mediator last. A test first sets the current country and
 * locale with Use, then opens the popup with Press, because the list and its preselection depend
 * on them. Picks go through the popup's own handler, or straight to the mediator for an index the
 * list cannot offer.
 */
#include "platform/os/Files.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/menu/components/LanguageSelectBehavior.h"
#include "src/menu/views/LanguageSelectMediator.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "tests/src/shared/SharedFixture.h"
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The language popup over the demo app settings: Belgium offers French and
// Dutch, Italy English alone.
class LanguageSelectTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        MakeUiRoot();
        settings = std::make_shared<Bikeloft::SettingsProxy>();
        facade->RegisterProxy(settings);
        const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
        // A fatal failure in SetUp makes gtest skip the test body, so a missing variable is
        // reported here and not as a null path.
        ASSERT_TRUE(source);
        // An unreadable file becomes empty text; the tests would then fail on the list contents.
        settings->SetSettingsData(
            Os::ReadFile(std::filesystem::path(source) / "tools/contentstub/demotree/appsettings/index.json")
                .value_or(""));
        // The returned proxy is kept as a plain pointer so that Use can change the current country
        // and locale later.
        texts = AddLocalization({{"APP_LANGUAGE_FR", "Français"}, {"APP_LANGUAGE_NL", "Nederlands"}});
        popup = std::make_shared<Bikeloft::LanguageSelectMediator>();
        facade->RegisterMediator(popup);
    }

    // Country ids join the country code and the culture name with a bar, as in "BE|fr-BE".
    void Use(const std::string& aCountry, const std::string& aLocale)
    {
        texts->SetCurrentCountryID(aCountry);
        texts->SetCurrentLocaleID(aLocale);
    }

    // Takes the same path as a tap in the app: "language" opens the popup and "close" hides it.
    void Press(const std::string& aId)
    {
        facade->SendNotification(Bikeloft::ViewNotes::CUSTOM_BUTTON, aId);
        StepSeconds(0.5);
    }

    // Null until the mediator has created its popup, so tests assert on it before they read the
    // list.
    DropDownListBehavior* List() const { return popup->GetPopup() ? popup->GetPopup()->LanguagesList.Get() : nullptr; }

    std::shared_ptr<Bikeloft::SettingsProxy> settings;
    LocalizationProxy* texts = nullptr;
    std::shared_ptr<Bikeloft::LanguageSelectMediator> popup;
};

TEST_F(LanguageSelectTest, TheFirstOpeningShowsTheCurrentLanguageAndEndsVisible)
{
    Use("BE|fr-BE", "fr");
    NotificationRecorder recorder(*facade);
    Press("language");
    ASSERT_TRUE(List());
    EXPECT_TRUE(popup->IsActive);
    EXPECT_TRUE(popup->GetViewObject()->IsActiveSelf());
    // French is the first entry for Belgium and the current locale is "fr", hence index 0.
    EXPECT_EQ(List()->GetSelected(), 0);
    ASSERT_EQ(List()->GetListItems().size(), 2u);
    EXPECT_EQ(List()->GetListItems()[1].itemData, "Nederlands");
    EXPECT_EQ(recorder.Count(LocalizationNotes::REQUEST_LOCALE_UPDATE), 0)
        << "the preselection is the current language";

    // Picking it again only hides the popup.
    popup->GetPopup()->OnLanguageSelected(0);
    StepSeconds(0.5);
    EXPECT_FALSE(popup->IsActive);
    EXPECT_EQ(recorder.Count(LocalizationNotes::REQUEST_LOCALE_UPDATE), 0);
    EXPECT_EQ(recorder.Count(BikeloftNotes::REQUEST_MENU_STATE_CHANGE), 0);
}

// Checks both the content of the request and the order of the notes around it.
TEST_F(LanguageSelectTest, ANewLanguageAsksForItsLocaleAndClosesTheMenu)
{
    Use("BE|fr-BE", "fr");
    Press("language");
    ASSERT_TRUE(List());
    // Started after the opening, so the notes of the opening itself are not collected.
    NotificationRecorder recorder(*facade);
    popup->GetPopup()->OnLanguageSelected(1);
    StepSeconds(0.5);
    const std::vector<std::string> expected = {"CoreNotes.PlaySound", "Bikeloft.ReqMenuStateChange",
                                               "LocalizationNotes.RequestLocaleUpdate"};
    std::vector<std::string> sent;
    std::shared_ptr<LocaleVO> locale;
    for (const Mvc::Notification& note : recorder.GetNotifications()) {
        if (note.GetName() == LocalizationNotes::REQUEST_LOCALE_UPDATE) {
            locale = *note.GetBody().As<std::shared_ptr<LocaleVO>>();
        }
        // Of the sound notes only the one naming NOTIFICATIONS_YES is kept for the comparison.
        if (note.GetName() == CoreNotes::PLAY_SOUND && note.ToString().find("NOTIFICATIONS_YES") == std::string::npos) {
            continue; // the generic button sound
        }
        // Notes of other names are dropped, but a repeated or reordered expected one still breaks
        // the vector comparison below.
        if (std::find(expected.begin(), expected.end(), note.GetName()) != expected.end()) {
            sent.push_back(note.GetName());
        }
    }
    EXPECT_EQ(sent, expected);
    ASSERT_TRUE(locale);
    // The country stays as it was; just the locale changes from "fr" to "nl".
    EXPECT_EQ(locale->CountryID, "BE|fr-BE");
    EXPECT_EQ(locale->LocaleID, "nl");
    EXPECT_FALSE(popup->IsActive);

    // Indexes outside the list change nothing; the popup hides all the same.
    Press("language");
    // The recorder still holds the first pick's request, so the check compares with this count and
    // not with zero.
    const int before = recorder.Count(LocalizationNotes::REQUEST_LOCALE_UPDATE);
    // Calls the mediator directly, since a list of two entries cannot report index 5.
    popup->OnLanguageChanged(5);
    EXPECT_EQ(recorder.Count(LocalizationNotes::REQUEST_LOCALE_UPDATE), before);
    EXPECT_FALSE(popup->IsActive);
}

// A single language leaves nothing to choose: the popup still opens, but its list is disabled.
TEST_F(LanguageSelectTest, OneLanguageGivesADisabledListAndCloseHides)
{
    Use("IT|it-IT", "en");
    Press("language");
    ASSERT_TRUE(List());
    EXPECT_EQ(List()->GetListItems().size(), 1u);
    EXPECT_FALSE(List()->IsListEnabled());
    EXPECT_TRUE(popup->IsActive);
    Press("close");
    EXPECT_FALSE(popup->IsActive);
    EXPECT_FALSE(popup->GetViewObject()->IsActiveSelf()) << "hidden, kept for the next opening";
    // The second opening must activate the view object again after the close has deactivated it.
    Press("language");
    EXPECT_TRUE(popup->GetViewObject()->IsActiveSelf());
}

} // namespace
