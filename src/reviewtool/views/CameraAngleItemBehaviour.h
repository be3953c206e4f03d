/*
 * Declares one button of the angle row. CameraAngleSelectorBehaviour matches it by PresetID, sets
 * its callback and decides its selection; the item itself handles only the pointer highlight.
 */
#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"

#include <functional>
#include <string>

namespace UI {
class Button;
class Image;
} // namespace UI

namespace ReviewTool {

// One angle button of the camera angle selector; its highlight follows
// selection and, while not selected, the pointer.
class CameraAngleItemBehaviour : public Engine::ComponentT<CameraAngleItemBehaviour>,
                                 public UI::IPointerEnterHandler,
                                 public UI::IPointerExitHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<CameraAngleItemBehaviour> aTable);

    FreshOnCopy<std::function<void(const std::string&)>> OnCameraButtonClick;
    // Compared by exact text with the offered presets and the chosen one, and passed along with a
    // click.
    std::string PresetID;
    Engine::Ref<UI::Button> CameraButton;
    Engine::Ref<UI::Image> SelectionImage;
    // Change it through SetSelected, which updates the image too; writing the field alone leaves
    // the old highlight until the next pointer event or selection.
    bool isSelected = false;

    void SetSelected(bool aSelected);
    void SetButtonState(float aAlpha);
    static void SetItemColor(UI::Image* aImage, const Render::Color& aColor);
    void OnCameraButtonClickHandler();

    void Start() override;
    void OnPointerEnter(UI::PointerEventData& aData) override;
    void OnPointerExit(UI::PointerEventData& aData) override;

private:
    // True once the click listener has been added in Start.
    bool _wired = false;
};

} // namespace ReviewTool
