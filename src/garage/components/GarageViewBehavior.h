#pragma once

#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/garage/components/GarageUIData.h"
#include "src/shared/frame/TutorialItem.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BackgroundViewBehavior;
class BigIconButtonBehavior;
class SmallIconButtonBehavior;
namespace UI {
class Image;
class InputField;
class Text;
} // namespace UI

// The user garage: the segment's garage picture with, per occupied slot, the
// bike's thumbnail on its spot, a logo plate with the model's logo and the
// editable name, and an invisible tap area. A slot whose bike is not on the
// device shows its plate with a missing-assets button that opens an overlay
// with download and delete. It reads the slots through the profile store and
// reports every tap and name edit to its mediator.
class GarageViewBehavior : public Engine::ComponentT<GarageViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<GarageViewBehavior> aTable);

    // The overlay's buttons stand this far below their anchor for the slots
    // whose plates sit at the top of the picture, and slightly above otherwise.
    static constexpr float OVERLAY_BUTTONS_LOW = -238.0f;
    static constexpr float OVERLAY_BUTTONS_HIGH = 10.0f;
    // Plates keep their size relative to a screen of this width.
    static constexpr float REFERENCE_SCREEN_WIDTH = 2048.0f;

    // One logo plate.
    struct BIKE_LOGO {
        BIKE_LOGO(Engine::GameObject* aLogoObject, UI::InputField* aBikeName, UI::Image* aBikeLogo,
                  UI::Image* aBikeLogoBackground, UI::Text* aBikeNameLabel, UI::Image* aFavouriteIcon,
                  SmallIconButtonBehavior* aOpenMissingAssetsButton);
        Engine::Ref<Engine::GameObject> logoObject;
        Engine::Ref<UI::InputField> bikeName;
        Engine::Ref<UI::Text> bikeNameLabel;
        Engine::Ref<UI::Image> bikeLogo;
        Engine::Ref<UI::Image> bikeLogoBackground;
        Render::Color bckgcolor{1.0f, 1.0f, 1.0f, 1.0f};
        Render::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Ref<UI::Image> favouriteIcon;
        Engine::Ref<SmallIconButtonBehavior> openMissingAssetsButton;
    };

    GarageViewBehavior() = default;
    // Copied by its property table (Instantiate).
    GarageViewBehavior(const GarageViewBehavior&) = delete;

    // Template values.
    std::vector<Engine::Ref<BigIconButtonBehavior>> BikeButtons;
    Engine::Ref<Engine::GameObject> BikeShadowsTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> TutorialItems;
    Engine::Ref<Engine::GameObject> Background;

    FreshOnCopy<std::function<void(int, const std::string&)>> OnBikeNameEdited;
    FreshOnCopy<std::function<void(int)>> OnConfigDelete;
    FreshOnCopy<std::function<void(int)>> OnConfigDownload;
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    FreshOnCopy<std::function<void()>> OnGarageLoaded;
    FreshOnCopy<std::function<void(const std::string&, int)>> OnBikeSelected;

    std::string selectedId;
    int selectedIndex = -1;
    std::string missingAssetsBikeId;

    Segments GetSegmentId() const { return _segmentId; }
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }

    void SetUIData(const GarageUIData& aData);
    void LoadGarage();
    void SetMoreConfigCount(int aCount);
    void ShowMoreConfigsButton(bool aShow);
    void ShowConfiguredAtDealer(bool aShow);
    void ShowAddNewBikeButton(bool aShow);
    void SetShowTutorial(int aIndex, bool aShow);
    void SetTutorialsSegmentSpecificUI(const Render::Color& aColor);
    void OnCloseMissingAssets(const std::string& aId);
    void CloseMissingAssetsLayer() { OnCloseMissingAssets(missingAssetsBikeId); }

    // Controls' reports (public for the template's controls and for tests).
    void OnClickHandler(const std::string& aId);
    void OnBikeClickHandler(const std::string& aId);
    void OnOpenMissingAssets(const std::string& aId);
    void OnDownloadMissingAssetsConfiguration(const std::string& aId);
    void OnDeleteMissingAssetsConfiguration(const std::string& aId);
    void OnBikeNameEditFinished(int aSlot);
    void OnLogoAnimationCompleted();

    // What the last load found, for tests and the state dump.
    const std::vector<Engine::Ref<UI::Image>>& GetBikeLayers() const { return _bikeLayers; }
    const std::vector<std::optional<BIKE_LOGO>>& GetBikeLogos() const { return _bikeLogos; }
    Engine::GameObject* GetAddNewBikeButton() const;
    Engine::GameObject* GetMoreConfigsButton() const;
    UI::Text* GetMoreConfigsCount() const { return _moreConfigsCount.Get(); }
    Engine::GameObject* GetConfiguredAtDealer() const { return _configuredAtDealer.Get(); }
    Engine::GameObject* GetMissingAssetsOverlay() const { return _missingAssetsOverlay.Get(); }
    Engine::GameObject* GetOverlayLogo() const { return _overlayLogo.Get(); }
    SmallIconButtonBehavior* GetOverlayDownloadButton() const { return _overlayDownloadButton.Get(); }
    SmallIconButtonBehavior* GetOverlayDeleteButton() const { return _overlayDeleteButton.Get(); }
    const std::vector<TutorialItem>& GetTutorials() const { return _tutorials; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void LoadBikeNames();
    void ShowMissingAssetsLayer(int aSlot, bool aShow, bool aFlip, bool aHideDeleteButton);
    static Engine::Routine LoadBikeImage(std::string aPath, Engine::Ref<UI::Image> aImage);
    Engine::GameObject* Find(const std::string& aPath) const;

    std::vector<Engine::Ref<UI::Image>> _bikeLayers;
    bool _shouldShowAddBikeButton = false;
    std::vector<TutorialItem> _tutorials;
    Segments _segmentId = Segments::NONE;
    std::vector<std::optional<BIKE_LOGO>> _bikeLogos;
    Engine::Ref<BigIconButtonBehavior> _addNewBikeButton;
    Engine::Ref<BigIconButtonBehavior> _moreConfigsButton;
    Engine::Ref<BigIconButtonBehavior> _tutorialButton;
    Engine::Ref<UI::Text> _moreConfigsCount;
    Engine::Ref<Engine::GameObject> _configuredAtDealer;
    Engine::Ref<Engine::GameObject> _logosContainer;
    Engine::Ref<Engine::GameObject> _missingAssetsOverlay;
    Engine::Ref<Engine::GameObject> _missingAssetsBackground;
    Engine::Ref<SmallIconButtonBehavior> _closeOverlayButton;
    Engine::Ref<SmallIconButtonBehavior> _overlayDownloadButton;
    Engine::Ref<SmallIconButtonBehavior> _overlayDeleteButton;
    Engine::Ref<Engine::GameObject> _overlayLogo;
    Engine::Ref<BackgroundViewBehavior> _BackgroundBehavior;
    bool _logoColorsSet = false;
    Render::Color _logoBckgcolor{1.0f, 1.0f, 1.0f, 1.0f};
    Render::Color _logoTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Name fields already reporting their edits, so a reload adds no second listener.
    std::vector<Engine::Ref<UI::InputField>> _connectedNameFields;
};
