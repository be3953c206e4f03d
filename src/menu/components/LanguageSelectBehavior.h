#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class BigIconButtonBehavior;
class DropDownListBehavior;

// The language popup: the current country's languages in a drop-down list.
// A pick raises OnLanguageSelectionChanged and collapses the list; the
// list's collapse, a tap on the background and the close button raise
// OnCollapse.
class LanguageSelectBehavior : public Engine::ComponentT<LanguageSelectBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<LanguageSelectBehavior> aTable);
    using TextTable = std::unordered_map<std::string, WidgetData>;

    // (index in the list)
    FreshOnCopy<std::function<void(int)>> OnLanguageSelectionChanged;
    FreshOnCopy<std::function<void()>> OnCollapse;
    Engine::Ref<DropDownListBehavior> LanguagesList;
    Engine::Ref<BigIconButtonBehavior> _closeButton;

    // "closeButton": the close button's entry.
    void SetUIData(const TextTable& aData);
    // Rows "Row_<i>"; selects aIndex, which the list reports like a pick.
    void PopulateLanguagesList(const std::vector<std::string>& aNames, int aIndex);
    void CloseLanguagesList();
    void OnLanguageSelected(int aIndex);
    void OnLanguageCollapse();

protected:
    void OnAwake() override;
};
