/*
 * Fills and switches a popup that has two faces: subtitle and generate button before a code
 * exists, the code layer afterwards. Texts and widget data come in as a JSON table through
 * SetUIData, while the code and its validity arrive separately as ready strings. Clicks on the two
 * buttons leave through the single OnClick callback, told apart by a string id. Parts are looked
 * up through references on each use, and a part that is not set is skipped.
 */
#include "src/handover/components/GenerateTransferCodeBehavior.h"

#include "src/dealer/components/DealerFormTable.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Text.h"

namespace {

using Table = DealerFormTable;

// A key without an entry leaves the text as it was, so a partial table changes only the labels it
// names.
void SetLabel(UI::Text* aText, const nlohmann::json& aTable, const char* aKey)
{
    if (!aText) {
        return;
    }
    if (const std::optional<std::string> label = Table::Entry(aTable, aKey)) {
        aText->SetText(*label);
    }
}

void SetActive(Engine::Component* aPart, bool aActive)
{
    if (aPart) {
        aPart->GetGameObject()->SetActive(aActive);
    }
}

} // namespace

void GenerateTransferCodeBehavior::DescribeProperties(Engine::PropertyTable<GenerateTransferCodeBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &GenerateTransferCodeBehavior::Title)
        .Reference("SubTitle", &GenerateTransferCodeBehavior::SubTitle)
        .Reference("CloseButton", &GenerateTransferCodeBehavior::CloseButton)
        .Reference("GenerateTransferCodeButton", &GenerateTransferCodeBehavior::GenerateTransferCodeButton)
        .Reference("TransferCodeSubTitle", &GenerateTransferCodeBehavior::TransferCodeSubTitle)
        .Reference("TransferCodeLayer", &GenerateTransferCodeBehavior::TransferCodeLayer)
        .Reference("TransferCodeContainer", &GenerateTransferCodeBehavior::TransferCodeContainer)
        .Reference("TransferCode", &GenerateTransferCodeBehavior::TransferCode)
        .Reference("TransferCodeValidityLabel", &GenerateTransferCodeBehavior::TransferCodeValidityLabel)
        .Reference("TransferCodeValidity", &GenerateTransferCodeBehavior::TransferCodeValidity);
}

// The id that a button passes is dropped for a fixed one, so the receiver of OnClick sees "close"
// or "generate_transfer_code" whatever the widgets' data says. The listeners look up OnClick at
// click time, so it may be set after this has run.
void GenerateTransferCodeBehavior::OnStart()
{
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener([this](const std::string&) { OnButtonClick("close"); });
    }
    if (BigIconButtonBehavior* generate = GenerateTransferCodeButton.Get()) {
        generate->OnClick.AddListener([this](const std::string&) { OnButtonClick("generate_transfer_code"); });
    }
}

void GenerateTransferCodeBehavior::OnButtonClick(const std::string& aId)
{
    // Calling an empty std::function would throw, so a click before OnClick is set does nothing.
    if (OnClick) {
        OnClick(aId);
    }
}

// Only visibility changes here: the code texts keep their content, so a new code has to be set
// with SetTransferCodeAndValidity.
void GenerateTransferCodeBehavior::SetShowCode(bool aShow)
{
    if (Engine::GameObject* layer = TransferCodeLayer.Get()) {
        layer->SetActive(aShow);
    }
    SetActive(SubTitle.Get(), !aShow);
    SetActive(GenerateTransferCodeButton.Get(), !aShow);
}

void GenerateTransferCodeBehavior::SetUIData(const nlohmann::json& aTable)
{
    // Anything but a JSON object, null included, leaves the popup untouched, theme included.
    if (!aTable.is_object()) {
        return;
    }
    SetLabel(Title.Get(), aTable, "title");
    SetLabel(SubTitle.Get(), aTable, "subTitle");
    SetLabel(TransferCodeSubTitle.Get(), aTable, "transferCodeSubtitle");
    SetLabel(TransferCodeValidityLabel.Get(), aTable, "transferCodeValidityLabel");
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        // The data goes in before the theme is applied to the button; the generate button below
        // follows the same order.
        close->SetData(Table::Widget(aTable, "closeButton"));
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* generate = GenerateTransferCodeButton.Get()) {
        generate->SetData(Table::Widget(aTable, "generateTransferCodeButton"));
        generate->ApplyTheme();
    }
    Table::Theme(TransferCodeContainer.Get());
    Table::Theme(TransferCode ? TransferCode->GetGameObject() : nullptr);
    Table::Theme(TransferCodeValidity ? TransferCodeValidity->GetGameObject() : nullptr);
}

void GenerateTransferCodeBehavior::SetTransferCodeAndValidity(const std::string& aCode, const std::string& aValidity)
{
    if (UI::Text* code = TransferCode.Get()) {
        code->SetText(aCode);
    }
    if (UI::Text* validity = TransferCodeValidity.Get()) {
        validity->SetText(aValidity);
    }
}
