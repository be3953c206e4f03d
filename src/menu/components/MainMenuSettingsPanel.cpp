// The side menu view's settings panel: its values and the country and language lists.
#include "src/menu/components/MainMenuBehavior.h"

#include "src/menu/components/MainMenuViewParts.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "platform/text/Replace.h"
#include "platform/text/Trim.h"
#include "src/utilities/formatting/StringUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include <cmath>

using namespace MainMenuView;

// Puts the stored settings into the panel's toggles and lists, and turns a pick in either list
// into a callback. _countryIndex and _languageIndex hold the current choice: the two handlers drop
// a pick equal to it, and store a new one before reporting it. UpdateSettingsUI relies on this
// check by writing both indices before it moves the lists. A widget the view lacks is skipped, but
// the indices are still kept.
void MainMenuBehavior::UpdateSettingsUI(bool aAudioOn, bool aOneModelMode, int aCountryIndex, int aLanguageIndex,
                                        bool aDropdownEnabled, bool aEventMode)
{
    const std::pair<ToggleButtonBehavior*, bool> toggles[] = {{AudioToggleButton.Get(), aAudioOn},
                                                              {OneModelTogleButton.Get(), aOneModelMode},
                                                              {EventModeToggleButton.Get(), aEventMode}};
    for (const auto& [toggle, on] : toggles) {
        if (toggle) {
            // The states run opposite to the flags: true gives 0 and false gives 1, so aAudioOn =
            // true ends in SetState(0, true).
            toggle->SetState(on ? 0u : 1u, true);
        }
    }
    // Taken first: the selections below then report nothing.
    _countryIndex = aCountryIndex;
    _languageIndex = aLanguageIndex;
    if (DropDownListBehavior* list = CountriesList.Get()) {
        if (list->GetSelected() != aCountryIndex) {
            list->SetSelected(aCountryIndex);
        }
        list->Collapse(true);
        // A list of one row stays disabled whatever is asked.
        list->SetListEnabled(aDropdownEnabled && list->GetListItems().size() > 1);
    }
    if (DropDownListBehavior* list = LanguagesList.Get()) {
        if (list->GetSelected() != aLanguageIndex) {
            list->SetSelected(aLanguageIndex);
        }
        // Stands outside the check above, so the label is written even when the selected row
        // already matches.
        list->SetSelectedLabel(aLanguageIndex);
        list->Collapse(true);
    }
}

void MainMenuBehavior::PopulateCountriesList(const std::vector<std::string>& aCountries)
{
    // The country index stays as it was, unlike the language index in PopulateLanguagesList.
    if (DropDownListBehavior* list = CountriesList.Get()) {
        FillList(*list, aCountries);
    }
}

void MainMenuBehavior::PopulateLanguagesList(const std::vector<std::string>& aLanguages)
{
    // Reset before the rows change, so a report of row 0 while filling matches the stored index
    // and goes no further. It happens without a language list too.
    _languageIndex = 0;
    if (DropDownListBehavior* list = LanguagesList.Get()) {
        FillList(*list, aLanguages);
        list->SetSelectedLabel(0);
    }
}

void MainMenuBehavior::OnCountrySelected(int aIndex)
{
    if (aIndex == _countryIndex) {
        return;
    }
    // Stored before the callback, so a callback that reads GetCountryIndex gets the new row, and
    // the same row reported again is dropped above.
    _countryIndex = aIndex;
    if (OnCountrySelectionChanged) {
        OnCountrySelectionChanged(aIndex);
    }
}

void MainMenuBehavior::OnLanguageSelected(int aIndex)
{
    if (aIndex == _languageIndex) {
        return;
    }
    _languageIndex = aIndex;
    if (OnLanguageSelectionChanged) {
        // Sends the pair, country first: language row 1 picked under country 2 reports (2, 1).
        OnLanguageSelectionChanged(_countryIndex, aIndex);
    }
}

void MainMenuBehavior::CloseCountriesList()
{
    if (DropDownListBehavior* list = CountriesList.Get()) {
        list->Collapse(true);
    }
}

void MainMenuBehavior::CloseLanguagesList()
{
    if (DropDownListBehavior* list = LanguagesList.Get()) {
        list->Collapse(true);
    }
}
