/*
 * Shows one part as a row whose look follows from two flags, isSelected and isAdded. Taps change
 * neither flag here: they are reported through OnItemClick and OnItemAction, and the owner answers
 * with SetSelected or SetAdded, which set the flag and redraw through UpdateUI. SetData fills the
 * texts and the image and has to come before taps are useful, as it supplies the index and id they
 * report.
 */
#include "src/configurator/components/PartsCarousel2DVerticalItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/ColorContrast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void Show(const Engine::Ref<Engine::GameObject>& aObject, bool aShown)
{
    if (Engine::GameObject* object = aObject.Get()) {
        object->SetActive(aShown);
    }
}

// Null for an empty ref as well as for an object without an image, so callers need a single check.
UI::Image* FirstImage(const Engine::Ref<Engine::GameObject>& aObject)
{
    Engine::GameObject* object = aObject.Get();
    return object ? object->GetComponentInChildren<UI::Image>(true) : nullptr;
}

} // namespace

void PartsCarousel2DVerticalItem::DescribeProperties(Engine::PropertyTable<PartsCarousel2DVerticalItem> aTable)
{
    aTable.Reference("ItemName", &PartsCarousel2DVerticalItem::ItemName)
        .Reference("ItemPart", &PartsCarousel2DVerticalItem::ItemPart)
        .Reference("ItemPrice", &PartsCarousel2DVerticalItem::ItemPrice)
        .Reference("ItemButton", &PartsCarousel2DVerticalItem::ItemButton)
        .Reference("ItemActionButton", &PartsCarousel2DVerticalItem::ItemActionButton)
        .Reference("ItemImage", &PartsCarousel2DVerticalItem::ItemImage)
        .Reference("ItemSelectedBackground", &PartsCarousel2DVerticalItem::ItemSelectedBackground)
        .Reference("ItemAdded", &PartsCarousel2DVerticalItem::ItemAdded)
        .Reference("ItemAction", &PartsCarousel2DVerticalItem::ItemAction)
        .Reference("ItemAdd", &PartsCarousel2DVerticalItem::ItemAdd)
        .Reference("ItemRemove", &PartsCarousel2DVerticalItem::ItemRemove);
}

void PartsCarousel2DVerticalItem::Awake()
{
    // The images are collected anew on each run, so that a repeated Awake does not list them
    // twice.
    selectedBackgroundImages.clear();
    if (Engine::GameObject* background = ItemSelectedBackground.Get()) {
        for (UI::Image* image : background->GetComponentsInChildren<UI::Image>(true)) {
            selectedBackgroundImages.emplace_back(image);
        }
    }
    if (UI::Button* button = ItemButton.Get()) {
        // Index and id are read at the time of the tap, so the listener can be added before
        // SetData has set them.
        button->GetOnClick().AddListener([this] { OnItemClick.Invoke(itemIndex, itemId); });
    }
    if (UI::Button* action = ItemActionButton.Get()) {
        // The action of a row that is not selected selects it first.
        action->GetOnClick().AddListener([this] {
            if (isSelected) {
                // isAdded is not flipped here: the row keeps its sign until the owner confirms
                // with SetAdded.
                OnItemAction.Invoke(itemIndex, itemId, isAdded ? Action::REMOVE : Action::ADD);
            } else {
                OnItemClick.Invoke(itemIndex, itemId);
            }
        });
    }
}

void PartsCarousel2DVerticalItem::SetData(int aIndex, const std::string& aId, const std::string& aName,
                                          const std::string& aPartNumber, const std::string& aPrice,
                                          std::shared_ptr<Render::Sprite> aSprite, bool aAdded,
                                          const Render::Color& aThemeColor, bool aSelected)
{
    itemIndex = aIndex;
    itemId = aId;
    isAdded = aAdded;
    isSelected = aSelected;
    themeColor = aThemeColor;
    SetLabel(ItemName.Get(), aName);
    SetLabel(ItemPart.Get(), aPartNumber);
    SetLabel(ItemPrice.Get(), aPrice);
    SetImage(ItemImage.Get(), std::move(aSprite));
    // The order matters: UpdateUI paints the added mark white and ApplyTheme then gives it the
    // theme colour. The other way round a new row would start with a white mark.
    UpdateUI();
    ApplyTheme(aThemeColor);
}

void PartsCarousel2DVerticalItem::SetSelected(bool aSelected)
{
    isSelected = aSelected;
    UpdateUI();
}

void PartsCarousel2DVerticalItem::SetAdded(bool aAdded)
{
    isAdded = aAdded;
    UpdateUI();
}

void PartsCarousel2DVerticalItem::ApplyTheme(const Render::Color& aColor)
{
    themeColor = aColor;
    for (const auto& image : selectedBackgroundImages) {
        if (UI::Image* target = image.Get()) {
            target->SetColor(aColor);
        }
    }
    // The mark's colour lasts only until the next SetSelected or SetAdded, whose UpdateUI turns it
    // white again.
    for (const auto* object : {&ItemAdd, &ItemRemove, &ItemAdded}) {
        if (UI::Image* image = FirstImage(*object)) {
            image->SetColor(aColor);
        }
    }
}

// Neither flag: no action area. Selected only: background, action area and add sign. Selected and
// added: the remove sign replaces the add sign. Added only: the added mark and the action area,
// with both signs switched off. It works from the flags alone, so it can be called at any time and
// repeated.
void PartsCarousel2DVerticalItem::UpdateUI()
{
    const Render::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    Show(ItemAdded, isAdded && !isSelected);
    if (UI::Image* mark = FirstImage(ItemAdded)) {
        mark->SetColor(white);
    }
    Show(ItemAction, isSelected || isAdded);
    if (Engine::GameObject* action = ItemAction.Get()) {
        Engine::Transform* background = action->GetTransform()->Find("Background");
        // White for the selected row, otherwise black at about 90 percent opacity.
        const Render::Color backing = isSelected ? white : Render::Color{0.0f, 0.0f, 0.0f, 230.0f / 255.0f};
        if (auto* image = background ? background->GetGameObject()->GetComponent<UI::Image>() : nullptr) {
            image->SetColor(backing);
        }
        // The add and remove signs stay readable on the white backing of the selected part.
        for (const char* sign : {"Add", "Remove"}) {
            // The text colour depends on the backing, so it is set again on every update; a
            // missing child is passed over.
            Engine::Transform* child = action->GetTransform()->Find(sign);
            if (auto* text = child ? child->GetGameObject()->GetComponent<UI::Text>() : nullptr) {
                text->SetColor(Render::ReadableOn(backing, white));
            }
        }
    }
    Show(ItemSelectedBackground, isSelected);
    Show(ItemAdd, !isAdded);
    Show(ItemRemove, isAdded && isSelected);
}
