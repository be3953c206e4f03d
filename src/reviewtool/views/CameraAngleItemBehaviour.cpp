/*
 * Runs one camera angle button: it forwards clicks with the button's preset id and shows its state
 * through the alpha of the selection image. That alpha is 1 when selected, 0.5 while the pointer
 * is over an unselected item and 0 otherwise.
 */
#include "src/reviewtool/views/CameraAngleItemBehaviour.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ReviewTool {

void CameraAngleItemBehaviour::DescribeProperties(Engine::PropertyTable<CameraAngleItemBehaviour> aTable)
{
    aTable.Field("PresetID", &CameraAngleItemBehaviour::PresetID)
        .Reference("CameraButton", &CameraAngleItemBehaviour::CameraButton)
        .Reference("SelectionImage", &CameraAngleItemBehaviour::SelectionImage);
}

void CameraAngleItemBehaviour::Start()
{
    UI::Button* button = CameraButton.Get();
    // Without a button the flag stays false, so a later Start could still wire it; once wired, a
    // second Start adds no second listener.
    if (!button || _wired)
        return;
    _wired = true;
    Engine::Ref<CameraAngleItemBehaviour> self(this);
    button->GetOnClick().AddListener([self] {
        if (CameraAngleItemBehaviour* item = self.Get())
            item->OnCameraButtonClickHandler();
    });
}

void CameraAngleItemBehaviour::SetSelected(bool aSelected)
{
    isSelected = aSelected;
    SetButtonState(aSelected ? 1.0f : 0.0f);
}

void CameraAngleItemBehaviour::SetButtonState(float aAlpha)
{
    if (UI::Image* image = SelectionImage.Get()) {
        // The colour is read, changed in alpha only and written back, which keeps the image's red,
        // green and blue.
        Render::Color colour = image->GetColor();
        colour.a = aAlpha;
        image->SetColor(colour);
    }
}

void CameraAngleItemBehaviour::SetItemColor(UI::Image* aImage, const Render::Color& aColor)
{
    if (aImage)
        aImage->SetColor(aColor);
}

void CameraAngleItemBehaviour::OnCameraButtonClickHandler()
{
    // The item does not select itself; the selector receives the id and calls SetSelected on the
    // whole row.
    if (OnCameraButtonClick)
        OnCameraButtonClick(PresetID);
}

void CameraAngleItemBehaviour::OnPointerEnter(UI::PointerEventData&)
{
    // A selected item ignores the pointer. Without this test, hovering would dim it from 1 to 0.5,
    // and leaving would clear its highlight.
    if (!isSelected)
        SetButtonState(0.5f);
}

void CameraAngleItemBehaviour::OnPointerExit(UI::PointerEventData&)
{
    if (!isSelected)
        SetButtonState(0.0f);
}

} // namespace ReviewTool
