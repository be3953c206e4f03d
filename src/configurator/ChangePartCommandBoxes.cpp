// The message boxes of the part change rules. Each answer's body carries
// everything decided so far, so the command that handles it can run again.

#include "src/configurator/ChangePartCommand.h"
#include "src/configurator/ChangePartLists.h"

#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

namespace {

using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

using ChangePartLists::HoldsId;

// The empty result map is created here because Answer dereferences it; a box built another way
// needs its own before answers are added.
std::shared_ptr<MessageBoxParams> MakeBox(std::string aText, std::uint32_t aMode)
{
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = "";
    box->Body = std::move(aText);
    box->Mode = aMode;
    box->ResizeByTextSize = true;
    box->ResultNotification.emplace();
    return box;
}

// Relabels the yes and no buttons. Labels are keyed by the BUTTONS_ values, whereas Answer takes
// the RESULT_ codes.
void AddNowLabels(Mvc::Facade* aFacade, MessageBoxParams& aBox)
{
    aBox.ButtonLabels = std::map<std::uint32_t, std::string>{
        {Buttons::BUTTONS_YES, ConfiguratorTexts::Get(aFacade, "MESSAGE_BOX_ADDNOW")},
        {Buttons::BUTTONS_NO, ConfiguratorTexts::Get(aFacade, "MESSAGE_BOX_NOTHANKS")}};
}

// Ties a result code to the notification it triggers, with the body the answering command will
// receive.
void Answer(MessageBoxParams& aBox, std::uint32_t aCode, const std::string& aName,
            const std::shared_ptr<PartChangeParams>& aBody)
{
    aBox.ResultNotification->emplace(aCode, NotificationParams(aName, Mvc::Body(aBody)));
}

} // namespace

// The lists are copied, so a box can append its proposal to the body without changing this
// command's lists or the body of another answer.
std::shared_ptr<PartChangeParams> ChangePartCommand::MakeBase() const
{
    return std::make_shared<PartChangeParams>(InitalPart, InitalAction, ViewState,
                                              std::make_shared<PartList>(AddedParts),
                                              std::make_shared<PartList>(RemovedParts), Bundle);
}

// PreviousParts takes the place of the added parts, so seeding from this body lists the earlier
// parts for adding again. The parts decided during this run are left out.
std::shared_ptr<PartChangeParams> ChangePartCommand::MakeCancelBody() const
{
    return std::make_shared<PartChangeParams>(InitalPart, InitalAction, ViewState, PreviousParts, nullptr, Bundle);
}

// Offers only OK, so the user is informed rather than asked. The answer lists the parts as
// removed, which lets the next run pass the check that led here.
void ChangePartCommand::RemoveRequiredPartsMessage(const PartList& aOldOnly)
{
    Mvc::Facade* facade = GetFacade();
    auto box = MakeBox(ConfiguratorTexts::Format(facade, "CONFIRM_REMOVE_REQUIRED_PARTS",
                                                 {ConfiguratorTexts::NameList(aOldOnly), InitalPart->Name}),
                       Buttons::BUTTONS_OK);
    auto body = MakeBase();
    body->RemovedParts->insert(body->RemovedParts->end(), aOldOnly.begin(), aOldOnly.end());
    Answer(*box, MessageBoxBehavior::RESULT_OK, BikeloftNotes::CONFIG_CONFIRM_CHANGE_PART, body);
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void ChangePartCommand::AddRequiredPartSelectionMessage(const PartList& aChoice)
{
    Mvc::Facade* facade = GetFacade();
    auto box = MakeBox(ConfiguratorTexts::Format(facade, "CONFIRM_ADD_REQUIRED_PART_SELECTION", {InitalPart->Name},
                                                 "Additional accessories are required to fit this:\nYou'll need to "
                                                 "choose one of:"),
                       Buttons::BUTTONS_YES_NO);
    // The box shows only the current choice, while the body below also holds options from earlier
    // boxes.
    box->SelectableParts = aChoice;
    AddNowLabels(facade, *box);
    auto yes = MakeBase();
    // The options not chosen in earlier boxes ride along, so that the next run
    // still leaves them out and an earlier choice is not asked for again.
    yes->SelectableParts->assign(RemovedSelectedParts.begin(), RemovedSelectedParts.end());
    yes->SelectableParts->insert(yes->SelectableParts->end(), aChoice.begin(), aChoice.end());
    // The chosen part is not added by this answer. HandleSelectablePart records the other options
    // as rejected, and the run that follows works with what remains.
    Answer(*box, MessageBoxBehavior::RESULT_YES, BikeloftNotes::CONFIG_CONFIRM_SELECTABLE_PART, yes);
    Answer(*box, MessageBoxBehavior::RESULT_NO, BikeloftNotes::CONFIG_CANCEL_CHANGE_PART, MakeCancelBody());
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Proposes all candidates at once; the user takes them together or declines the change.
void ChangePartCommand::AddRequiredPartsMessage(const PartList& aCandidates)
{
    Mvc::Facade* facade = GetFacade();
    auto box = MakeBox(ConfiguratorTexts::Format(facade, "CONFIRM_ADD_REQUIRED_PARTS",
                                                 {InitalPart->Name, ConfiguratorTexts::NameList(aCandidates)}),
                       Buttons::BUTTONS_YES_NO);
    AddNowLabels(facade, *box);
    auto yes = MakeBase();
    // Listing the candidates as added is what satisfies the required-parts check when the rules
    // run again.
    yes->AddedParts->insert(yes->AddedParts->end(), aCandidates.begin(), aCandidates.end());
    Answer(*box, MessageBoxBehavior::RESULT_YES, BikeloftNotes::CONFIG_CONFIRM_CHANGE_PART, yes);
    Answer(*box, MessageBoxBehavior::RESULT_NO, BikeloftNotes::CONFIG_CANCEL_CHANGE_PART, MakeCancelBody());
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void ChangePartCommand::RemoveConflictingPartsMessage(const PartList& aConflicts)
{
    Mvc::Facade* facade = GetFacade();
    auto box = MakeBox(ConfiguratorTexts::Format(facade, "CONFIRM_REMOVE_CONFLICTING_PARTS",
                                                 {ConfiguratorTexts::NameList(aConflicts), InitalPart->Name}),
                       Buttons::BUTTONS_YES_NO);
    auto yes = MakeBase();
    // Parts the new part needs, configured ones included, so that the loop below does not remove
    // them.
    const PartList ownRequired = GetRequiredParts(*InitalPart, true, false);
    for (const auto& conflict : aConflicts) {
        yes->RemovedParts->push_back(conflict);
        for (const auto& required : GetRequiredParts(*conflict, true, false)) {
            // A conflicting part takes its own required parts with it, except the new part and
            // what that needs. If the conflict requires D and E and the new part requires E, the
            // conflict and D go and E stays. A part reached twice is listed twice here; seeding
            // reduces it to one entry.
            if (required->ID != InitalPart->ID && !HoldsId(ownRequired, required->ID)) {
                yes->RemovedParts->push_back(required);
            }
        }
    }
    Answer(*box, MessageBoxBehavior::RESULT_YES, BikeloftNotes::CONFIG_CONFIRM_CHANGE_PART, yes);
    Answer(*box, MessageBoxBehavior::RESULT_NO, BikeloftNotes::CONFIG_CANCEL_CHANGE_PART, MakeCancelBody());
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// The two answers take different routes. Yes runs the rules again, which work out the outgoing
// parts anew; no goes to HandleCancel, which does not, so its body must name them.
void ChangePartCommand::AddLegalizedPartsPartsMessage(const PartList& aLegal, const PartList& aReplaced)
{
    Mvc::Facade* facade = GetFacade();
    auto box = MakeBox(
        ConfiguratorTexts::Format(facade, "CONFIRM_ADD_STREET_LEGAL_PARTS", {ConfiguratorTexts::NameList(aLegal)}),
        Buttons::BUTTONS_YES_NO);
    AddNowLabels(facade, *box);
    auto yes = MakeBase();
    yes->AddedParts->insert(yes->AddedParts->end(), aLegal.begin(), aLegal.end());
    Answer(*box, MessageBoxBehavior::RESULT_YES, BikeloftNotes::CONFIG_CONFIRM_CHANGE_PART, yes);
    // Declining goes ahead without the street-legal parts; the parts of the
    // type being replaced go, or the new part would stand beside them.
    auto no = MakeBase();
    for (const auto& replaced : aReplaced) {
        // Skips parts whose removal is already decided, so none is listed a second time.
        if (!HoldsId(*no->RemovedParts, replaced->ID)) {
            no->RemovedParts->push_back(PartVO::CopyOf(replaced));
        }
    }
    // Uses the cancel notification but not the cancel body: this list holds the parts decided so
    // far, with the new part among them, instead of the previous ones.
    Answer(*box, MessageBoxBehavior::RESULT_NO, BikeloftNotes::CONFIG_CANCEL_CHANGE_PART, no);
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}
