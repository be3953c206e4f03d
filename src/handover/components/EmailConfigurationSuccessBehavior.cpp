/*
 * Drives the popup that follows the mailing of a configuration. SetUIData fills the title, caption
 * and both buttons from a JSON table, and OnStart sends both buttons' clicks through OnButtonClick
 * to the owner's OnClick. The view does not close itself: it only reports which button was
 * pressed.
 */
#include "src/handover/components/EmailConfigurationSuccessBehavior.h"

#include "src/dealer/components/DealerFormTable.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Text.h"

// These names list the references in the property table; OnClick is not among them.
void EmailConfigurationSuccessBehavior::DescribeProperties(
    Engine::PropertyTable<EmailConfigurationSuccessBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &EmailConfigurationSuccessBehavior::Title)
        .Reference("Caption", &EmailConfigurationSuccessBehavior::Caption)
        .Reference("CloseButton", &EmailConfigurationSuccessBehavior::CloseButton)
        .Reference("OKButton", &EmailConfigurationSuccessBehavior::OKButton);
}

// Close and OK report different ids, so the owner can treat them differently.
void EmailConfigurationSuccessBehavior::OnStart()
{
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener([this](const std::string&) { OnButtonClick("close"); });
    }
    if (BigIconButtonBehavior* ok = OKButton.Get()) {
        ok->OnClick.AddListener([this](const std::string&) { OnButtonClick("ok"); });
    }
}

// Clicks are dropped while no callback is set.
void EmailConfigurationSuccessBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// Anything but a JSON object is ignored. Texts without an entry keep what they show, but both
// buttons are given data and themed on each call.
void EmailConfigurationSuccessBehavior::SetUIData(const nlohmann::json& aTable)
{
    if (!aTable.is_object()) {
        return;
    }
    if (const auto label = DealerFormTable::Entry(aTable, "title"); label && Title) {
        Title->SetText(*label);
    }
    if (const auto label = DealerFormTable::Entry(aTable, "caption"); label && Caption) {
        Caption->SetText(*label);
    }
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->SetData(DealerFormTable::Widget(aTable, "closeButton"));
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* ok = OKButton.Get()) {
        ok->SetData(DealerFormTable::Widget(aTable, "okButton"));
        ok->ApplyTheme();
    }
}
