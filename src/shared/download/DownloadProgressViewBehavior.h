#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace UI {
class Image;
class Text;
} // namespace UI
class BigIconButtonBehavior;
class DownloadProgressShowParams;

// The download popup: a status text, a percentage, a progress ring that
// never goes backwards, and a cancel button.
class DownloadProgressViewBehavior : public Engine::ComponentT<DownloadProgressViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<DownloadProgressViewBehavior> aTable);
    static constexpr const char* CANCEL_BUTTON_KEY = "cancelButton";

    // (button id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<BigIconButtonBehavior> CancelButton;
    Engine::Ref<UI::Text> StatusLabel;
    Engine::Ref<UI::Image> ProgressCircle;
    Engine::Ref<UI::Text> ProgressPercent;

    void Init(const DownloadProgressShowParams& aParams);
    // None keeps the current text.
    void SetStatusLabel(const std::optional<std::string>& aText);
    // Below the shown percentage: ignored.
    void SetProgress(std::int32_t aPercent);
    // The ring's colour and the cancel button's image colour.
    void ApplyColor(const Render::Color& aColor);
    std::int32_t GetProgress() const { return _Progress; }
    // Element data by element name; "cancelButton" fills and themes the cancel button.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void OnButtonClick(const std::string& aId);

protected:
    void OnStart() override;

private:
    std::int32_t _Progress = 0;
    std::optional<std::string> _StatusLabel;
};
