/*
 * Builds a vertical list by cloning templates and stacking the copies downwards, with _listHeight
 * as the running offset that AddRow advances and Clear resets. Rows take their texts and download
 * state when they are added, so SetUIData has to come before the Add calls, and a changed state
 * shows only after Clear and a refill. Clicks leave through OnClick and OnModelSelected, which are
 * looked up at click time.
 */
#include "src/menu/components/OneModelViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

void OneModelViewBehavior::OnStart()
{
    if (BigIconButtonBehavior* close = _closeButton.Get()) {
        // The listener holds a Ref instead of a bare this and checks it on each click. OnClick is
        // read then too, so its owner may assign or clear it after OnStart.
        Engine::Ref<OneModelViewBehavior> self(this);
        close->OnClick.AddListener([self](const std::string& aId) {
            if (OneModelViewBehavior* view = self.Get(); view && view->OnClick) {
                view->OnClick(aId);
            }
        });
    }
}

void OneModelViewBehavior::SetUIData(const TextTable& aData)
{
    if (BigIconButtonBehavior* close = _closeButton.Get()) {
        if (const auto it = aData.find("closeButton"); it != aData.end()) {
            close->SetData(it->second);
        }
    }
    const std::pair<const char*, std::string*> labels[] = {{"notDownloadedLabel", &_notDownloadedLabel},
                                                           {"showLabel", &_showLabel}};
    // A key that is absent leaves the earlier label as it was, so a partial table is fine. Rows
    // already in the list keep their old text.
    for (const auto& [key, field] : labels) {
        if (aData.contains(key)) {
            *field = WidgetLabel(aData, key);
        }
    }
}

void OneModelViewBehavior::Clear()
{
    Engine::GameObject* list = container.Get();
    _listHeight = 0.0f;
    if (!list) {
        return;
    }
    // Goes from the last child to the first because DestroyImmediate takes the child out at once;
    // counting upwards would shift the remaining indices and skip every other row.
    for (int i = list->GetTransform()->GetChildCount() - 1; i >= 0; --i) {
        Engine::DestroyImmediate(list->GetTransform()->GetChild(i)->GetGameObject());
    }
    WidgetUtility::SetHeight(list, 0.0f);
}

Engine::GameObject* OneModelViewBehavior::AddRow(Engine::GameObject* aTemplate, const std::string& aName)
{
    Engine::GameObject* list = container.Get();
    if (!list || !aTemplate) {
        return nullptr;
    }
    // Height comes from the template, since the copy's own size is overwritten below.
    const float height = WidgetUtility::GetHeight(aTemplate);
    Engine::GameObject* row = Engine::Instantiate(aTemplate, list->GetTransform());
    row->SetName(aName);
    row->SetActive(true);
    if (UI::RectTransform* rect = WidgetUtility::RectOf(row)) {
        // Pivot and anchors at the top edge, stretched across the parent's width, make the y
        // position a plain distance down from the top. With heights 40 and 60, the first row sits
        // at 0, the second at -40, and the list ends up 100 high.
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, -_listHeight});
        rect->SetLocalScale(glm::vec3(1.0f));
        // Has to follow SetSizeDelta, which has just zeroed the height along with the width
        // margin.
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, height);
    }
    _listHeight += height;
    WidgetUtility::SetHeight(list, _listHeight);
    return row;
}

void OneModelViewBehavior::AddSegmentItem(const std::string& aSegmentName, const Render::Color& aColor)
{
    Engine::GameObject* row = AddRow(segmentItemTemplate.Get(), "Segment_" + aSegmentName);
    // The row may be null when the container or template is not set; the segment is then left out.
    if (auto* label = row ? WidgetUtility::FindChildComponent<UI::Text>(row, "label") : nullptr) {
        label->SetText(aSegmentName);
        label->SetColor(aColor);
    }
}

void OneModelViewBehavior::AddModelItem(Segments aSegment, const std::string& aModelName, const std::string& aModelCode,
                                        bool aDownloaded, const Render::Color& aColor)
{
    Engine::GameObject* row = AddRow(modelItemTemplate.Get(), "Model_" + aModelCode);
    if (!row) {
        return;
    }
    if (auto* label = WidgetUtility::FindChildComponent<UI::Text>(row, "label")) {
        label->SetText(aModelName);
        // The name's colour tells only whether the model is stored; aColor goes to the button
        // image further down.
        label->SetColor(aDownloaded ? DOWNLOADED_LABEL_COLOR : NOT_DOWNLOADED_LABEL_COLOR);
    }
    if (Engine::GameObject* show = WidgetUtility::FindChild(row, "showButton")) {
        show->SetActive(aDownloaded);
        if (auto* image = show->GetComponent<UI::Image>()) {
            image->SetColor(aColor);
        }
        if (auto* text = show->GetComponentInChildren<UI::Text>(true)) {
            // With no label supplied, the template's own text stays.
            if (!_showLabel.empty()) {
                text->SetText(_showLabel);
            }
        }
        // Only a stored model gets a listener, so OnModelSelected never fires from here for one
        // that is not downloaded.
        auto* button = aDownloaded ? show->GetComponent<UI::Button>() : nullptr;
        if (button) {
            Engine::Ref<OneModelViewBehavior> self(this);
            // Segment and code are captured by value, as the caller's strings may be gone by the
            // time of the click.
            button->GetOnClick().AddListener([self, aSegment, aModelCode] {
                if (OneModelViewBehavior* view = self.Get(); view && view->OnModelSelected) {
                    view->OnModelSelected(aSegment, aModelCode);
                }
            });
        }
    }
    if (Engine::GameObject* note = WidgetUtility::FindChild(row, "downloaded")) {
        note->SetActive(!aDownloaded);
        if (auto* text = note->GetComponent<UI::Text>(); text && !_notDownloadedLabel.empty()) {
            text->SetText(_notDownloadedLabel);
        }
    }
}

void OneModelViewBehavior::DescribeProperties(Engine::PropertyTable<OneModelViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    // Only the scene references are listed; labels, list height and callbacks are filled in by
    // code at run time.
    aTable.Reference("_closeButton", &OneModelViewBehavior::_closeButton)
        .Reference("container", &OneModelViewBehavior::container)
        .Reference("segmentItemTemplate", &OneModelViewBehavior::segmentItemTemplate)
        .Reference("modelItemTemplate", &OneModelViewBehavior::modelItemTemplate);
}
