#pragma once

#include <cstdint>

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Bikeloft {

class OnboardingViewBehavior;

// Chooses which slide set the onboarding overlay shows (the first-start
// onboarding, or the welcome of a new, returning or temporary user) and
// what its buttons do. For a returning user it works out which bundles the
// stored configurations still need and how many bytes that is.
class OnboardingViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "OnboardingViewMediator";
    static constexpr const char* VIEW_NAME = "OnboardingView";

    struct DownloadModelInfo {
        std::int64_t DownloadSize = 0;
        std::vector<std::string> AssetBundles;
    };

    OnboardingViewMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;

    void ShowOnboardingOverlay();
    void ShowNewUserWelcomeMessage();
    void ShowReturningUserWelcomeMessage(int aConfigurations);
    void ShowTemporaryUserWelcomeMessage(const std::string& aBikeAndModel);
    void OnClickHandler(const std::string& aId);
    void ResetStartupFlag();
    DownloadModelInfo GetModelInfoOfAllConfigurations();
    // The bundles the models still need; the size counts only the segments
    // whose scene is missing (scene, assets, dependencies and missing bikes).
    DownloadModelInfo GetDownloadModelInfo(const std::vector<std::string>& aModelCodes);

    OnboardingViewBehavior* GetView() const { return _View.Get(); }
    const std::string& GetViewTrackingType() const { return _ViewTrackingType; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnPreviousClick();
    void OnNextClick();
    void OnSkipClick();
    void OnNotNowClick();
    void OnContinueClick();
    void OnLoginClick();
    void OnSettingsClick();
    void OnCountryOrLanguageClick();
    void OnPrepareGarageClick();
    void Show(const char* aKey, const nlohmann::json& aExtraData, bool aOnboarding);

    Engine::Ref<OnboardingViewBehavior> _View;
    std::string _ViewTrackingType;
};

} // namespace Bikeloft
