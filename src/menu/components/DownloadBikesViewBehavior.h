#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace UI {
class Text;
} // namespace UI
class BigIconButtonBehavior;
class DownloadBikesParams;
class SmallIconButtonBehavior;

// The download-bikes popup: a caption naming the bike and its segment, a
// button for this bike and one for the segment's remaining bikes, each with
// its download size, and a close button. Reports "close", "download_bike"
// and "download_remaining_bikes" through OnClick.
class DownloadBikesViewBehavior : public Engine::ComponentT<DownloadBikesViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<DownloadBikesViewBehavior> aTable);
    using TextTable = std::unordered_map<std::string, WidgetData>;

    // (button id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> Caption;
    Engine::Ref<UI::Text> LeftDownloadSizeLabel;
    Engine::Ref<UI::Text> RightDownloadSizeLabel;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> DownloadBikeButton;
    Engine::Ref<BigIconButtonBehavior> DownloadRemainingBikesButton;

    // Keys "title", "caption" ("{0}" the bike, "{1}" the segment),
    // "downloadSizeLabel" ("{0}" a size text), "downloadLabel", and the
    // buttons' "closeButton", "downloadBikeButton", "downloadRemainingBikesButton".
    void SetUIData(const TextTable& aData);
    void Init(const DownloadBikesParams& aParams);
    void OnButtonClick(const std::string& aId);

protected:
    void OnStart() override;

private:
    std::string _captionLabel;
    std::string _downloadLabel;
    std::string _downloadSizeLabel;
};
