#pragma once

#include "platform/engine/Routine.h"
#include "platform/mvc/Command.h"
#include "src/catalogue/Segments.h"
#include "src/utilities/system/IntentShare.h"

#include <memory>
#include <string>
#include <utility>

class LocalizationProxy;
class ShareImageParams;

namespace Mvc {
class Facade;
}

// "Bikeloft.RequestShareImage": after the frame has been drawn, the main
// camera's picture (with its colour filter) gets the application, bike and
// store logos, is written as "shared.png" in the app data folder and goes to
// the share sheet. The first share of an installation also asks for a rating.
// A box then tells where the picture went (the desktop's outbox), or that
// nothing took it.
class ShareImageCommand : public Mvc::Command<std::shared_ptr<ShareImageParams>> {
public:
    static constexpr const char* SHARED_FILE = "shared.png";
    static constexpr const char* APP_LOGO = "UI/Share/appLogo";
    static constexpr const char* APPLE_LOGO = "UI/Share/appleLogo";
    static constexpr const char* ANDROID_LOGO = "UI/Share/googleLogo";
    static constexpr int MAX_WIDTH = 2048;
    static constexpr const char* SHARE_RESULT_BOX = "ShareResult";

    // The screen's size up to 2048 pixels wide; wider screens keep their
    // aspect at 2048 wide.
    static std::pair<int, int> ShareImageSize(int aScreenWidth, int aScreenHeight);

protected:
    void Execute(const std::shared_ptr<ShareImageParams>& aParams) override;

private:
    static void ConfirmShare(Mvc::Facade& aFacade, LocalizationProxy& aTexts, const IntentShare::Outcome& aOutcome);
    static Engine::Routine ShareRoutine(std::string aFacadeKey, std::string aBikeLogoPath, Segments aSegment);

    std::string _bikeLogoPath;
    Segments _segmentId = Segments::NONE;
};
