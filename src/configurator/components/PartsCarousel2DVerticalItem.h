/*
 * Declares a list row that keeps its own display state but leaves decisions to its owner: the two
 * events carry taps out, and the setters bring the result back in.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/configurator/components/BaseListItem.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <memory>
#include <string>
#include <vector>

namespace UI {
class Button;
class Image;
class Text;
} // namespace UI

// One row of the 2D part list: image, name, part number and price; a tap
// selects it, and the selected row's action button adds or removes the part.
class PartsCarousel2DVerticalItem : public Engine::ComponentT<PartsCarousel2DVerticalItem, BaseListItem> {
public:
    static void DescribeProperties(Engine::PropertyTable<PartsCarousel2DVerticalItem> aTable);

    enum class Action : int { ADD = 0, REMOVE = 1 };

    // These refs are bound by name in DescribeProperties and may be empty; the code tests them
    // before use.
    Engine::Ref<UI::Text> ItemName;
    Engine::Ref<UI::Text> ItemPart;
    Engine::Ref<UI::Text> ItemPrice;
    Engine::Ref<UI::Button> ItemButton;
    Engine::Ref<UI::Button> ItemActionButton;
    Engine::Ref<UI::Image> ItemImage;
    Engine::Ref<Engine::GameObject> ItemSelectedBackground;
    Engine::Ref<Engine::GameObject> ItemAdded;
    Engine::Ref<Engine::GameObject> ItemAction;
    Engine::Ref<Engine::GameObject> ItemAdd;
    Engine::Ref<Engine::GameObject> ItemRemove;

    // (index, id)
    FreshOnCopy<Engine::Event<int, const std::string&>> OnItemClick;
    // (index, id, action)
    FreshOnCopy<Engine::Event<int, const std::string&, Action>> OnItemAction;

    void SetData(int aIndex, const std::string& aId, const std::string& aName, const std::string& aPartNumber,
                 const std::string& aPrice, std::shared_ptr<Render::Sprite> aSprite, bool aAdded,
                 const Render::Color& aThemeColor, bool aSelected);
    // Redraws the row but raises no event, so an owner can call it from an OnItemClick listener
    // without setting off another round.
    void SetSelected(bool aSelected);
    void SetAdded(bool aAdded);
    bool GetSelected() const { return isSelected; }
    bool GetAdded() const { return isAdded; }
    // Call it after UpdateUI if the added mark is to show the theme colour, since UpdateUI paints
    // it white.
    void ApplyTheme(const Render::Color& aColor);
    void UpdateUI();
    int GetIndex() const { return itemIndex; }

    void Awake() override;

private:
    // Filled in Awake from ItemSelectedBackground; until then ApplyTheme has no background to
    // tint.
    std::vector<Engine::Ref<UI::Image>> selectedBackgroundImages;
    bool isAdded = false;
    bool isSelected = false;
    // Stays -1 until SetData gives the row its place in the list.
    int itemIndex = -1;
    std::string itemId;
    Render::Color themeColor{1.0f, 1.0f, 1.0f, 1.0f};
};
