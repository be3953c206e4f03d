#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioButtonBehavior;
class PartVO;
class PartsCarousel2DVertical;
namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI

// The part configurator's panel of optional parts: it makes the 2D part list
// behind the view, forwards its events and holds the sound button and the
// hit area that adds the selected part.
class OptionalPartUI : public Engine::ComponentT<OptionalPartUI> {
public:
    static void DescribeProperties(Engine::PropertyTable<OptionalPartUI> aTable);

    FreshOnCopy<Engine::Event<Engine::GameObject*>> OnAddedThemeableUIControl;
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    FreshOnCopy<Engine::Event<int>> OnPartSelectionChanged;
    FreshOnCopy<Engine::Event<float>> OnUpdateUIAnimation;
    FreshOnCopy<Engine::Event<AudioFileState>> OnAudioButtonClick;
    // The tint of the list's rows.
    Render::Color currentColorTheme{1.0f, 1.0f, 1.0f, 1.0f};

    void Init();
    // "audioButton".
    void SetUIData(const std::map<std::string, WidgetData>& aData);
    void AttachCarousel(Engine::GameObject* aParent, Engine::GameObject* aTemplate,
                        const std::vector<std::shared_ptr<PartVO>>& aParts, int aStartIndex);
    void DetachCarousel();
    PartsCarousel2DVertical* GetCarousel() const { return _carouselCmp.Get(); }
    int GetSelectedIndex() const;
    UI::RectTransform* GetColorWheelTransform() const { return _colorWheelTransform.Get(); }
    // Only the sound button: shown, and reset, for a part with a sound.
    void UpdateUI(const std::shared_ptr<PartVO>& aPart);
    void SetActive(bool aActive);
    void SetAlphaGroup(float aAlpha);
    void SetPartAudioState(AudioFileState aState);
    void SetPartAudioProgress(float aProgress);
    void SetItemInUse(int aIndex, bool aInUse);
    void SetColorTheme(const Render::Color& aColor) { currentColorTheme = aColor; }

private:
    Engine::Ref<UI::CanvasGroup> _alphaGroup;
    Engine::Ref<Engine::GameObject> _carousel;
    Engine::Ref<PartsCarousel2DVertical> _carouselCmp;
    Engine::Ref<Engine::GameObject> _audioButton;
    Engine::Ref<AudioButtonBehavior> _audioButtonCmp;
    Engine::Ref<Engine::GameObject> _colorWheel;
    Engine::Ref<UI::RectTransform> _colorWheelTransform;
};
