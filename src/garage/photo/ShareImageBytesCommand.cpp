/*
 * Turns a share notification into one call to ShareProxy. The notification's name selects a route
 * from a fixed table, the body supplies the bytes, and the route's keys are resolved to texts just
 * before the call. A missing route, image or proxy ends the command without sharing.
 */
#include "src/garage/photo/ShareImageBytesCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/garage/photo/ShareProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Notification.h"

#include <map>
#include <optional>

const ShareImageBytesCommand::Route* ShareImageBytesCommand::RouteFor(const std::string& aNotification)
{
    // The table is static, so the returned pointers stay valid after the call. A new share note
    // needs an entry here, or Execute ignores it.
    static const std::map<std::string, Route, std::less<>> routes = {
        {std::string(BikeloftNotes::SHARE_IMAGE_EMAIL.GetName()),
         {ShareProxy::MAIL, "CONFIGURATOR_SHARE_MAIL_MESSAGE", nullptr, "CONFIGURATOR_SHARE_MAIL_TITLE"}},
        {std::string(BikeloftNotes::SHARE_IMAGE_FACEBOOK.GetName()),
         {ShareProxy::FB, "CONFIGURATOR_SHARE_TITLE", nullptr, nullptr}},
        {std::string(BikeloftNotes::SHARE_IMAGE_TWITTER.GetName()),
         {ShareProxy::TWITTER, "CONFIGURATOR_SHARE_TITLE", nullptr, nullptr}},
        {std::string(BikeloftNotes::SHARE_IMAGE_WHATSAPP.GetName()),
         {ShareProxy::WHATSAPP, nullptr, "This is the bike for me!", nullptr}},
        {std::string(BikeloftNotes::SHARE_IMAGE_DEFAULT_APP.GetName()),
         {ShareProxy::DEFAULTAPP, "CONFIGURATOR_SHARE_TITLE", nullptr, nullptr}},
    };
    const auto found = routes.find(aNotification);
    return found == routes.end() ? nullptr : &found->second;
}

// The pointer is borrowed from the notification's body. A caller that needs the bytes after the
// notification is handled must copy them, as SaveImageToPhotoLibraryCommand does.
const std::vector<std::uint8_t>* ShareImageBytesCommand::ImageOf(const Mvc::Notification& aNotification)
{
    const auto* image = aNotification.GetBody().As<BikeloftNotes::ImageBytes>();
    if (!image) {
        AppLogger::LogWarning("No image data specified");
    }
    return image;
}

void ShareImageBytesCommand::Execute(const Mvc::Notification& aNotification)
{
    const Route* route = RouteFor(aNotification.GetName());
    if (!route) {
        return;
    }
    if (route->App == ShareProxy::FB) {
        AppLogger::Log("ShareImageOnFacebookCommand::Execute");
    }
    const auto* image = ImageOf(aNotification);
    if (!image) {
        return;
    }
    auto* proxy = Retrieve<ShareProxy>();
    if (!proxy) {
        AppLogger::LogWarning("ShareImageBytesCommand: no ShareProxy");
        return;
    }
    auto* locale = Retrieve<LocalizationProxy>();
    // A null key gives no text at all, while a missing locale proxy gives "NA", so an absent
    // subject stays distinct from an untranslated one.
    const auto text = [locale](const char* aKey) -> std::optional<std::string> {
        if (!aKey) {
            return std::nullopt;
        }
        return locale ? locale->GetText(aKey, "NA") : std::string("NA");
    };
    // A literal text wins over a key. WhatsApp therefore sends its fixed sentence without a
    // subject, whereas mail looks up both its body and its subject.
    std::optional<std::string> body = route->Text ? std::optional<std::string>(route->Text) : text(route->TextKey);
    proxy->ShareIntentActivity(route->App, image, std::nullopt, body, text(route->SubjectKey));
}
