/*
 * Fills the colour wheel from a part's colours and sends the picked key back as a request. A show
 * note stores its parameters and builds a colour list; the view then reports an index, which
 * NotifyColorChange looks up in that list. Turning the wheel sends the change note and confirming
 * sends its OK variant. The close note hides the view, and so does every application state update.
 */
#include "src/configurator/views/ColorWheelViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ColorWheelParams.h"
#include "src/configurator/components/ColorWheelBehavior.h"
#include "src/configurator/components/ColorWheelViewBehavior.h"
#include "src/core/notes/CoreNotes.h"

ColorWheelViewMediator::ColorWheelViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void ColorWheelViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL, &ColorWheelViewMediator::HandleShowColorWheel)
        .On(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL, [this] { ShowView(false); });
}

void ColorWheelViewMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO>)
{
    ShowView(false);
}

void ColorWheelViewMediator::HandleShowColorWheel(const std::shared_ptr<ColorChangeParams>& aParams)
{
    if (!aParams || !aParams->part || aParams->part->Colors.empty()) {
        return;
    }
    ShowView(true);
    Engine::GameObject* object = GetViewObject();
    auto* view = object ? object->GetComponentInChildren<ColorWheelViewBehavior>(true) : nullptr;
    if (!view) {
        return;
    }
    // Listeners are added once per view instance. Opening the same view again skips this block, so
    // one turn of the wheel does not send several requests.
    if (_ColorWheelView.Get() != view) {
        // A new view each time the last one was closed.
        _ColorWheelView = Engine::Ref<ColorWheelViewBehavior>(view);
        view->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        view->OnSelectionChanged.AddListener(
            [this](int) { NotifyColorChange(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE); });
        // A finger turning the wheel does not turn the bike behind it as well.
        if (ColorWheelBehavior* wheel = view->GetColorWheel()) {
            wheel->OnRotatingChanged.AddListener(
                [this](bool aRotating) { SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, aRotating); });
        }
    }
    // Each opening is drawn above one more sibling.
    Engine::Transform* transform = object->GetTransform();
    transform->SetSiblingIndex(transform->GetSiblingIndex() + 1);
    view->SetRectTransform(aParams->wheelTransform.Get());
    // The parameters and the list are replaced before the wheel is filled, because
    // NotifyColorChange reads both when a selection is reported.
    _CurrentParams = aParams;
    _ColorData = std::make_shared<ColorWheelParams>();
    int selected = 0;
    const std::vector<std::shared_ptr<PartColorDetailsVO>>& colors = aParams->part->Colors;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (!colors[i]) {
            continue;
        }
        if (colors[i]->Key == aParams->part->SelectedColorKey) {
            // The index counts entries in the filtered list, not in the part's own. With colours
            // null, A, B and B selected, it becomes 1. Without a matching key it stays 0, the
            // first entry.
            selected = static_cast<int>(_ColorData->colors.size());
        }
        _ColorData->colors.emplace_back(colors[i]->ColorValue, colors[i]->Name, colors[i]->Key);
    }
    view->PopulateColorWheel(*_ColorData, selected);
}

void ColorWheelViewMediator::OnClickHandler(const std::string& aId)
{
    if (aId == CONFIRM_ID) {
        NotifyColorChange(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE_OK);
    }
}

void ColorWheelViewMediator::NotifyColorChange(const ColorNote& aNote)
{
    ColorWheelViewBehavior* view = _ColorWheelView.Get();
    if (!view || !_ColorData || !_CurrentParams) {
        return;
    }
    const int selected = view->GetSelectedColor();
    // An index outside the list, such as a negative one, sends nothing and plays no sound.
    if (selected < 0 || selected >= static_cast<int>(_ColorData->colors.size())) {
        return;
    }
    // A fresh object carries the new key, so the stored parameters keep the key they were opened
    // with.
    auto params = std::make_shared<ColorChangeParams>(_ColorData->colors[static_cast<std::size_t>(selected)].colorKey,
                                                      _CurrentParams->part, _CurrentParams->partObject);
    SendNotification(aNote, params);
    PlayGenericButtonSound(false);
}
