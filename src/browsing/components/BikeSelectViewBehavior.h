/*
 * Declares the screen component that stands between the bike row and the rest of the app. Models
 * come in through InstantiateBikesCarousel, texts and ids through SetUIData, and user actions
 * leave through the public callbacks. The class has no field for the selected index, since the
 * carousel holds that state. Parts of the screen are kept as Engine::Ref, so the pointers the
 * getters hand out can be null.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here because the class only holds references and pointers to
// these types; a source file that calls into them needs their headers.
class BigIconButtonBehavior;
class BikesCarousel;
class ModelVO;
class MultiToggleButtonBehavior;
class PaginatorBehavior;
class TutorialItem;
namespace UI {
class Animator;
class CanvasGroup;
class Image;
class Text;
} // namespace UI

// The view of bike select: the selected bike's texts over the showroom, the
// call-to-action button (configure or download), the buttons to key
// features, specifications and the gallery, the page dots, the swipe arrow,
// the first-visit tip and the category bar. It makes the 3D carousel from
// its template and passes the carousel's events on to its mediator.
class BikeSelectViewBehavior : public Engine::ComponentT<BikeSelectViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BikeSelectViewBehavior> aTable);

    static constexpr const char* ROOT = "SafeAreaContainer/";
    static constexpr const char* PLAY_PARAMETER = "Play";

    // One per carousel entry.
    struct BIKE_INFO {
        std::string productName;
        std::string title;
        std::string description;
        std::string price;
        std::string modelCode;
        bool isPremiere = false;
    };
    // The UI data table: element -> {"id", "label"}; "tutorials" holds the tips' texts.
    struct UIData {
        std::map<std::string, WidgetData> elements;
        std::vector<std::string> tutorials;
    };

    BikeSelectViewBehavior() = default;
    // Copied by its property table (Instantiate).
    BikeSelectViewBehavior(const BikeSelectViewBehavior&) = delete;

    // Template values.
    std::string BikesCarouselTemplate = "Prefabs/Components/BikesCarousel";
    Engine::Ref<MultiToggleButtonBehavior> multiToggle;
    std::vector<Engine::Ref<Engine::GameObject>> TutorialItems;
    Engine::Ref<Engine::GameObject> InstoreBikeSwipeArrow;
    // The configured value. The running count is _configButtonAnimTimer, and that is what
    // GetIdleTimer returns.
    float ConfigButtonIdleAnimationTimer = 3.0f;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    // The carousel raises its own event of this name with the code of the entry to load, when the
    // row has come half way to it.
    FreshOnCopy<std::function<void(const std::string&)>> OnRequestModel;
    // The carousel raises its event of this name at the start of a move, before the new model is
    // asked for, and again when a model is placed with a jump. A listener must not assume that the
    // new bike is already on show.
    FreshOnCopy<std::function<void()>> OnSelectionChanged;

    // Takes a reference, so a null entry of a model list has to be dealt with before the call.
    static BIKE_INFO MakeBikeInfo(const ModelVO& aModel);

    // The carousel keeps a null model as an entry with an empty code, so the positions in aModels
    // stay the row's indices.
    void InstantiateBikesCarousel(const std::vector<std::shared_ptr<ModelVO>>& aModels,
                                  const std::string& aSegmentFolder, const Render::Color& aSegmentColor,
                                  Segments aSegmentId);
    // The carousel finds a loaded model's entry by the object's name and a picture's entry by the
    // code. With aJump the row is put in place at once instead of gliding.
    void SetCurrentModel(Engine::GameObject* aModel, const std::string& aCode, bool aJump);
    void UpdateUI();
    void SetUIData(const UIData& aData);
    void ApplyTheme();
    void SetTutorialsSegmentSpecificUI(const Render::Color& aColor);
    int GetSelected() const;
    void SetSelected(int aIndex);
    int GetSelectedBikeIndex() const { return GetSelected(); }
    // "" without a carousel or selection.
    std::string GetSelectedBikeModel() const;
    int GetIndexOfBikeCode(const std::string& aCode) const;
    bool IsCurrentSelectionDownloaded() const;
    std::string GetCurrentModelName() const;
    void EnableCarouselInput(bool aOn);
    // Only sets a flag: input is unchanged when this returns, and several calls before the flag is
    // read count as one.
    void EnableCarouselInputNextFrame() { _enableCarouselInputNextFrame = true; }
    void EnableCarouselInteraction(bool aOn);
    void SetShowTutorial(int aIndex, bool aShow);
    void SetShowSwipeArrow(bool aShow);
    void SetShowInStoreSwipe(bool aShow);
    void SetShowPaginator(bool aShow);
    void SetShowGalleryButton(bool aShow);
    void Cleanup();
    // Only stores the value. It neither applies a theme nor tells an existing carousel.
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }

    BikesCarousel* GetCarousel() const { return _bikesCarouselCmp.Get(); }
    MultiToggleButtonBehavior* GetCategoryBar() const { return multiToggle.Get(); }
    BigIconButtonBehavior* GetConfigureButton() const { return _configureButton.Get(); }
    // Refers to the live list, so references to its elements hold only until the list is next
    // changed.
    const std::vector<BIKE_INFO>& GetBikeInfo() const { return _bikeInfo; }
    float GetIdleTimer() const { return _configButtonAnimTimer; }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Engine::GameObject* FindObject(const std::string& aPath) const;
    void CopyBikeInfo(const std::vector<std::shared_ptr<ModelVO>>& aModels);
    void HandleSelectionChanged();
    // The carousel reports an alpha from 0 to 1 in each frame in which it is not waiting for a
    // model; 1 means the row rests on the selected bike.
    void OnUpdateUIAnimation(float aAlpha);
    void OnModelMovementStopped();
    void ToggleIdleAnimation();
    void OnButtonClickHandler(const std::string& aId);
    void WireButton(BigIconButtonBehavior* aButton);

    std::vector<BIKE_INFO> _bikeInfo;
    Segments _segmentId = Segments::NONE;
    Engine::Ref<Engine::GameObject> _bikesCarousel;
    Engine::Ref<BikesCarousel> _bikesCarouselCmp;
    std::vector<Engine::Ref<Engine::GameObject>> _themeableUIControls;
    std::vector<Engine::Ref<UI::CanvasGroup>> _uiAlphaGroup;
    // A shared_ptr may hold a type that is only declared here. A unique_ptr would need the full
    // type wherever this class's destructor is generated.
    std::vector<std::shared_ptr<TutorialItem>> _tutorials;
    Engine::Ref<BigIconButtonBehavior> _tutorialButton;
    Engine::Ref<BigIconButtonBehavior> _configureButton;
    Engine::Ref<BigIconButtonBehavior> _keyFeaturesButton;
    Engine::Ref<BigIconButtonBehavior> _viewSpecsButton;
    Engine::Ref<BigIconButtonBehavior> _galleryButton;
    Engine::Ref<UI::Animator> _configButtonAnimator;
    Engine::Ref<UI::Text> _titleLabel;
    Engine::Ref<UI::Text> _descriptionLabel;
    Engine::Ref<UI::Text> _priceLabel;
    Engine::Ref<UI::Text> _bikeNameLabel;
    Engine::Ref<UI::Image> _bikeLogo;
    Engine::Ref<Engine::GameObject> _bikeNameSeparator;
    Engine::Ref<Engine::GameObject> _worldPremiereLogo;
    Engine::Ref<Engine::GameObject> _swipeArrow;
    Engine::Ref<Engine::GameObject> _galleryObject;
    Engine::Ref<PaginatorBehavior> _paginator;
    float _configButtonAnimTimer = 0.0f;
    // One button serves both roles, so the label and id of each are kept to switch between them.
    std::string _configureLabel;
    std::string _configureId;
    std::string _downloadLabel;
    std::string _downloadId;
    std::string _keyFeaturesId;
    bool _enableCarouselInputNextFrame = false;
};
