#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

class BigIconButtonBehavior;
class KeyFeaturesListMenuBehavior;
namespace Input {
class GestureRecognizer;
enum class GestureRecognizerState;
} // namespace Input
namespace UI {
class Animator;
class Text;
} // namespace UI

// The key-features screen: the selected feature's title and text fading in,
// configure and back buttons, the list menu of list mode and, in swipe mode,
// the arrow and horizontal swipes that step through the features.
class KeyFeaturesBehavior : public Engine::ComponentT<KeyFeaturesBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<KeyFeaturesBehavior> aTable);
    static constexpr const char* ROOT = "SafeAreaContainer/";
    static constexpr const char* PLAY_PARAMETER = "Play";
    // Above the two texts in the text container.
    static constexpr float TEXT_PADDING = 150.0f;
    static constexpr float FADE_SECONDS = 1.0f;

    KeyFeaturesBehavior() = default;
    // Copied by its property table (Instantiate).
    KeyFeaturesBehavior(const KeyFeaturesBehavior&) = delete;

    // Template values.
    Engine::Ref<KeyFeaturesListMenuBehavior> _keyFeaturesListCmp;
    Engine::Ref<Engine::GameObject> InstoreBikeSwipeArrow;
    Engine::Ref<UI::Text> _title;
    std::string _titleBaseString;
    Engine::Ref<UI::Text> keyFeatureLabel;
    Engine::Ref<UI::Text> keyFeatureDescription;
    Engine::Ref<Engine::GameObject> keyFeatureContainer;
    float ConfigButtonIdleAnimationTimer = 3.0f;
    float ChangeSelectionLimit = 0.005f;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    FreshOnCopy<std::function<void(const std::string&)>> OnItemSelected;
    FreshOnCopy<std::function<void()>> OnPreviousItemSelected;
    FreshOnCopy<std::function<void()>> OnNextItemSelected;

    // Element -> {"id", "label"}.
    void SetUIData(const std::map<std::string, WidgetData>& aData);
    void SetListData(const std::vector<std::map<std::string, std::string>>& aRows);
    void SetTitleForBike(const std::string& aName);
    void SetKeyFeatureData(const std::string& aTitle, const std::string& aText);
    void SetShowSwipeArrow(bool aShow);
    void SetShowInStoreSwipe(bool aShow);
    void ApplyTheme();
    void Cleanup() {}
    // One pan update in screen pixels; the end of a pan far enough selects.
    void HandlePan(Input::GestureRecognizerState aState, const glm::vec2& aStart, const glm::vec2& aFocus);

    KeyFeaturesListMenuBehavior* GetListMenu() const { return _keyFeaturesListCmp.Get(); }
    Engine::GameObject* GetSwipeArrow() const { return _swipeArrow.Get(); }
    float GetIdleTimer() const { return _configButtonAnimTimer; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Engine::GameObject* FindObject(const std::string& aPath) const;
    void OnClickHandler(const std::string& aId);
    void OnPanHandler(Input::GestureRecognizer* aGesture);
    void Subscribe(bool aOn);
    void ToggleIdleAnimation();
    Engine::Routine FadeIn(Engine::Ref<Engine::GameObject> aObject);

    Engine::Ref<Engine::GameObject> _swipeArrow;
    std::vector<Engine::Ref<Engine::GameObject>> _themeableUIControls;
    Engine::Ref<Engine::GameObject> _configureButton;
    Engine::Ref<BigIconButtonBehavior> _configureButtonCmp;
    Engine::Ref<UI::Animator> _configButtonAnimator;
    Engine::Ref<Engine::GameObject> _backToOVerviewButton;
    Engine::Ref<BigIconButtonBehavior> _backToOverviewButtonCmp;
    float _configButtonAnimTimer = 0.0f;
    glm::vec2 _startSwipePosition{0.0f};
    glm::vec2 _currentSwipePosition{0.0f};
    glm::vec2 _diffSwipePosition{0.0f};
};
