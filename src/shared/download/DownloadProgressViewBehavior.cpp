/*
 * Fills the download popup's widgets from Init and from later updates, and passes taps on the
 * cancel button out through OnClick. Init stores the label and percentage before writing them to
 * the widgets; OnStart writes the stored values once more and connects the button. Widget
 * references are checked before use, so a template that lacks one still gets the rest filled.
 */
#include "src/shared/download/DownloadProgressViewBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/DownloadProgressShowParams.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

void DownloadProgressViewBehavior::Init(const DownloadProgressShowParams& aParams)
{
    _StatusLabel = aParams.StatusLabel;
    // Stored before the call below so that SetProgress accepts it: a popup that last showed 80 can
    // start again at 0, which the check against going backwards would otherwise refuse.
    _Progress = aParams.Percent;
    SetStatusLabel(_StatusLabel);
    SetProgress(_Progress);
    if (BigIconButtonBehavior* cancel = CancelButton.Get()) {
        cancel->GetGameObject()->SetActive(aParams.ShowCancelButton);
    }
    if (aParams.OverrideColor) {
        ApplyColor(aParams.SegmentColor);
    }
}

void DownloadProgressViewBehavior::OnStart()
{
    if (BigIconButtonBehavior* cancel = CancelButton.Get()) {
        // The listener looks the view up through a Ref at click time instead of capturing this, so
        // it does nothing once the view is gone.
        Engine::Ref<DownloadProgressViewBehavior> self(this);
        cancel->OnClick.AddListener([self](const std::string& aId) {
            if (DownloadProgressViewBehavior* view = self.Get()) {
                view->OnButtonClick(aId);
            }
        });
    }
    SetStatusLabel(_StatusLabel);
    SetProgress(_Progress);
}

void DownloadProgressViewBehavior::SetStatusLabel(const std::optional<std::string>& aText)
{
    if (aText && StatusLabel) {
        StatusLabel->SetText(*aText);
    }
}

void DownloadProgressViewBehavior::SetProgress(std::int32_t aPercent)
{
    // An equal value passes, which lets Init and OnStart redraw the stored one. With 55 shown, 40
    // is dropped, while 60 becomes the text and fills the ring to 0.6.
    if (aPercent < _Progress) {
        return;
    }
    _Progress = aPercent;
    if (UI::Text* percent = ProgressPercent.Get()) {
        percent->SetText(std::to_string(aPercent));
    }
    if (UI::Image* ring = ProgressCircle.Get()) {
        ring->SetFillAmount(static_cast<float>(aPercent) / 100.0f);
    }
}

void DownloadProgressViewBehavior::ApplyColor(const Render::Color& aColor)
{
    if (UI::Image* ring = ProgressCircle.Get()) {
        ring->SetColor(aColor);
    }
    if (BigIconButtonBehavior* cancel = CancelButton.Get()) {
        if (auto* image = cancel->GetComponent<UI::Image>()) {
            image->SetColor(aColor);
        }
    }
}

void DownloadProgressViewBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    if (BigIconButtonBehavior* cancel = CancelButton.Get()) {
        if (const auto it = aData.find(CANCEL_BUTTON_KEY); it != aData.end()) {
            cancel->SetData(it->second);
        }
        // The theme is applied even when aData holds no entry for the button.
        cancel->ApplyTheme();
    }
    UI::Image* ring = ProgressCircle.Get();
    if (auto* themer = ring ? ring->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void DownloadProgressViewBehavior::OnButtonClick(const std::string& aId)
{
    // The local copy keeps the callable alive while it runs, since a handler may clear OnClick by
    // closing the popup.
    if (const auto click = OnClick.Get()) {
        click(aId);
    }
}

void DownloadProgressViewBehavior::DescribeProperties(Engine::PropertyTable<DownloadProgressViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("CancelButton", &DownloadProgressViewBehavior::CancelButton)
        .Reference("StatusLabel", &DownloadProgressViewBehavior::StatusLabel)
        .Reference("ProgressCircle", &DownloadProgressViewBehavior::ProgressCircle)
        .Reference("ProgressPercent", &DownloadProgressViewBehavior::ProgressPercent);
}
