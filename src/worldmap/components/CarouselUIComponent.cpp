/*
 * Runs one carousel card, from finding its child objects by name to sizing and selecting it. Awake
 * stores the screen height and calls Init, and must have run before UpdateMe, whose scale
 * calculation divides by that height. UpdateMe turns the card's distance from the middle line into
 * a scale, applies it through SetScale and switches the selection when the scale crosses 0.9.
 * SetAsIcon takes the card out of the layout and centres it as a single icon.
 */
#include "src/worldmap/components/CarouselUIComponent.h"

#include "src/worldmap/components/SegmentColourAccess.h"

#include "src/catalogue/ModelVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace WorldMapView {

namespace {

Engine::GameObject* Descendant(Engine::Transform* aRoot, const char* aName)
{
    // Gives null for a missing child, so callers can treat each part of the card as optional.
    Engine::Transform* found = TransformFindRecursiveExtension::FindRecursive(aRoot, aName);
    return found ? found->GetGameObject() : nullptr;
}

} // namespace

float CarouselUIComponent::ScaleAt(float aDistance, float aHeight, float aScaleOffset)
{
    // On a screen 1000 high with offset 1, a card on the middle line gets 1, one 50 pixels away
    // about 0.91, and one 500 away would get 0.5 but is held at 0.7. A larger offset makes cards
    // shrink sooner.
    return std::max(0.7f, 1.0f / (aDistance / (aHeight / (2.0f * aScaleOffset)) + 1.0f));
}

void CarouselUIComponent::Awake()
{
    height = static_cast<float>(Engine::Screen::GetHeight());
    _rt = dynamic_cast<UI::RectTransform*>(GetTransform());
    if (auto* button = GetComponent<UI::Button>()) {
        button->GetOnClick().AddListener([this] { OnClick(); });
    }
    Init();
    SetCurrentSelected(isIcon);
    if (editIcon) {
        editIcon->SetActive(!isIcon);
    }
}

void CarouselUIComponent::Init()
{
    Engine::Transform* root = GetTransform();
    if (Engine::GameObject* found = Descendant(root, "Outer Corners")) {
        outerCorners = Engine::Ref<Engine::GameObject>(found);
    }
    if (Engine::GameObject* found = Descendant(root, "Text")) {
        text = Engine::Ref<UI::Text>(found->GetComponent<UI::Text>());
    }
    if (Engine::GameObject* found = Descendant(root, "Panel")) {
        bikeImage = Engine::Ref<UI::Image>(found->GetComponent<UI::Image>());
    }
    if (Engine::GameObject* found = Descendant(root, "Edit Icon")) {
        editIcon = Engine::Ref<Engine::GameObject>(found);
        found->SetActive(false);
    }
    if (text) {
        if (auto* rect = dynamic_cast<UI::RectTransform*>(text->GetTransform())) {
            textYPos = rect->GetAnchoredPosition().y;
        }
    }
    layoutElement = Engine::Ref<UI::LayoutElement>(GetComponent<UI::LayoutElement>());
    if (layoutElement) {
        // The same value as the lower bound in ScaleAt, so a card starts at the size of a distant
        // one.
        SetScale(0.7f);
    }
    root->SetLocalScale({1, 1, 1});
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    // The shared pointer is kept in a local so that the raw pointer cast from it stays valid.
    // Without a facade or a matching proxy the card keeps its present colour.
    const auto proxy = facade ? facade->RetrieveProxy(SegmentColourAccess::PROXY_NAME) : nullptr;
    const auto* colours = dynamic_cast<const SegmentColourAccess*>(proxy.get());
    auto* image = GetComponent<UI::Image>();
    if (colours && image) {
        image->SetColor(colours->GetCurrentSegmentColour(0));
    }
}

void CarouselUIComponent::SetCurrentSelected(bool aSelected)
{
    isSelected = aSelected;
    if (editIcon) {
        editIcon->SetActive(aSelected);
        editIcon->GetTransform()->SetLocalScale(glm::vec3(scaleOffset));
    }
    if (outerCorners) {
        outerCorners->SetActive(aSelected);
    }
}

float CarouselUIComponent::GetHeight()
{
    if (!layoutElement) {
        layoutElement = Engine::Ref<UI::LayoutElement>(GetComponent<UI::LayoutElement>());
    }
    // The minimum height is what SetScale changes, so the result follows the card's current size:
    // a preferred height of 200 at scale 0.7 gives 140, plus 15 spacing makes 155.
    return (layoutElement ? layoutElement->GetMinHeight() : 0.0f) + spacing;
}

void CarouselUIComponent::SetData(const ModelVO& aModel)
{
    bikeCode = aModel.Code;
    modelSKU = aModel.GetModelSKU();
}

void CarouselUIComponent::SetScale(float aScale)
{
    if (layoutElement) {
        // Derived from the preferred size, which stays untouched, so calling this every frame does
        // not compound the scale.
        layoutElement->SetMinWidth(layoutElement->GetPreferredWidth() * aScale);
        layoutElement->SetMinHeight(layoutElement->GetPreferredHeight() * aScale);
    }
    if (text) {
        text->GetTransform()->SetLocalScale(glm::vec3(scaleOffset * aScale));
        if (auto* rect = dynamic_cast<UI::RectTransform*>(text->GetTransform())) {
            // The text's vertical offset shrinks with its size, which keeps it in proportion to
            // the card.
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, textYPos * scaleOffset * aScale});
        }
    }
}

void CarouselUIComponent::SetAsIcon()
{
    Init();
    if (layoutElement) {
        // A disabled layout element no longer takes part in the parent's layout, so the centred
        // position set below can hold.
        layoutElement->SetEnabled(false);
    }
    // _rt is set in Awake; before that the anchors are left as they are.
    if (_rt) {
        _rt->SetAnchorMin({0.5f, 0.5f});
        _rt->SetAnchorMax({0.5f, 0.5f});
    }
    GetTransform()->SetLocalPosition({0, 0, 0});
    // Awake reads this flag, so an icon prepared before it wakes still comes up with its frame
    // shown.
    isIcon = true;
    if (editIcon) {
        editIcon->SetActive(false);
    }
    if (outerCorners) {
        outerCorners->SetActive(true);
    }
}

void CarouselUIComponent::SetNumber(int aNumber)
{
    if (Engine::GameObject* found = Descendant(GetTransform(), "Number")) {
        if (auto* label = found->GetComponent<UI::Text>()) {
            label->SetText(std::to_string(aNumber));
        }
    }
}

void CarouselUIComponent::SetImage(const std::shared_ptr<Render::Sprite>& aPicture)
{
    // The picture can be set before Awake has run, so the parts are looked up on demand; if there
    // is still no image, the call does nothing.
    if (!bikeImage) {
        Init();
    }
    if (bikeImage) {
        bikeImage->SetSprite(aPicture);
    }
}

void CarouselUIComponent::SetLabel(const std::string& aLabel)
{
    // As with the picture, a label may arrive before Awake.
    if (!text) {
        Init();
    }
    if (text) {
        text->SetText(aLabel);
    }
}

std::string CarouselUIComponent::GetLabel() const
{
    return text ? text->GetText() : std::string();
}

void CarouselUIComponent::OnClick()
{
    OnButtonClick.Invoke(this);
}

void CarouselUIComponent::SetColour(const Render::Color32& aColour)
{
    const Render::Color colour = aColour.ToColor();
    if (auto* image = GetComponent<UI::Image>()) {
        image->SetColor(colour);
    }
    // These parts are tinted along with the background; a card lacking one of them is still
    // coloured as far as possible.
    for (const char* part : {"Solid Outline", "Inner Corners"}) {
        Engine::GameObject* found = Descendant(GetTransform(), part);
        if (!found) {
            continue;
        }
        for (UI::Image* image : found->GetComponentsInChildren<UI::Image>()) {
            image->SetColor(colour);
        }
    }
}

void CarouselUIComponent::SetAsFirstSibling()
{
    GetTransform()->SetAsFirstSibling();
    if (editIcon) {
        editIcon->SetActive(false);
    }
}

void CarouselUIComponent::UpdateMe()
{
    // The reference point below shares the card's x, so sideways placement has no effect on the
    // distance.
    const glm::vec3 position = GetTransform()->GetPosition();
    // World positions are screen pixels on the overlay's screen-space canvas.
    const float distance = glm::distance(position, glm::vec3(position.x, height / 2.0f, 0.0f));
    scale = ScaleAt(distance, height, scaleOffset);
    SetScale(scale);
    // SetCurrentSelected is called only when the state changes. On a screen 1000 high with offset
    // 1, a card is selected within about 55 pixels of the middle line.
    if (static_cast<double>(scale) > 0.9 && !isSelected) {
        SetCurrentSelected(true);
    } else if (static_cast<double>(scale) <= 0.9 && isSelected) {
        SetCurrentSelected(false);
    }
    // Awake can leave the edit mark showing on a card that is not selected. No change of state
    // follows to hide it, so it is done here.
    if (!isSelected && editIcon && editIcon->IsActiveSelf()) {
        editIcon->SetActive(false);
    }
}

} // namespace WorldMapView
