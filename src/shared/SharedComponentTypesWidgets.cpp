/*
 * Registers the shared widgets and maps their template properties to members. Plain values go
 * through ReadValue, which picks the JSON conversion from the member's type, while references to
 * objects, components and assets go through TemplateProperties. In both cases an absent key leaves
 * the member untouched, so a template needs to list only what differs from the widget's defaults.
 * The widgets are registered with readers only, or with a bare name when they take no properties
 * here.
 */
#include "src/shared/SharedComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/JsonValues.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "src/shared/TemplateProperties.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/InputFieldBehavior.h"
#include "src/shared/widgets/KeyFeaturesToggleButtonBehavior.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shared/widgets/PaginatorBehavior.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "src/shared/widgets/ToggleImageBehavior.h"

namespace {

using json = nlohmann::json;
using J = UI::JsonValues;

// Declared without a body on purpose of the build: a member whose type has no specialization below
// fails to link instead of being converted silently. T is deduced from aOut and must match
// exactly, so an enum member, for example, needs a specialization of its own.
template<class T>
void ReadValue(const json& aProperties, const char* aKey, T& aOut);

template<>
void ReadValue<float>(const json& aProperties, const char* aKey, float& aOut)
{
    if (auto value = J::Float(aProperties, aKey)) {
        aOut = *value;
    }
}

// Separate from the float version, so changing a member from int to float also changes which JSON
// conversion is applied to its key.
template<>
void ReadValue<int>(const json& aProperties, const char* aKey, int& aOut)
{
    if (auto value = J::Int(aProperties, aKey)) {
        aOut = *value;
    }
}

// An explicit false is a value and overwrites a default of true; only a missing value keeps the
// default.
template<>
void ReadValue<bool>(const json& aProperties, const char* aKey, bool& aOut)
{
    if (auto value = J::Bool(aProperties, aKey)) {
        aOut = *value;
    }
}

template<>
void ReadValue<std::string>(const json& aProperties, const char* aKey, std::string& aOut)
{
    if (auto value = J::String(aProperties, aKey)) {
        aOut = *value;
    }
}

template<>
void ReadValue<Render::Color>(const json& aProperties, const char* aKey, Render::Color& aOut)
{
    if (auto value = J::Color(aProperties, aKey)) {
        aOut = *value;
    }
}

// Shared by the plain toggle and the key features toggle, so a property added here reaches both.
void ReadToggle(ToggleButtonBehavior& aToggle, const json& aProperties)
{
    ReadValue(aProperties, "ToggleSpeed", aToggle.ToggleSpeed);
    ReadValue(aProperties, "OffLabelColor", aToggle.OffLabelColor);
    ReadValue(aProperties, "OnLabelColor", aToggle.OnLabelColor);
}

// For widgets that take no template properties through this registration; a property added to such
// a widget needs RegisterTyped with a reader.
template<class T>
void RegisterPlain(const char* aName)
{
    Engine::ComponentRegistry::Register<T>(aName);
}

} // namespace

void SharedComponentTypes::RegisterWidgets()
{
    using Registry = Engine::ComponentRegistry;
    using TP = TemplateProperties;

    Registry::RegisterTyped<DropDownListBehavior>(
        "DropDownListBehavior", [](DropDownListBehavior& aList, const json& aProperties) {
            // The component type to look up is deduced from the Ref<T> member, so changing the
            // type of the member also changes which component the template reference is resolved
            // to.
            TP::ReadComponent(aProperties, "ExpandButton", aList.ExpandButton);
            TP::ReadComponent(aProperties, "CollapseButton", aList.CollapseButton);
            TP::ReadComponent(aProperties, "SelectedLabel", aList.SelectedLabel);
            TP::ReadComponent(aProperties, "ScrollList", aList.ScrollList);
            TP::ReadObject(aProperties, "MiddleSection", aList.MiddleSection);
            TP::ReadObject(aProperties, "BottomSection", aList.BottomSection);
            TP::ReadObject(aProperties, "ItemList", aList.ItemList);
            TP::ReadObject(aProperties, "ItemTemplate", aList.ItemTemplate);
            TP::ReadObject(aProperties, "LastItemTemplate", aList.LastItemTemplate);
            // The last item has two independent settings: its template is a reference read above,
            // and this flag is a plain value, so a template may give either without the other.
            ReadValue(aProperties, "ShowLastItem", aList.ShowLastItem);
            ReadValue(aProperties, "MaxItems", aList.MaxItems);
            ReadValue(aProperties, "Speed", aList.Speed);
            ReadValue(aProperties, "Size", aList.Size);
        });
    Registry::RegisterTyped<ToggleButtonBehavior>("ToggleButtonBehavior", &ReadToggle);
    // The toggle is passed on as its ToggleButtonBehavior base, which is why only properties of
    // the base are read here.
    Registry::RegisterTyped<KeyFeaturesToggleButtonBehavior>(
        "KeyFeaturesToggleButtonBehavior",
        [](KeyFeaturesToggleButtonBehavior& aToggle, const json& aProperties) { ReadToggle(aToggle, aProperties); });
    Registry::RegisterTyped<ToggleImageBehavior>(
        "ToggleImageBehavior", [](ToggleImageBehavior& aToggle, const json& aProperties) {
            TP::ReadComponent(aProperties, "Target", aToggle.Target);
            // The two states are assets held by shared pointer, so the widget shares ownership of
            // them; Target above is a reference to a component.
            TP::ReadAsset(aProperties, "OnState", aToggle.OnState);
            TP::ReadAsset(aProperties, "OffState", aToggle.OffState);
            // JSON keys are case-sensitive, and this one starts in lower case, unlike its
            // neighbours. The value goes straight into the member, with no call on the widget to
            // react to it.
            ReadValue(aProperties, "isOn", aToggle.isOn);
        });
    // The first three keys have the same names as in ReadToggle but are read into this widget's
    // own members, so a change to ReadToggle does not carry over to this widget.
    Registry::RegisterTyped<MultiToggleButtonBehavior>(
        "MultiToggleButtonBehavior", [](MultiToggleButtonBehavior& aBar, const json& aProperties) {
            ReadValue(aProperties, "ToggleSpeed", aBar.ToggleSpeed);
            ReadValue(aProperties, "OffLabelColor", aBar.OffLabelColor);
            ReadValue(aProperties, "OnLabelColor", aBar.OnLabelColor);
            ReadValue(aProperties, "ThemeColor", aBar.ThemeColor);
            ReadValue(aProperties, "ItemPadding", aBar.ItemPadding);
            ReadValue(aProperties, "ItemSpace", aBar.ItemSpace);
            TP::ReadObject(aProperties, "ItemTemplate", aBar.ItemTemplate);
            TP::ReadObject(aProperties, "ItemContainer", aBar.ItemContainer);
        });
    Registry::RegisterTyped<BigIconButtonBehavior>(
        "BigIconButtonBehavior",
        [](BigIconButtonBehavior& aButton, const json& aProperties) { ReadValue(aProperties, "ID", aButton.ID); });
    RegisterPlain<SmallIconButtonBehavior>("SmallIconButtonBehavior");
    // Both are independent flags; each keeps its current value when its key is missing.
    Registry::RegisterTyped<RadioButtonGroupBehavior>(
        "RadioButtonGroupBehavior", [](RadioButtonGroupBehavior& aGroup, const json& aProperties) {
            ReadValue(aProperties, "CanHaveNoSelection", aGroup.CanHaveNoSelection);
            ReadValue(aProperties, "HideInactiveImage", aGroup.HideInactiveImage);
        });
    RegisterPlain<PaginatorBehavior>("PaginatorBehavior");
    Registry::RegisterTyped<InputFieldBehavior>(
        "InputFieldBehavior", [](InputFieldBehavior& aField, const json& aProperties) {
            ReadValue(aProperties, "ID", aField.ID);
            // The leading underscore is part of the key, so a template must spell it that way.
            TP::ReadComponent(aProperties, "_InputField", aField._InputField);
        });
}
