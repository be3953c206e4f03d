#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>

class AudioButtonBehavior;
class BikeConfiguratorVO;
class PartVO;
class PartsCarousel3D;
class SmallIconButtonBehavior;
namespace UI {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace UI

// The part configurator's panel of replaceable parts: it makes the 3D
// carousel and shows the selected part's details (name, code or colour
// variant, price, sound, optional parts) beside it on screen, fading them
// while the row moves.
class ReplaceablePartUI : public Engine::ComponentT<ReplaceablePartUI> {
public:
    static void DescribeProperties(Engine::PropertyTable<ReplaceablePartUI> aTable);

    FreshOnCopy<Engine::Event<Engine::GameObject*>> OnAddedThemeableUIControl;
    FreshOnCopy<Engine::Event<AudioFileState>> OnAudioButtonClick;
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    FreshOnCopy<Engine::Event<int>> OnPartSelectionChanged;
    FreshOnCopy<Engine::Event<float>> OnUINeedsUpdate;
    FreshOnCopy<Engine::Event<>> OnPartTouch;

    void Init();
    // "audioButton" and "addOptionalPartsButton".
    void SetUIData(const std::map<std::string, WidgetData>& aData);
    void AttachCarousel(Engine::GameObject* aTemplate, const BikeConfiguratorVO& aParts);
    void DetachCarousel();
    PartsCarousel3D* GetCarousel() const { return _carouselCmp.Get(); }
    int GetSelectedIndex() const;
    UI::RectTransform* GetColorWheelTransform() const { return _colorWheelTransform.Get(); }
    void UpdateUI(const std::shared_ptr<PartVO>& aPart);
    void SetActive(bool aActive);
    void SetAlphaGroup(float aAlpha);
    void SetPartAudioState(AudioFileState aState);
    void SetPartAudioProgress(float aProgress);
    void DisableCarousel(bool aDisable);
    void OnDestroy() override;

    // The description line: a default or empty part's description, a coloured
    // part's variant code and colour name, else its ID.
    static std::string DescriptionOf(const PartVO& aPart);

private:
    Engine::Ref<UI::CanvasGroup> _alphaGroup;
    Engine::Ref<UI::Text> _partNameLabel;
    Engine::Ref<UI::Text> _partDescriptionLabel;
    Engine::Ref<UI::Text> _partPriceLabel;
    Engine::Ref<Engine::GameObject> _carousel;
    Engine::Ref<PartsCarousel3D> _carouselCmp;
    Engine::Ref<Engine::GameObject> _audioButton;
    Engine::Ref<AudioButtonBehavior> _audioButtonCmp;
    Engine::Ref<Engine::GameObject> _addOptionalPartsButton;
    Engine::Ref<SmallIconButtonBehavior> _addOptionalPartsButtonCmp;
    Engine::Ref<Engine::GameObject> _colorWheel;
    Engine::Ref<UI::RectTransform> _colorWheelTransform;
};
