#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <cstdint>
#include <string>
#include <vector>

// The share notes whose body is the image file's bytes: each hands them to
// ShareProxy for its app with its texts. A body that holds no bytes is only
// logged. One class serves all of them; it reads the app and texts from the
// notification's name.
class ShareImageBytesCommand : public Mvc::SimpleCommand {
public:
    // What one notification shares: the app (ShareProxy::INTENT_APP), the
    // text by its locale key or as it stands, and the subject's key.
    struct Route {
        int App = 0;
        const char* TextKey = nullptr;
        const char* Text = nullptr;
        const char* SubjectKey = nullptr;
    };

    // Null for a notification this command does not serve.
    static const Route* RouteFor(const std::string& aNotification);
    // The image bytes of the body; null, logged, when it holds none.
    static const std::vector<std::uint8_t>* ImageOf(const Mvc::Notification& aNotification);

    void Execute(const Mvc::Notification& aNotification) override;
};

// The command names each share note is known by.
using ShareImageByEmailCommand = ShareImageBytesCommand;
using ShareImageOnFacebookCommand = ShareImageBytesCommand;
using ShareImageOnTwitterCommand = ShareImageBytesCommand;
using ShareImageOnWhatsAppCommand = ShareImageBytesCommand;
using ShareImageOnDefaultAppCommand = ShareImageBytesCommand;
