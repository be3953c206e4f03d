/*
 * Wires the drop-down list, the background button and the close button to two callbacks that the
 * popup's owner sets. A row choice goes through OnLanguageSelected, which tells the owner and then
 * closes the list; the other three signals meet in OnLanguageCollapse. Every widget reference may
 * be empty, and the part that needs it is then skipped.
 */
#include "src/menu/components/LanguageSelectBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"

void LanguageSelectBehavior::OnAwake()
{
    // The listeners capture a Ref instead of a bare this and test it on each call, so one that
    // fires after the popup is gone does nothing.
    Engine::Ref<LanguageSelectBehavior> self(this);
    if (DropDownListBehavior* list = LanguagesList.Get()) {
        list->OnSelectionChanged.AddListener([self](int aIndex) {
            if (LanguageSelectBehavior* view = self.Get()) {
                view->OnLanguageSelected(aIndex);
            }
        });
        list->OnCollapse.AddListener([self] {
            if (LanguageSelectBehavior* view = self.Get()) {
                view->OnLanguageCollapse();
            }
        });
    }
    auto collapse = [self] {
        if (LanguageSelectBehavior* view = self.Get()) {
            view->OnLanguageCollapse();
        }
    };
    if (auto* background = GetComponent<UI::Button>()) {
        background->GetOnClick().AddListener(collapse);
    }
    // The close button hides the popup as the "close" button id does.
    if (BigIconButtonBehavior* close = _closeButton.Get()) {
        close->OnClick.AddListener([collapse](const std::string&) { collapse(); });
    }
}

void LanguageSelectBehavior::SetUIData(const TextTable& aData)
{
    if (BigIconButtonBehavior* close = _closeButton.Get()) {
        if (const auto it = aData.find("closeButton"); it != aData.end()) {
            close->SetData(it->second);
        }
    }
}

void LanguageSelectBehavior::PopulateLanguagesList(const std::vector<std::string>& aNames, int aIndex)
{
    DropDownListBehavior* list = LanguagesList.Get();
    if (!list) {
        return;
    }
    // Worked out again on each call and set before Populate, so that the rows are built with the
    // limit in place.
    list->MaxItems = DropDownListBehavior::GetMaxItemsUntilEdgeOfScreen(*list, 50.0f);
    list->Populate(aNames);
    const auto& items = list->GetListItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Engine::GameObject* row = items[i].itemObject.Get()) {
            row->SetName("Row_" + std::to_string(i));
        }
    }
    // Comes last because the rows must exist before one can be selected.
    list->SetSelected(aIndex);
}

void LanguageSelectBehavior::CloseLanguagesList()
{
    if (DropDownListBehavior* list = LanguagesList.Get()) {
        list->Collapse(true);
    }
}

void LanguageSelectBehavior::OnLanguageSelected(int aIndex)
{
    // The owner hears of the choice before the list closes; with no callback set, the list still
    // closes.
    if (OnLanguageSelectionChanged) {
        OnLanguageSelectionChanged(aIndex);
    }
    CloseLanguagesList();
}

void LanguageSelectBehavior::OnLanguageCollapse()
{
    if (OnCollapse) {
        OnCollapse();
    }
}

void LanguageSelectBehavior::DescribeProperties(Engine::PropertyTable<LanguageSelectBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("LanguagesList", &LanguageSelectBehavior::LanguagesList)
        .Reference("_closeButton", &LanguageSelectBehavior::_closeButton);
}
