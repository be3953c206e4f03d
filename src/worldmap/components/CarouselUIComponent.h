#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

#include <memory>
#include <string>

class ModelVO;
namespace Render {
class Sprite;
}
namespace UI {
class Image;
class LayoutElement;
class RectTransform;
class Text;
} // namespace UI

namespace WorldMapView {

// One card of the world map's bike carousel: the bike's picture and name on
// a background in the segment's colour, a selection frame and an edit mark.
// It sizes itself by its distance from the screen's middle line and selects
// itself when near enough (UpdateMe, called by the list every frame).
class CarouselUIComponent : public Engine::ComponentT<CarouselUIComponent> {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/WorldMapView/Carousel Item";

    CarouselUIComponent() = default;
    // Copied by its property table (Instantiate): a copy keeps the card's identity and size factor; the rest
    // is found again when it wakes.
    CarouselUIComponent(const CarouselUIComponent&) = delete;

    Engine::Event<CarouselUIComponent*> OnButtonClick;
    Engine::Ref<Engine::GameObject> outerCorners;
    Engine::Ref<UI::Text> text;
    Engine::Ref<UI::Image> bikeImage;
    Engine::Ref<Engine::GameObject> editIcon;
    float textYPos = 0.0f;
    Engine::Ref<UI::LayoutElement> layoutElement;
    bool isSelected = false;
    bool isIcon = false;
    std::string bikeCode;
    std::string modelSKU;
    int bikeIndex = 0;
    float scaleOffset = 1.0f;
    float spacing = 15.0f;
    float scale = 0.0f;
    float height = 0.0f;

    void Awake() override;

    void Init();
    void SetCurrentSelected(bool aSelected);
    float GetHeight();
    void SetData(const ModelVO& aModel);
    void SetIndex(int aIndex) { bikeIndex = aIndex; }
    int GetIndex() const { return bikeIndex; }
    void SetScale(float aScale);
    void SetAsIcon();
    void SetNumber(int aNumber);
    void SetImage(const std::shared_ptr<Render::Sprite>& aPicture);
    void SetLabel(const std::string& aLabel);
    std::string GetLabel() const;
    const std::string& GetCode() const { return bikeCode; }
    const std::string& GetModelSKU() const { return modelSKU; }
    bool IsSelected() const { return isSelected; }
    void OnClick();
    void SetColour(const Render::Color32& aColour);
    void SetAsFirstSibling();
    void UpdateMe();

    // The scale of a card d pixels from the middle line of a screen aHeight high.
    static float ScaleAt(float aDistance, float aHeight, float aScaleOffset);

private:
    UI::RectTransform* _rt = nullptr;

protected:
    // A copy keeps the card it shows (its properties are none).
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &CarouselUIComponent::bikeCode, &CarouselUIComponent::modelSKU,
                            &CarouselUIComponent::bikeIndex, &CarouselUIComponent::scaleOffset);
    }
};

} // namespace WorldMapView
