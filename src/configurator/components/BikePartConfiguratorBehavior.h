#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BigIconButtonBehavior;
class BikeConfiguratorVO;
class BikePartConfiguratorHeaderUI;
class OptionalPartUI;
class PartVO;
class ReplaceablePartUI;
class TutorialItem;
namespace UI {
class RectTransform;
}

// The part configurator's tutorial bubbles: five button tutorials whose
// close buttons report their ids.
class BikePartConfiguratorTutorials {
public:
    static constexpr int COUNT = 5;

    Engine::Event<const std::string&> OnClick;

    void Init(const std::vector<Engine::Ref<Engine::GameObject>>& aItems);
    // "tutorials" (five texts in order) and "tutorialButton_0" … "tutorialButton_4".
    void SetUIData(const std::map<std::string, WidgetData>& aData, const std::vector<std::string>& aTexts);
    int GetCount() const { return static_cast<int>(_tutorials.size()); }

private:
    std::vector<std::shared_ptr<TutorialItem>> _tutorials;
    std::vector<Engine::Ref<BigIconButtonBehavior>> _tutorialButtons;
    int _currentTutorial = -1;
};

// The part configurator's view: header, done button, the panel of the mode
// (replaceable parts in the 3D carousel, optional parts in the 2D list) and
// the tutorials. It builds the carousel of each part list and keeps header
// and details in step with the selection; the mediator hears its events.
class BikePartConfiguratorBehavior : public Engine::ComponentT<BikePartConfiguratorBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BikePartConfiguratorBehavior> aTable);

    enum class EDIT_MODE : int { EDIT_MODE_IDLE = 0, EDIT_MODE_3D_CAROUSEL = 1, EDIT_MODE_2D_CAROUSEL = 2 };

    // The two carousels' templates (built-in resources); an empty name builds none.
    std::string CarouselTemplate3D = "Prefabs/Components/PartsCarousel3D";
    std::string CarouselTemplate2D = "Prefabs/Components/PartsCarousel2DVertical";
    // The five tutorial bubbles, each beside the "InputButton" that closes it.
    static constexpr const char* TUTORIAL_PATHS[] = {
        "Tutorial_0/HandSwipeArrowsTutorial", "Tutorial_1/TapToConfigureTutorial", "Tutorial_2/TapToAddTutorial",
        "Tutorial_3/HandSwipeArrowsTutorial", "Tutorial_4/TapToViewOptionTutorial"};
    // Found at TUTORIAL_PATHS when the view is created.
    std::vector<Engine::Ref<Engine::GameObject>> TutorialItems;

    // (button id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    // (requested state)
    FreshOnCopy<Engine::Event<AudioFileState>> OnAudioClick;
    // (offered part, index)
    FreshOnCopy<Engine::Event<const std::shared_ptr<PartVO>&, int>> onSelectionChange;
    // (index), also without a part
    FreshOnCopy<Engine::Event<int>> OnAnySelectionChanged;

    void PrepareUIForPartCategory(std::shared_ptr<BikeConfiguratorVO> aData, EDIT_MODE aMode);
    void ResetUI();
    void SetUIData(const std::map<std::string, WidgetData>& aData, const std::vector<std::string>& aTutorialTexts = {});
    void SetAddedPartsList(const std::vector<std::string>& aIds);
    void Disable3DCarousel(bool aDisable);
    void SetPartAudioState(AudioFileState aState);
    void SetPartAudioProgress(float aProgress);
    void SetColorTheme(const Render::Color& aColor);
    void ApplyTheme();
    int GetSelectedIndex() const;
    std::shared_ptr<PartVO> GetSelectedPart() const;
    Engine::GameObject* GetSelectedPartObject() const;
    UI::RectTransform* GetColorWheelTransform() const;
    EDIT_MODE GetEditMode() const { return _editMode; }

    ReplaceablePartUI* GetReplaceablePartUI() const { return _replaceablePartUI.Get(); }
    OptionalPartUI* GetOptionalPartUI() const { return _optionalPartUI.Get(); }
    BikePartConfiguratorHeaderUI* GetHeader() const { return _headerUI.Get(); }

protected:
    void OnAwake() override;

private:
    void AddThemeable(Engine::GameObject* aObject);
    void OnPartSelection(int aIndex);
    void OnUpdateUIAnimation(float aAlpha);
    void Refresh();

    EDIT_MODE _editMode = EDIT_MODE::EDIT_MODE_IDLE;
    Engine::Ref<Engine::GameObject> _doneButton;
    Engine::Ref<BigIconButtonBehavior> _doneButtonCmp;
    Engine::Ref<BikePartConfiguratorHeaderUI> _headerUI;
    Engine::Ref<ReplaceablePartUI> _replaceablePartUI;
    Engine::Ref<OptionalPartUI> _optionalPartUI;
    std::shared_ptr<BikePartConfiguratorTutorials> _tutorials;
    std::shared_ptr<BikeConfiguratorVO> _configData;
    std::vector<Engine::Ref<Engine::GameObject>> _themeableUIControls;
    std::vector<std::string> _addedParts;
};
