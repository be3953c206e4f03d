/*
 * Finds the header's three labels by path and writes the part category and the position counter
 * into them. Init has to run before UpdateUI or ApplyLabelThemes has any effect, and it announces
 * each label it finds so that the owner can theme it.
 */
#include "src/configurator/components/BikePartConfiguratorHeaderUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/BaseThemer.h"

namespace {

// An empty Ref or an object without a text component is ignored, so a header lacking some labels
// still updates the rest.
void SetText(const Engine::Ref<Engine::GameObject>& aObject, const std::string& aText)
{
    if (auto* text = aObject ? aObject->GetComponent<UI::Text>() : nullptr) {
        text->SetText(aText);
    }
}

} // namespace

void BikePartConfiguratorHeaderUI::DescribeProperties(Engine::PropertyTable<BikePartConfiguratorHeaderUI> aTable)
{
    aTable.InternalReference("_partIndexLabel", &BikePartConfiguratorHeaderUI::_partIndexLabel)
        .InternalReference("_partsTotalLabel", &BikePartConfiguratorHeaderUI::_partsTotalLabel)
        .InternalReference("_partCategoryLabel", &BikePartConfiguratorHeaderUI::_partCategoryLabel);
}

// The labels are nested in each other, so if "PartIndexLabel" is missing, none of the three is
// found.
void BikePartConfiguratorHeaderUI::Init()
{
    const std::pair<const char*, Engine::Ref<Engine::GameObject>*> labels[] = {
        {"PartIndexLabel", &_partIndexLabel},
        {"PartIndexLabel/PartsTotalLabel", &_partsTotalLabel},
        {"PartIndexLabel/PartsTotalLabel/PartCategoryLabel", &_partCategoryLabel}};
    for (const auto& [path, label] : labels) {
        if (Engine::Transform* found = GetTransform()->Find(path)) {
            *label = Engine::Ref<Engine::GameObject>(found->GetGameObject());
            OnAddedThemeableUIControl.Invoke(found->GetGameObject());
        }
    }
}

// Both numbers are printed as given; the caller has already turned the index into one that counts
// from one.
void BikePartConfiguratorHeaderUI::UpdateUI(const std::string& aCategory, int aIndex, int aTotal)
{
    SetText(_partCategoryLabel, aCategory);
    SetText(_partIndexLabel, std::to_string(aIndex) + " ");
    SetText(_partsTotalLabel, "/ " + std::to_string(aTotal));
}

void BikePartConfiguratorHeaderUI::SetActive(bool aActive)
{
    GetGameObject()->SetActive(aActive);
}

void BikePartConfiguratorHeaderUI::ApplyLabelThemes()
{
    // The array holds pointers to the Refs, so no Ref is copied and an empty one is skipped.
    for (const auto* label : {&_partIndexLabel, &_partsTotalLabel, &_partCategoryLabel}) {
        if (auto* themer = label->Get() ? label->Get()->GetComponent<BaseThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
}
