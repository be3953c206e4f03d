/*
 * Runs the popup in which a transfer code is typed. Init clears the entry and hides the error,
 * SetUIData fills texts and buttons from a JSON table, and the buttons report to the owner through
 * OnClick. The code is neither checked nor sent here: the owner reads it with GetTransferCode and
 * answers with the error setters.
 */
#include "src/handover/components/EnterTransferCodeBehavior.h"

#include "src/dealer/components/DealerFormTable.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using Table = DealerFormTable;

} // namespace

// The error text and the separator are listed along with the widgets that SetUIData fills.
void EnterTransferCodeBehavior::DescribeProperties(Engine::PropertyTable<EnterTransferCodeBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &EnterTransferCodeBehavior::Title)
        .Reference("SubTitle", &EnterTransferCodeBehavior::SubTitle)
        .Reference("CloseButton", &EnterTransferCodeBehavior::CloseButton)
        .Reference("TransferButton", &EnterTransferCodeBehavior::TransferButton)
        .Reference("TransferCode", &EnterTransferCodeBehavior::TransferCode)
        .Reference("TransferCodeError", &EnterTransferCodeBehavior::TransferCodeError)
        .Reference("Separator", &EnterTransferCodeBehavior::Separator);
}

// The owner receives "close" or "transfer", whatever text the button itself passes.
void EnterTransferCodeBehavior::OnStart()
{
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener([this](const std::string&) { OnButtonClick("close"); });
    }
    if (BigIconButtonBehavior* transfer = TransferButton.Get()) {
        transfer->OnClick.AddListener([this](const std::string&) { OnButtonClick("transfer"); });
    }
}

void EnterTransferCodeBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// Resets what an earlier use left behind. The error's text stays and is only hidden.
void EnterTransferCodeBehavior::Init()
{
    if (UI::InputField* code = TransferCode.Get()) {
        code->SetText("");
        code->ActivateInputField();
    }
    ShowTransferCodeError(false);
}

void EnterTransferCodeBehavior::SetUIData(const nlohmann::json& aTable)
{
    if (!aTable.is_object()) {
        return;
    }
    if (const auto label = Table::Entry(aTable, "title"); label && Title) {
        Title->SetText(*label);
    }
    // The subtitle is themed only when the table has a text for it, while the buttons below are
    // themed on every call with a valid table.
    if (const auto label = Table::Entry(aTable, "subTitle"); label && SubTitle) {
        SubTitle->SetText(*label);
        Table::Theme(SubTitle->GetGameObject());
    }
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->SetData(Table::Widget(aTable, "closeButton"));
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* transfer = TransferButton.Get()) {
        transfer->SetData(Table::Widget(aTable, "transferButton"));
        transfer->ApplyTheme();
    }
    Table::Theme(Separator ? Separator->GetGameObject() : nullptr);
}

// The text is returned as typed, with no change of case; a missing field gives "".
std::string EnterTransferCodeBehavior::GetTransferCode() const
{
    return TransferCode ? TransferCode->GetText() : std::string();
}

// Does not make the error visible; that takes ShowTransferCodeError(true).
void EnterTransferCodeBehavior::SetTransferCodeError(const std::string& aText)
{
    if (TransferCodeError) {
        TransferCodeError->SetText(aText);
    }
}

// Switches the text's whole object on or off and keeps its wording, so the two calls can come in
// either order.
void EnterTransferCodeBehavior::ShowTransferCodeError(bool aShow)
{
    if (TransferCodeError) {
        TransferCodeError->GetGameObject()->SetActive(aShow);
    }
}
