/*
 * Builds a JSON object with one entry for each of four handover popups. For each popup, Describe
 * looks up the mediator on the facade, asks it for its view and reads the view's widgets. A popup
 * whose mediator or view is absent becomes null, while one whose view exists is described even
 * when "showing" is false. Two small helpers turn absent widgets into null or an empty string, so
 * a partly wired view still gives a full entry.
 */
#include "src/handover/HandoverReport.h"

#include "src/handover/EmailConfigurationMediator.h"
#include "src/handover/EmailConfigurationSuccessMediator.h"
#include "src/handover/EnterTransferCodeMediator.h"
#include "src/handover/GenerateTransferCodeMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using Json = nlohmann::json;

// The text while its object is shown, else null.
Json Shown(const UI::Text* aText)
{
    // The check covers the hierarchy, so a text under a hidden parent reads as null as well.
    return aText && aText->GetGameObject()->IsActiveInHierarchy() ? Json(aText->GetText()) : Json(nullptr);
}

// Unlike Shown, this ignores whether the field is active; a missing field reads as "".
std::string Input(const UI::InputField* aInput)
{
    return aInput ? aInput->GetText() : std::string();
}

// M gives both the type and the name to look up, so a call cannot pair one mediator's name with
// another's type.
template <class M>
const M* Find(const Mvc::Facade& aFacade)
{
    return aFacade.RetrieveMediator<M>(M::NAME);
}

} // namespace

Json HandoverReport::Describe(const Mvc::Facade& aFacade)
{
    Json report = Json::object();
    using namespace Bikeloft;
    const auto* generate = Find<GenerateTransferCodeMediator>(aFacade);
    // Null is passed down the chain: no mediator means no view, and no view means a null entry, so
    // the mediator is read only when it is set.
    const GenerateTransferCodeBehavior* generateView = generate ? generate->GetView() : nullptr;
    report["generateTransferCode"] = generateView ? Json{{"showing", generate->IsActive},
                                                         {"title", Shown(generateView->Title.Get())},
                                                         {"code", Shown(generateView->TransferCode.Get())},
                                                         {"validity", Shown(generateView->TransferCodeValidity.Get())}}
                                                  : Json(nullptr);
    const auto* enter = Find<EnterTransferCodeMediator>(aFacade);
    const EnterTransferCodeBehavior* enterView = enter ? enter->GetView() : nullptr;
    report["enterTransferCode"] = enterView ? Json{{"showing", enter->IsActive},
                                                   {"title", Shown(enterView->Title.Get())},
                                                   {"code", Input(enterView->TransferCode.Get())},
                                                   {"error", Shown(enterView->TransferCodeError.Get())}}
                                            : Json(nullptr);
    // "filled" and "errors" are arrays in the order first name, last name, e-mail address, terms.
    // A form with just the two names typed in gives "filled" as [true, true, false, false].
    const auto* email = Find<EmailConfigurationMediator>(aFacade);
    const EmailConfigurationBehavior* emailView = email ? email->GetView() : nullptr;
    // The customer's entries stay out of the dump: only whether they are filled.
    report["emailConfiguration"] =
        emailView ? Json{{"showing", email->IsActive},
                         {"title", Shown(emailView->Title.Get())},
                         {"filled",
                          {!Input(emailView->FirstName.Get()).empty(), !Input(emailView->LastName.Get()).empty(),
                           !Input(emailView->EmailAddress.Get()).empty(),
                           emailView->TermsAndConditionsCheckbox && emailView->TermsAndConditionsCheckbox->IsOn()}},
                         {"errors",
                          {Shown(emailView->FirstNameError.Get()), Shown(emailView->LastNameError.Get()),
                           Shown(emailView->EmailAddressError.Get()), Shown(emailView->TermsAndConditionsError.Get())}}}
                  : Json(nullptr);
    const auto* result = Find<EmailConfigurationSuccessMediator>(aFacade);
    const EmailConfigurationSuccessBehavior* resultView = result ? result->GetView() : nullptr;
    report["emailConfigurationResult"] = resultView ? Json{{"showing", result->IsActive},
                                                           {"title", Shown(resultView->Title.Get())},
                                                           {"caption", Shown(resultView->Caption.Get())}}
                                                    : Json(nullptr);
    return report;
}
