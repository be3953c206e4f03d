/*
 * Builds a row of equally wide colour swatches from a colour list, keeps a frame over the selected
 * one and fades the whole bar in and out. Awake finds the template, frame and canvas group that
 * the other methods rely on, and SetColorData then clones the template once per colour and sizes
 * the frame. A click reaches SetSelection through the listener set in AddColorItem, which moves
 * the frame and raises OnColorChanged. Show only starts a fade; Update carries it out and switches
 * the object off once it is hidden. Swatches and frame are both placed by anchors computed from
 * _colorItemWidth.
 */
#include "src/configurator/components/ColorSelectBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/ColorContrast.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include <algorithm>
#include <cmath>

namespace {

// Searches through all levels below aParent; a null parent or an unknown name gives null, which
// the callers store as an empty reference.
Engine::GameObject* Below(const Engine::GameObject* aParent, const std::string& aName)
{
    Engine::Transform* found =
        aParent ? TransformFindRecursiveExtension::FindRecursive(aParent->GetTransform(), aName) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

UI::RectTransform* RectOf(const Engine::GameObject* aObject)
{
    return aObject ? aObject->GetComponent<UI::RectTransform>() : nullptr;
}

} // namespace

void ColorSelectBar::DescribeProperties(Engine::PropertyTable<ColorSelectBar> aTable)
{
    aTable.InternalReference("_colorBarContainer", &ColorSelectBar::_colorBarContainer)
        .InternalReference("_colorItemTemplate", &ColorSelectBar::_colorItemTemplate)
        .InternalReference("_colorSelection", &ColorSelectBar::_colorSelection)
        .InternalReference("_colorSelectionCmp", &ColorSelectBar::_colorSelectionCmp)
        .InternalReference("_canvasGroup", &ColorSelectBar::_canvasGroup);
}

void ColorSelectBar::Awake()
{
    Engine::GameObject* self = GetGameObject();
    Engine::Transform* container = GetTransform()->Find("BarContainer");
    _colorBarContainer = Engine::Ref<Engine::GameObject>(container ? container->GetGameObject() : nullptr);
    _colorItemTemplate = Engine::Ref<Engine::GameObject>(Below(self, "ColorItem"));
    if (Engine::GameObject* itemTemplate = _colorItemTemplate.Get()) {
        // The template itself stays inactive and serves only as a source for copies, so
        // AddColorItem has to activate each clone.
        itemTemplate->SetActive(false);
    }
    _colorSelection = Engine::Ref<Engine::GameObject>(Below(self, "SelectionIndicator"));
    _colorSelectionCmp = Engine::Ref<UI::Image>(_colorSelection ? _colorSelection->GetComponent<UI::Image>() : nullptr);
    _canvasGroup = Engine::Ref<UI::CanvasGroup>(self->GetComponent<UI::CanvasGroup>());
    if (UI::CanvasGroup* group = _canvasGroup.Get()) {
        // Matches the initial HIDDEN state, so the first Show fades in from nothing.
        group->SetAlpha(0.0f);
    }
}

// Replaces all swatches. A null or empty list leaves the bar without any, and no event is raised,
// since the selected index is not touched here.
void ColorSelectBar::SetColorData(std::shared_ptr<ColorWheelParams> aColors)
{
    _colorData = std::move(aColors);
    for (ColorItem& item : _colors) {
        if (Engine::GameObject* object = item.gameObject.Get()) {
            // Hidden before it is destroyed, so that an old swatch cannot show among the new ones
            // whenever the destruction takes effect.
            object->SetActive(false);
            Engine::Destroy(object);
        }
    }
    _colors.clear();
    const int count = _colorData ? static_cast<int>(_colorData->colors.size()) : 0;
    // A share of the bar's width, not pixels: four colours give 0.25 each. An empty list takes 1,
    // which avoids a division by zero. It must be set before AddColorItem and PlaceSelection use
    // it.
    _colorItemWidth = count > 0 ? 1.0f / static_cast<float>(count) : 1.0f;
    for (int i = 0; i < count; ++i) {
        AddColorItem(_colorData->colors[static_cast<std::size_t>(i)], i, _colorItemWidth);
    }
    int width = 0;
    int height = 0;
    if (Engine::GameObject* selection = _colorSelection.Get()) {
        // The index stays: with fewer colours the frame may stand outside the swatches.
        PlaceSelection(_selected);
        const UI::RectTransform* bar = RectOf(GetGameObject());
        const Engine::Rect rect = bar ? bar->GetRect() : Engine::Rect{};
        // One swatch wide and half the bar high, plus the border thickness. A bar of 400 x 100
        // with four colours gives 400 * 0.25 + 6 = 106 by 50 + 6 = 56. The same numbers size the
        // texture below, so the border is drawn at its own thickness and not stretched.
        width = static_cast<int>(rect.width * _colorItemWidth) + SELECTION_WIDTH;
        height = static_cast<int>(rect.height * 0.5f) + SELECTION_WIDTH;
        if (UI::RectTransform* frame = RectOf(selection)) {
            frame->SetSizeDelta(glm::vec2(static_cast<float>(width), static_cast<float>(height)));
        }
        // Moved behind its siblings in order, so that it is drawn on top of them.
        selection->GetTransform()->SetAsLastSibling();
        selection->SetActive(true);
    }
    if (UI::Image* image = _colorSelectionCmp.Get()) {
        image->SetSprite(BuildSelectionTexture(width, height, SELECTION_WIDTH));
    }
}

void ColorSelectBar::AddColorItem(const ColorWheelParams::ColorWheelColor& aColor, int aIndex, float aWidth)
{
    Engine::GameObject* itemTemplate = _colorItemTemplate.Get();
    if (!itemTemplate) {
        return;
    }
    Engine::Transform* parent = _colorBarContainer ? _colorBarContainer->GetTransform() : GetTransform();
    Engine::GameObject* swatch = Engine::Instantiate(itemTemplate, parent);
    swatch->SetName(aColor.colorKey);
    swatch->SetActive(true);
    if (UI::RectTransform* rect = RectOf(swatch)) {
        // The anchors span the swatch's share of the parent, and with zero size delta and offset
        // the swatch fills exactly that span at any bar width. With a width of 0.25, index 2 runs
        // from 0.5 to 0.75.
        rect->SetAnchorMin(glm::vec2(static_cast<float>(aIndex) * aWidth, 0.0f));
        rect->SetAnchorMax(glm::vec2(static_cast<float>(aIndex + 1) * aWidth, 1.0f));
        rect->SetSizeDelta(glm::vec2(0.0f));
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    // Resets whatever scale and rotation the clone brought along, so that the anchors alone decide
    // how it looks.
    swatch->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    swatch->GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ColorItem item;
    item.gameObject = Engine::Ref<Engine::GameObject>(swatch);
    if (Engine::Transform* name = swatch->GetTransform()->Find("ColorName")) {
        item.colorNameCmp = Engine::Ref<UI::Text>(name->GetGameObject()->GetComponent<UI::Text>());
    }
    item.colorImageCmp = Engine::Ref<UI::Image>(swatch->GetComponent<UI::Image>());
    if (UI::Image* image = item.colorImageCmp.Get()) {
        image->SetColor(aColor.colorValue.ToColor());
    }
    if (UI::Text* text = item.colorNameCmp.Get()) {
        text->SetText(aColor.colorName);
        // The name stays readable on its swatch: a light colour takes a dark label.
        text->SetColor(Render::ReadableOn(aColor.colorValue.ToColor(), text->GetColor()));
    }
    if (auto* button = swatch->GetComponent<UI::Button>()) {
        // The listener holds a reference it checks on each click instead of a bare this, so a
        // click that arrives after the bar is gone does nothing.
        const Engine::Ref<ColorSelectBar> bar(this);
        button->GetOnClick().AddListener([bar, aIndex] {
            if (ColorSelectBar* self = bar.Get()) {
                self->OnColorItemClick(aIndex);
            }
        });
    }
    _colors.push_back(std::move(item));
}

void ColorSelectBar::PlaceSelection(int aIndex)
{
    if (UI::RectTransform* frame = RectOf(_colorSelection.Get())) {
        // Both anchors sit on the centre of the swatch: with a width of 0.25, index 2 gives 0.125
        // + 0.5 = 0.625. The index is not checked here; SetSelection does that for its own calls.
        const glm::vec2 anchor(_colorItemWidth * 0.5f + _colorItemWidth * static_cast<float>(aIndex), 0.5f);
        frame->SetAnchorMin(anchor);
        frame->SetAnchorMax(anchor);
        frame->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

// An index outside the current colours is ignored and the old selection stays. The event needs
// both a user change and a different index, so tapping the selected swatch again is silent. The
// new index is stored and the frame moved before the event, so a listener that asks for the
// selection gets the new one.
void ColorSelectBar::SetSelection(int aIndex, bool aUserChange)
{
    const int count = _colorData ? static_cast<int>(_colorData->colors.size()) : 0;
    if (aIndex < 0 || aIndex >= count) {
        return;
    }
    const int previous = _selected;
    _selected = aIndex;
    PlaceSelection(aIndex);
    if (aUserChange && aIndex != previous) {
        OnColorChanged.Invoke(_colorData->colors[static_cast<std::size_t>(aIndex)].colorKey);
    }
}

void ColorSelectBar::Show(bool aShow, bool aListMode, float aOverviewMenuWidth)
{
    _state = aShow ? STATE::SHOWING : STATE::HIDING;
    // Each call starts a full fade, from 0 when showing and from 1 when hiding.
    _timer = 0.0f;
    if (aShow) {
        // The bar stands at the screen's right edge; in list mode the overview
        // panel takes that edge, and the bar moves left of it by its width.
        if (UI::RectTransform* rect = RectOf(GetGameObject())) {
            rect->SetAnchoredPosition(glm::vec2(aListMode ? -aOverviewMenuWidth : 0.0f, 0.0f));
        }
        // Reverses the SetActive(false) with which Update ends a fade out.
        GetGameObject()->SetActive(true);
    }
}

void ColorSelectBar::Update()
{
    if (_state != STATE::HIDING && _state != STATE::SHOWING) {
        return;
    }
    _timer += Engine::Time::GetDeltaTime();
    // The clamp lets a long frame land exactly on 0 or 1, which the state changes below depend on.
    // After 0.05 s of 0.2 s progress is 0.25, so a hiding bar has alpha 0.75.
    const float progress = std::clamp(_timer / ALPHA_ANIM_TIMER, 0.0f, 1.0f);
    const float alpha = _state == STATE::HIDING ? 1.0f - progress : progress;
    if (UI::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
    if (_state == STATE::HIDING && alpha <= 0.0f) {
        // The object is switched off only after the last step of the fade; doing so in Show would
        // make the bar vanish at once.
        _state = STATE::HIDDEN;
        GetGameObject()->SetActive(false);
    } else if (_state == STATE::SHOWING && alpha >= 1.0f) {
        _state = STATE::ACTIVE;
    }
}

std::vector<Render::Color32> ColorSelectBar::BuildSelectionPixels(int aWidth, int aHeight, int aBorder)
{
    // Negative sizes count as 0, so the buffer is empty and the loops write nothing. Otherwise
    // pixels are stored row by row, at y * width + x.
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(std::max(aWidth, 0)) *
                                        static_cast<std::size_t>(std::max(aHeight, 0)));
    for (int y = 0; y < aHeight; ++y) {
        for (int x = 0; x < aWidth; ++x) {
            const bool edge = x < aBorder || y < aBorder || x > aWidth - aBorder || y > aHeight - aBorder;
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(aWidth) + static_cast<std::size_t>(x)] =
                Render::Color32(255, 255, 255, edge ? 255 : 0);
        }
    }
    return pixels;
}

std::shared_ptr<Render::Sprite> ColorSelectBar::BuildSelectionTexture(int aWidth, int aHeight, int aBorder)
{
    // A null result, for an empty size or a failed texture, reaches SetSprite in SetColorData as
    // no sprite.
    if (aWidth <= 0 || aHeight <= 0) {
        return nullptr;
    }
    std::shared_ptr<Render::Texture2D> texture = Render::Texture2D::Create(aWidth, aHeight);
    if (!texture) {
        return nullptr;
    }
    texture->SetPixels32(BuildSelectionPixels(aWidth, aHeight, aBorder));
    // Only the GPU needs the frame: the CPU copy is given up.
    texture->Apply(false, true);
    return Render::Sprite::Create(texture);
}
