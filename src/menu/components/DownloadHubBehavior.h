#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
}
namespace UI {
class ScrollRect;
class Text;
} // namespace UI
class SegmentAssetsStatusVO;
class SmallIconButtonBehavior;

// The main menu's download hub: one card per segment in a horizontal strip,
// the segments with something stored first, each group under its header.
// It lays out and reports; the menu's mediator turns a card's buttons into
// the download and delete popup.
class DownloadHubBehavior : public Engine::ComponentT<DownloadHubBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<DownloadHubBehavior> aTable);

    using TextTable = std::unordered_map<std::string, WidgetData>;
    using StatusList = std::vector<std::shared_ptr<SegmentAssetsStatusVO>>;

    static constexpr float ITEM_SPACING = 25.0f;
    static constexpr const char* SEGMENT_ICONS = "UI/SegmentIcons/segmentIcon_";

    FreshOnCopy<std::function<void(const std::string&)>> OnButtonClick;
    // (index in the list given to PopulateSegmentItems)
    FreshOnCopy<std::function<void(int)>> OnDownloadModels;
    FreshOnCopy<std::function<void(int)>> OnDeleteModels;

    Engine::Ref<Engine::GameObject> ItemTemplate;
    Engine::Ref<Engine::GameObject> HeaderTemplate;
    Engine::Ref<Engine::GameObject> ItemList;
    Engine::Ref<Engine::GameObject> CursorBackground;
    Engine::Ref<Engine::GameObject> Cursor;
    Engine::Ref<SmallIconButtonBehavior> BackButton;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::ScrollRect> ScrollRect;
    float _itemsPerScreen = 2.5f;

    void SetUIData(const TextTable& aData);
    void PopulateSegmentItems(const StatusList& aList);
    static void SortByDownloadStatus(const StatusList& aList, std::vector<int>& aDownloaded,
                                     std::vector<int>& aAvailable);
    void SetItemData(Engine::GameObject* aItem, const SegmentAssetsStatusVO& aStatus, int aIndex, bool aShowSeparator);
    void SetHeaderData(Engine::GameObject* aHeader, const std::string& aTitle, const std::string& aSubtitle,
                       int aCount);

    // Cards and headers in display order (headers first), for tests and dumps.
    const std::vector<Engine::Ref<Engine::GameObject>>& GetItems() const { return _items; }
    const std::vector<Engine::Ref<Engine::GameObject>>& GetHeaders() const { return _headers; }
    float GetItemSize() const { return _itemSize; }
    // The card width for a strip aVisible wide: aFormula (the width per
    // screen) where a whole number of cards fills the strip; else the width
    // at which the nearest whole number of cards fills it, so that no card is
    // cut at the strip's edge before it is scrolled.
    static float FittedItemSize(float aFormula, float aVisible);
    // The status list last shown, in the mediator's order.
    const StatusList& GetSegmentsData() const { return _segmentsData; }
    float GetCursorSize() const { return _cursorSize; }
    const std::string& GetDownloadModelsLabel() const { return _downloadModelsLabel; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void PlaceCursor();
    // Card widths and places, headers, content width and cursor for the strip's width.
    void LayOutCards();
    float StripWidth() const;

    float _itemSize = 480.0f;
    // The strip's width the cards were last laid out for.
    float _stripWidth = 0.0f;
    // Per header, the number of cards before it.
    std::vector<std::size_t> _headerOffsets;
    float _cursorXMin = 0.0f;
    float _cursorXMax = 0.0f;
    float _cursorSize = 0.0f;
    std::string _downloadedSegmentsTitle;
    std::string _downloadedSegmentsSubtitle;
    std::string _availableSegmentsTitle;
    std::string _availableSegmentsSubtitle;
    std::string _downloadModelsLabel;
    std::string _deleteModelsLabel;
    std::string _allModelsDownloadedLabel;
    StatusList _segmentsData;
    std::vector<Engine::Ref<Engine::GameObject>> _items;
    std::vector<Engine::Ref<Engine::GameObject>> _headers;
};
