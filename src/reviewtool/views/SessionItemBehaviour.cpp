/*
 * Fills and highlights one row for a session item and forwards its clicks. Awake wires the
 * buttons, SetData draws the item's latest verdict and its catalogue codes, and SetSelected and
 * the pointer events share the alpha of the selection image. The row keeps the item it was given
 * and passes it to its callbacks.
 */
#include "src/reviewtool/views/SessionItemBehaviour.h"
#include "src/reviewtool/views/ViewRows.h"

#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/SessionItemDataMetaVO.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/records/SessionStatus.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace ReviewTool {

void SessionItemBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemBehaviour> aTable)
{
    aTable.Field("ID", &SessionItemBehaviour::ID)
        .Reference("SelectionImage", &SessionItemBehaviour::SelectionImage)
        .Reference("StatusIcon", &SessionItemBehaviour::StatusIcon)
        .Reference("CommentsButton", &SessionItemBehaviour::CommentsButton)
        .Reference("SessionItemText", &SessionItemBehaviour::SessionItemText)
        .Reference("ModelText", &SessionItemBehaviour::ModelText)
        .Reference("PartText", &SessionItemBehaviour::PartText)
        .Reference("ColorText", &SessionItemBehaviour::ColorText)
        .InternalReference("ButtonSelect", &SessionItemBehaviour::ButtonSelect);
}

void SessionItemBehaviour::Awake()
{
    // The select button is found on the row's own object instead of being set in the template, so
    // it has to be looked up before it is wired.
    ButtonSelect = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    Engine::Ref<SessionItemBehaviour> self(this);
    if (UI::Button* button = ButtonSelect.Get()) {
        button->GetOnClick().AddListener([self] {
            if (SessionItemBehaviour* row = self.Get())
                row->OnSelectClickHandler();
        });
    }
    if (UI::Button* comments = CommentsButton.Get()) {
        comments->GetOnClick().AddListener([self] {
            if (SessionItemBehaviour* row = self.Get())
                row->OnCommentsClickHandler();
        });
    }
    // Brings the highlight and the comments button into the unselected state, whatever the
    // template had set.
    SetSelected(false);
}

void SessionItemBehaviour::SetData(const std::shared_ptr<SessionItem>& aItem, bool aClickable)
{
    sessionItemVO = aItem;
    isClickable = aClickable;
    // A null item is stored, but the row keeps the texts and colours it showed before.
    if (!aItem)
        return;
    ID = aItem->_id;
    // The last entry of the status list is taken as the current verdict; an empty list, or a null
    // last entry, counts as no verdict.
    const std::shared_ptr<SessionItemStatusVO> last = aItem->status.empty() ? nullptr : aItem->status.back();
    const bool notSaved = last && last->postState == SessionItemStatusVO::PostState::Failed;
    SetItemText(SessionItemText.Get(), notSaved ? NOT_SAVED_PREFIX + aItem->title : aItem->title);
    UI::Button* comments = CommentsButton.Get();
    if (last) {
        // A verdict the service does not have shows no verdict colour.
        const glm::vec4 colour = notSaved ? NOT_SAVED_COLOUR : SessionStatus::getStatusColor(last->status);
        // While the verdict is being posted the alpha is 0.5 whatever the status colour holds;
        // otherwise the colour's own alpha stays, which is 0.25 for a failed post.
        const float alpha = last->postState == SessionItemStatusVO::PostState::Posting ? 0.5f : colour.a;
        SetItemColor(StatusIcon.Get(), Render::Color(colour.r, colour.g, colour.b, alpha));
        // Plain approvals carry no comment to read.
        const bool commented = std::any_of(aItem->status.begin(), aItem->status.end(), [](const auto& aStatus) {
            // The whole history is searched, not just the last entry: a rejection followed by an
            // approval still shows the comments button.
            return aStatus && aStatus->status != SessionStatus::EXTERNAL_APPROVED &&
                   aStatus->status != SessionStatus::INTERNAL_APPROVED;
        });
        if (comments)
            comments->GetGameObject()->SetActive(commented);
    } else {
        // An item without a verdict gets an opaque black icon and no comments button.
        SetItemColor(StatusIcon.Get(), Render::Color(0.0f, 0.0f, 0.0f, 1.0f));
        if (comments)
            comments->GetGameObject()->SetActive(false);
    }
    const auto meta = aItem->data ? aItem->data->metadata : nullptr;
    const SessionItem::CatalogueGaps& missing = aItem->missing;
    // An unknown code keeps its text and gains the mark: "M12" becomes "M12?". With no metadata
    // the code is empty, so an unknown one shows just "?".
    const auto marked = [](const std::string& aCode, bool aUnknown) { return aUnknown ? aCode + UNKNOWN_MARK : aCode; };
    SetCodeText(ModelText.Get(), marked(meta ? meta->modelcode : std::string(), missing.model), missing.model);
    // The column is narrow: it says how many parts are unknown, the codes are in the log.
    const std::size_t unknownParts = missing.parts.size();
    std::string parts = meta ? meta->partcode : std::string();
    // Unlike model and colour, the part code is replaced: one missing part gives "unknown part",
    // three give "3 unknown parts", and none leaves the code from the metadata.
    if (unknownParts == 1)
        parts = "unknown part";
    else if (unknownParts > 1)
        parts = std::to_string(unknownParts) + " unknown parts";
    SetCodeText(PartText.Get(), parts, unknownParts > 0);
    SetCodeText(ColorText.Get(), marked(meta ? meta->colorcode : std::string(), missing.colour), missing.colour);
}

void SessionItemBehaviour::SetCodeText(UI::Text* aText, const std::string& aValue, bool aUnknown)
{
    if (!aText)
        return;
    // Taken from the first code text drawn, before anything here recolours it, and then used for
    // all three code texts. Reading it later could pick up the red of an unknown code and make
    // that the normal colour.
    if (!_codeColour)
        _codeColour = aText->GetColor();
    aText->SetText(aValue);
    aText->SetColor(aUnknown ? UNKNOWN_COLOUR : *_codeColour);
}

void SessionItemBehaviour::SetSelected(bool aSelected)
{
    isSelected = aSelected;
    // SetData decides whether the comments button is there at all; selection decides whether it
    // can be pressed.
    if (UI::Button* comments = CommentsButton.Get())
        comments->SetInteractable(aSelected);
    SetButtonState(aSelected ? 1.0f : 0.0f);
}

// Changes just the alpha and keeps the template's tint: 1 is selected, 0.5 hovered and 0 neither.
void SessionItemBehaviour::SetButtonState(float aAlpha)
{
    if (UI::Image* image = SelectionImage.Get()) {
        Render::Color colour = image->GetColor();
        colour.a = aAlpha;
        image->SetColor(colour);
    }
}

void SessionItemBehaviour::SetItemText(UI::Text* aText, const std::string& aValue)
{
    // A long value ends in "…" where the cell's lines run out.
    ViewRows::SetTextFitted(aText, aValue);
}

void SessionItemBehaviour::SetItemColor(UI::Image* aImage, const Render::Color& aColor)
{
    if (aImage)
        aImage->SetColor(aColor);
}

void SessionItemBehaviour::SetItemActive(UI::Text* aText, bool aActive)
{
    if (aText)
        aText->GetGameObject()->SetActive(aActive);
}

void SessionItemBehaviour::OnPointerEnter(UI::PointerEventData&)
{
    // A selected row is left alone here and in OnPointerExit, or moving the pointer across it
    // would dim or wipe its full highlight.
    if (isClickable && !isSelected)
        SetButtonState(0.5f);
}

void SessionItemBehaviour::OnPointerExit(UI::PointerEventData&)
{
    if (isClickable && !isSelected)
        SetButtonState(0.0f);
}

void SessionItemBehaviour::OnSelectClickHandler()
{
    // Clickability is checked at click time, so SetData can change it without touching the
    // listener.
    if (isClickable && OnClick)
        OnClick(this, sessionItemVO);
}

void SessionItemBehaviour::OnCommentsClickHandler()
{
    if (OnCommentsClick)
        OnCommentsClick(sessionItemVO);
}

} // namespace ReviewTool
