/*
 * Fills the download-bikes popup and passes its button clicks on. SetUIData comes first: it keeps
 * the caption, download and size texts as templates, which Init then completes with the bike's
 * name, its segment and the sizes. Init works with whatever templates are stored at that moment,
 * so it has to run again after a later SetUIData for new wording to show. The three buttons share
 * one listener, which hands the clicked id to OnClick.
 */
#include "src/menu/components/DownloadBikesViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/text/Replace.h"
#include "platform/ui/Text.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

std::string FormatSize(const std::string& aLabel, const std::string& aSize)
{
    return Text::ReplaceAll(aLabel, "{0}", aSize);
}

} // namespace

void DownloadBikesViewBehavior::OnStart()
{
    // The listener keeps a Ref and resolves it at click time, so a click that finds no view is
    // dropped instead of going through a stale pointer.
    Engine::Ref<DownloadBikesViewBehavior> self(this);
    auto report = [self](const std::string& aId) {
        if (DownloadBikesViewBehavior* view = self.Get()) {
            view->OnButtonClick(aId);
        }
    };
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener(report);
    }
    for (BigIconButtonBehavior* button : {DownloadBikeButton.Get(), DownloadRemainingBikesButton.Get()}) {
        if (button) {
            button->OnClick.AddListener(report);
        }
    }
}

void DownloadBikesViewBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

void DownloadBikesViewBehavior::SetUIData(const TextTable& aData)
{
    if (UI::Text* title = Title.Get(); title && aData.contains("title")) {
        title->SetText(WidgetLabel(aData, "title"));
    }
    // A key absent from the table leaves its stored text as it was, so a partial table changes
    // just what it names.
    const std::pair<const char*, std::string*> labels[] = {
        {"caption", &_captionLabel}, {"downloadLabel", &_downloadLabel}, {"downloadSizeLabel", &_downloadSizeLabel}};
    for (const auto& [key, field] : labels) {
        if (aData.contains(key)) {
            *field = WidgetLabel(aData, key);
        }
    }
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        if (const auto it = aData.find("closeButton"); it != aData.end()) {
            close->SetData(it->second);
        }
    }
    const std::pair<const char*, BigIconButtonBehavior*> buttons[] = {
        {"downloadBikeButton", DownloadBikeButton.Get()},
        {"downloadRemainingBikesButton", DownloadRemainingBikesButton.Get()}};
    for (const auto& [key, button] : buttons) {
        if (!button) {
            continue;
        }
        if (const auto it = aData.find(key); it != aData.end()) {
            button->SetData(it->second);
        }
        // The theme is applied even when the table has no entry for the button.
        button->ApplyTheme();
    }
}

void DownloadBikesViewBehavior::Init(const DownloadBikesParams& aParams)
{
    if (UI::Text* title = Title.Get()) {
        title->SetColor(aParams.SegmentColor);
    }
    if (UI::Text* caption = Caption.Get()) {
        // "{0}" is filled before "{1}": the template "{0} ({1})" with "Bike A" and "Segment B"
        // becomes "Bike A (Segment B)".
        caption->SetText(
            Text::ReplaceAll(Text::ReplaceAll(_captionLabel, "{0}", aParams.BikeName), "{1}", aParams.SegmentName));
    }
    if (BigIconButtonBehavior* bike = DownloadBikeButton.Get()) {
        // The label is built by joining, not from a "{0}" template: "Download" and "Bike A" give
        // "Download Bike A".
        bike->UpdateLabel(_downloadLabel + " " + aParams.BikeName);
        bike->ApplyTheme();
    }
    if (BigIconButtonBehavior* remaining = DownloadRemainingBikesButton.Get()) {
        remaining->ApplyTheme();
        // When RemainingEnabled is false the button is made inert but not hidden; its size text,
        // set further down, is hidden.
        remaining->SetInteractable(aParams.RemainingEnabled);
    }
    if (UI::Text* left = LeftDownloadSizeLabel.Get()) {
        left->SetText(FormatSize(_downloadSizeLabel, aParams.BikeSize));
    }
    if (UI::Text* right = RightDownloadSizeLabel.Get()) {
        right->SetText(FormatSize(_downloadSizeLabel, aParams.RemainingBikesSize));
        right->GetGameObject()->SetActive(aParams.RemainingEnabled);
    }
}

void DownloadBikesViewBehavior::DescribeProperties(Engine::PropertyTable<DownloadBikesViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &DownloadBikesViewBehavior::Title)
        .Reference("Caption", &DownloadBikesViewBehavior::Caption)
        .Reference("LeftDownloadSizeLabel", &DownloadBikesViewBehavior::LeftDownloadSizeLabel)
        .Reference("RightDownloadSizeLabel", &DownloadBikesViewBehavior::RightDownloadSizeLabel)
        .Reference("CloseButton", &DownloadBikesViewBehavior::CloseButton)
        .Reference("DownloadBikeButton", &DownloadBikesViewBehavior::DownloadBikeButton)
        .Reference("DownloadRemainingBikesButton", &DownloadBikesViewBehavior::DownloadRemainingBikesButton);
}
