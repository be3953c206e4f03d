/*
 * Handles both ends of the rating prompt: the first notification may raise a message box, and the
 * box's yes answer sends the second, which comes back to this class to open the store page. The
 * request count is kept in the saved user settings, so it does not depend on the life of the
 * command object. The page address is built from the catalogue's store settings at the moment it
 * is needed, and an empty string means there is none to open.
 */
#include "src/app/onboarding/InAppRatingCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/engine/Application.h"
#include "platform/text/Percent.h"

#include <algorithm>

namespace Bikeloft {

namespace {

// Accepts ASCII letters, digits, dots and hyphens, whatever the locale, so a port, a path or a
// user part cannot slip in: "a.b-c" passes, "a/b" and "a:80" do not. An empty host fails too.
bool IsPlainHost(const std::string& aHost)
{
    return !aHost.empty() && std::all_of(aHost.begin(), aHost.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

} // namespace

std::string InAppRatingCommand::StorePageUrl(const ProductDataProxy* aCatalogue)
{
    if (!aCatalogue || !IsPlainHost(aCatalogue->Store.Host) || aCatalogue->Store.AppId.empty()) {
        return "";
    }
    // Encoding keeps the id within its own query value: "a&b" becomes "a%26b" and cannot start a
    // second parameter.
    return "https://" + aCatalogue->Store.Host + STORE_PATH +
           "?id=" + Text::PercentEncode(aCatalogue->Store.AppId, Text::PercentKeep::Unreserved);
}

void InAppRatingCommand::Execute()
{
    const std::string& name = GetNotification().GetName();
    if (name == BikeloftNotes::RATE_APP) {
        RateApp();
    } else if (name == BikeloftNotes::RATE_OPEN_GOOGLE_PLAY) {
        OpenStorePage();
    }
}

void InAppRatingCommand::RateApp()
{
    if (auto* profile = Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
        // The new count is saved before it is tested: a stored 0 becomes 1 and goes on, a stored 1
        // becomes 2 and returns. When no settings are loaded, nothing is counted and the request
        // goes on.
        const int count = ++profile->UserSettings->InAppRatingRequests;
        profile->SaveSettings();
        if (count > 1) {
            return;
        }
    }
    // The prompt sends the user to the Google Play app; a desktop has none.
    if (Engine::Application::GetPlatform() != Engine::RuntimePlatform::Android) {
        AppLogger::Log("InAppRatingCommand: no store app on this platform, no rating prompt");
        return;
    }
    const auto* texts = Retrieve<LocalizationProxy>();
    // Falls back to the built-in English text when there is no localisation proxy, so the box
    // never depends on it.
    auto text = [texts](const char* aKey, const char* aFallback) {
        return texts ? texts->GetText(aKey, aFallback) : std::string(aFallback);
    };
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = text("MESSAGE_BOX_RATING_HEADER", "Enjoying Bikeloft?");
    box->Body = text("MESSAGE_BOX_RATING_BODY", "Go to the Google Play app and rate Bikeloft.");
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    box->ButtonLabels = std::map<std::uint32_t, std::string>{
        {Buttons::BUTTONS_YES, text("MESSAGE_BOX_RATING_YES", "Open Google Play")},
        {Buttons::BUTTONS_NO, text("MESSAGE_BOX_RATING_NO", "Not now")},
    };
    // Only the yes answer is given a follow-up notification in this map.
    box->ResultNotification = std::map<std::uint32_t, NotificationParams>{
        {MessageBoxBehavior::RESULT_YES, NotificationParams(BikeloftNotes::RATE_OPEN_GOOGLE_PLAY)},
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void InAppRatingCommand::OpenStorePage()
{
    const std::string url = StorePageUrl(Retrieve<ProductDataProxy>());
    if (url.empty()) {
        AppLogger::LogWarning("InAppRatingCommand: no store page is configured");
        return;
    }
    UrlOpener::OpenPage(url);
}

} // namespace Bikeloft
