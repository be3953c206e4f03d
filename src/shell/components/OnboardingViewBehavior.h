#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class BigIconButtonBehavior;
class LocalizationProxy;
class PaginatorBehavior;
class SmallIconButtonBehavior;

namespace Input {
class GestureRecognizer;
enum class GestureRecognizerState : int;
enum class SwipeGestureRecognizerDirection;
} // namespace Input

namespace Bikeloft {

enum class OnboardingSlideType : int {
    Unknown = 0,
    ImagesSlide = 1,
    LoginSlide = 2,
    NewUserWelcomeScreenSlide = 3,
    ReturningUserWelcomeScreenSlide = 4,
    TemporaryUserWelcomeScreenSlide = 5,
};

// The full-screen row of slides of the onboarding and the welcome screens:
// builds one slide per record from the template of its type, pages by swipe
// or by the previous and next buttons, cross-fades the pictures of picture
// slides and reports every button as its id through OnClick. Which records
// it gets and what the ids do is its mediator's business.
class OnboardingViewBehavior : public Engine::ComponentT<OnboardingViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<OnboardingViewBehavior> aTable);
    using OnMenuButtonClickType = Engine::Event<const std::string&>;
    static constexpr float EPS_DISTANCE = 0.01f;

    struct OnboardingSlide {
        OnboardingSlide(OnboardingSlideType aType, Engine::GameObject* aItem) : Type(aType), Item(aItem) {}
        OnboardingSlideType Type = OnboardingSlideType::Unknown;
        Engine::Ref<Engine::GameObject> Item;
        float TargetXOffset = 0.0f;
        float Delay = 0.0f;
        float FadeInOutDuration = 0.0f;
        int FirstIndex = 0;
        int LastIndex = 0;
        int CurrentIndex = 0;
    };

    // What the builders read of the app beyond the records, handed in by the
    // mediator before Init: the texts (no slide is filled without them), the
    // current country and language names, and the signed-in user's first
    // name (none: the web API is missing, and the returning-user and
    // temporary-account slides stay as the template has them).
    struct Context {
        const LocalizationProxy* Texts = nullptr;
        std::string CountryName;
        std::string LanguageName;
        std::optional<std::string> UserFirstName;
    };

    FreshOnCopy<OnMenuButtonClickType> OnClick;
    Engine::Ref<PaginatorBehavior> Paginator;
    Engine::Ref<SmallIconButtonBehavior> PreviousButton;
    Engine::Ref<SmallIconButtonBehavior> NextButton;
    Engine::Ref<Engine::GameObject> SlidesContainer;
    Engine::Ref<BigIconButtonBehavior> SkipButton;
    Engine::Ref<Engine::GameObject> ImagesSlideTemplate;
    Engine::Ref<Engine::GameObject> LoginSlideTemplate;
    Engine::Ref<Engine::GameObject> NewUserWelcomeScreenTemplate;
    Engine::Ref<Engine::GameObject> ReturningUserWelcomeScreenTemplate;
    Engine::Ref<Engine::GameObject> TemporaryUserWelcomeScreenTemplate;
    bool Interactable = true;
    float SlideSpeed = 3000.0f;
    float ChangeSelectionLimit = 0.1f;

    static OnboardingSlideType GetSlideType(const std::string& aType);
    Engine::GameObject* GetSlideTemplate(OnboardingSlideType aType) const;

    void SetContext(Context aContext) { _context = std::move(aContext); }
    // aExtraData: {"configCount", "downloadSize"} for the returning user, the
    // text "<bike id>;<model name>" for a temporary account, else null.
    void Init(const nlohmann::json* aSlides, int aStartIndex, const nlohmann::json& aExtraData);
    void NextSlide();
    void PreviousSlide();
    void UpdateSlides(bool aImmediately);
    void UpdateButtons();
    void EnableSkipButton(bool aShow);
    void CreateSkipButton(const std::optional<std::string>& aLabel);
    // "previousButton", "nextButton" (button data), "configuredBikesLabel" ("label").
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void SetSiblingIndexState(bool aOnTop) { _shouldSetSiblingIndex = aOnTop; }
    bool GetSkipLastSlide() const { return _skipLastSlide; }
    void SetSkipLastSlide(bool aSkip) { _skipLastSlide = aSkip; }
    void OnButtonClick(const std::string& aId);

    // One swipe update: the recogniser's state, where it started, where it
    // is, and (ended) its direction.
    void HandleSwipe(Input::GestureRecognizerState aState, glm::vec2 aStart, glm::vec2 aCurrent,
                     Input::SwipeGestureRecognizerDirection aDirection);

    int GetCurrentSlideIndex() const { return _currentSlideIndex; }
    const std::vector<OnboardingSlide>& GetSlides() const { return _slides; }
    bool IsAnimating() const { return _animating; }
    float GetFadeInOutTimer() const { return _fadeInOutTimer; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    using PopulateSlideType =
        std::function<void(Engine::GameObject*, const nlohmann::json&, OnboardingSlide&, const nlohmann::json&)>;

    void PopulateImagesSlide(Engine::GameObject* aSlide, const nlohmann::json& aRecord, OnboardingSlide& aData,
                             const nlohmann::json& aExtra);
    void PopulateLoginSlide(Engine::GameObject* aSlide, const nlohmann::json& aRecord, OnboardingSlide& aData,
                            const nlohmann::json& aExtra);
    void PopulateNewUserWelcomeScreenSlide(Engine::GameObject* aSlide, const nlohmann::json& aRecord,
                                           OnboardingSlide& aData, const nlohmann::json& aExtra);
    void PopulateReturningUserWelcomeScreenSlide(Engine::GameObject* aSlide, const nlohmann::json& aRecord,
                                                 OnboardingSlide& aData, const nlohmann::json& aExtra);
    void PopulateTemporaryUserWelcomeScreenSlide(Engine::GameObject* aSlide, const nlohmann::json& aRecord,
                                                 OnboardingSlide& aData, const nlohmann::json& aExtra);
    std::string Localized(const nlohmann::json& aRecord, const char* aKey, const std::string& aFallback = "NA") const;
    void FillButton(Engine::GameObject* aSlide, const char* aPath, const std::string& aId, const std::string& aLabel);
    // "LeftSide/Title" and "LeftSide/Subtitle", each when the record has its key.
    void FillTitles(Engine::GameObject* aSlide, const nlohmann::json& aRecord) const;
    // Button 0 to "RightSide/PrimaryButton", button 1 to
    // "LeftSide/Subtitle/SecondaryButton" (its label lowered after the first letter).
    void FillPrimaryAndSecondary(Engine::GameObject* aSlide, const nlohmann::json& aRecord, bool aLowerSecondary);
    void ScaleHalfScreen(Engine::GameObject* aPicture) const;
    void Subscribe(bool aSubscribe);
    void OnSwipeHandler(Input::GestureRecognizer* aGesture);
    void CrossFade(OnboardingSlide& aSlide);
    bool HasCurrentSlide() const;

    int _currentSlideIndex = -1;
    std::vector<OnboardingSlide> _slides;
    std::map<OnboardingSlideType, PopulateSlideType> _populateSlideMethods;
    float _slideWidth = 0.0f;
    bool _animating = false;
    float _fadeInOutTimer = -1.0f;
    glm::vec2 _startSwipePosition{0.0f};
    glm::vec2 _currentSwipePosition{0.0f};
    glm::vec2 _diffSwipePosition{0.0f};
    std::string _configuredBikesLabel;
    bool _shouldEnableSkipButton = false;
    bool _shouldSetSiblingIndex = false;
    bool _skipLastSlide = false;
    bool _subscribed = false;
    Context _context;
};

} // namespace Bikeloft
