#include "src/menu/components/DownloadHubBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/text/Replace.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/utilities/formatting/StringUtility.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>
#include <charconv>

namespace {

UI::RectTransform* RectOf(Engine::GameObject* aObject)
{
    return aObject ? dynamic_cast<UI::RectTransform*>(aObject->GetTransform()) : nullptr;
}

template <class C>
C* Child(Engine::GameObject* aObject, const char* aPath)
{
    Engine::Transform* child = aObject ? aObject->GetTransform()->Find(aPath) : nullptr;
    return child ? child->GetGameObject()->GetComponent<C>() : nullptr;
}

Engine::GameObject* ChildObject(Engine::GameObject* aObject, const char* aPath)
{
    Engine::Transform* child = aObject ? aObject->GetTransform()->Find(aPath) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

std::string Format(const std::string& aText, const std::string& aValue)
{
    return Text::ReplaceAll(aText, "{0}", aValue);
}

std::string SizeText(std::int64_t aBytes)
{
    return FormatUtil::BytesToString(static_cast<double>(aBytes), true, true);
}

} // namespace

void DownloadHubBehavior::OnStart()
{
    if (SmallIconButtonBehavior* back = BackButton.Get()) {
        Engine::Ref<DownloadHubBehavior> self(this);
        back->OnClick.RemoveAllListeners();
        back->OnClick.AddListener([self](const std::string& aId) {
            if (DownloadHubBehavior* hub = self.Get(); hub && hub->OnButtonClick) {
                hub->OnButtonClick(aId);
            }
        });
    }
}

void DownloadHubBehavior::OnUpdate()
{
    PlaceCursor();
}

void DownloadHubBehavior::SetUIData(const TextTable& aData)
{
    if (UI::Text* title = Title.Get(); title && aData.contains("downloadHubTitle")) {
        title->SetText(StringUtility::FirstLetterUppercase_Multiple(WidgetLabel(aData, "downloadHubTitle")));
    }
    if (const auto back = aData.find("downloadHubBackButton"); back != aData.end() && BackButton) {
        BackButton->SetData(back->second);
    }
    const std::pair<const char*, std::string*> labels[] = {{"downloadedSegmentsTitle", &_downloadedSegmentsTitle},
                                                           {"downloadedSegmentsSubtitle", &_downloadedSegmentsSubtitle},
                                                           {"availableSegmentsTitle", &_availableSegmentsTitle},
                                                           {"availableSegmentsSubtitle", &_availableSegmentsSubtitle},
                                                           {"downloadModelsLabel", &_downloadModelsLabel},
                                                           {"deleteModelsLabel", &_deleteModelsLabel},
                                                           {"allModelsDownloadedLabel", &_allModelsDownloadedLabel}};
    for (const auto& [key, field] : labels) {
        if (aData.contains(key)) {
            *field = WidgetLabel(aData, key);
        }
    }
}

void DownloadHubBehavior::SortByDownloadStatus(const StatusList& aList, std::vector<int>& aDownloaded,
                                               std::vector<int>& aAvailable)
{
    aDownloaded.clear();
    aAvailable.clear();
    for (std::size_t i = 0; i < aList.size(); ++i) {
        const bool stored = aList[i] && aList[i]->Status != SEGMENT_ASSETS_STATUS::NOTHING_DOWNLOADED;
        (stored ? aDownloaded : aAvailable).push_back(static_cast<int>(i));
    }
}

void DownloadHubBehavior::PopulateSegmentItems(const StatusList& aList)
{
    Engine::GameObject* list = ItemList.Get();
    Engine::GameObject* itemTemplate = ItemTemplate.Get();
    Engine::GameObject* headerTemplate = HeaderTemplate.Get();
    if (!list || !itemTemplate || !headerTemplate) {
        return;
    }
    for (int i = list->GetTransform()->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = list->GetTransform()->GetChild(i)->GetGameObject();
        if (child != itemTemplate && child != headerTemplate) {
            Engine::DestroyImmediate(child);
        }
    }
    _items.clear();
    _headers.clear();
    _segmentsData = aList;
    const auto screenWidth = static_cast<float>(Engine::Screen::GetWidth());
    _itemSize = (screenWidth - 50.0f) / _itemsPerScreen;

    std::vector<int> downloaded;
    std::vector<int> available;
    SortByDownloadStatus(aList, downloaded, available);
    std::vector<int> order = downloaded;
    order.insert(order.end(), available.begin(), available.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& status = aList[static_cast<std::size_t>(order[i])];
        if (!status) {
            continue;
        }
        Engine::GameObject* item = Engine::Instantiate(itemTemplate, list->GetTransform());
        item->SetName("Segment_" + status->ShortName);
        if (UI::RectTransform* rect = RectOf(item)) {
            rect->SetPivot({0.0f, 0.5f});
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.85f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetLocalScale(glm::vec3(1.0f));
            rect->SetAnchoredPosition({static_cast<float>(i) * (_itemSize + ITEM_SPACING), 0.0f});
            rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, _itemSize);
        }
        const bool separator = !downloaded.empty() && !available.empty() && i + 1 == downloaded.size();
        SetItemData(item, *status, order[i], separator);
        item->SetActive(true);
        _items.emplace_back(item);
    }

    const auto n = static_cast<float>(aList.size());
    if (UI::RectTransform* content = RectOf(list)) {
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        content->SetLocalScale(glm::vec3(1.0f));
        content->SetSizeDelta({0.0f, 0.0f});
        content->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal,
                                           std::max(0.0f, _itemSize * n + (n - 1.0f) * ITEM_SPACING));
    }

    const UI::RectTransform* templateRect = RectOf(headerTemplate);
    auto addHeader = [&](float aX, const std::string& aTitle, const std::string& aSubtitle, int aCount,
                         const char* aName) {
        Engine::GameObject* header = Engine::Instantiate(headerTemplate, list->GetTransform());
        header->SetName(aName);
        if (UI::RectTransform* rect = RectOf(header)) {
            rect->SetPivot({0.0f, 1.0f});
            rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetLocalScale(glm::vec3(1.0f));
            rect->SetAnchoredPosition({aX, 0.0f});
            if (templateRect) {
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, templateRect->GetRect().width);
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, templateRect->GetRect().height);
            }
        }
        SetHeaderData(header, aTitle, aSubtitle, aCount);
        header->SetActive(true);
        _headers.emplace_back(header);
    };
    if (!downloaded.empty()) {
        addHeader(0.0f, _downloadedSegmentsTitle, _downloadedSegmentsSubtitle, static_cast<int>(downloaded.size()),
                  "DownloadedHeader");
    }
    if (!available.empty()) {
        const auto d = static_cast<float>(downloaded.size());
        addHeader(d * ITEM_SPACING + _itemSize * d, _availableSegmentsTitle, _availableSegmentsSubtitle,
                  static_cast<int>(available.size()), "AvailableHeader");
    }

    if (CursorBackground && Cursor) {
        const float scale = DPIUtility::UIScale();
        const float visible = screenWidth / (scale > 0.0f ? scale : 1.0f) - 90.0f;
        const float contentWidth = _itemSize * n + (n - 1.0f) * ITEM_SPACING;
        _cursorSize = contentWidth > 0.0f ? std::min(visible, (screenWidth - 50.0f) / contentWidth * visible) : visible;
        WidgetUtility::SetWidth(Cursor.Get(), _cursorSize);
        _cursorXMin = 0.0f;
        _cursorXMax = visible - _cursorSize;
        PlaceCursor();
    }
}

void DownloadHubBehavior::PlaceCursor()
{
    UI::ScrollRect* scroll = ScrollRect.Get();
    UI::RectTransform* cursor = RectOf(Cursor.Get());
    if (!scroll || !cursor) {
        return;
    }
    const float t = std::clamp(scroll->GetHorizontalNormalizedPosition(), 0.0f, 1.0f);
    cursor->SetAnchoredPosition({_cursorXMin + t * (_cursorXMax - _cursorXMin), cursor->GetAnchoredPosition().y});
}

void DownloadHubBehavior::SetItemData(Engine::GameObject* aItem, const SegmentAssetsStatusVO& aStatus, int aIndex,
                                      bool aShowSeparator)
{
    if (auto* icon = Child<UI::Image>(aItem, "SegmentIcon")) {
        icon->SetSprite(Engine::Resources::Load<Render::Sprite>(SEGMENT_ICONS + aStatus.ShortName));
    }
    if (auto* name = Child<UI::Text>(aItem, "SegmentName")) {
        name->SetText(UnicodeText::ToUpper(aStatus.LongName));
        name->SetColor(aStatus.SegmentColor);
    }
    Engine::Ref<DownloadHubBehavior> self(this);
    const std::string id = std::to_string(aIndex);
    auto bind = [&](const char* aPath, bool aDownload, bool aShown) {
        auto* button = Child<SmallIconButtonBehavior>(aItem, aPath);
        if (!button) {
            return;
        }
        button->SetData(WidgetData{{"id", id}});
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([self, aDownload](const std::string& aId) {
            DownloadHubBehavior* hub = self.Get();
            int index = -1;
            if (!hub || std::from_chars(aId.data(), aId.data() + aId.size(), index).ec != std::errc()) {
                return;
            }
            if (aDownload && hub->OnDownloadModels) {
                hub->OnDownloadModels(index);
            } else if (!aDownload && hub->OnDeleteModels) {
                hub->OnDeleteModels(index);
            }
        });
        Engine::GameObject* object = button->GetGameObject();
        if (auto* look = object->GetComponent<UI::Image>()) {
            look->SetColor(aStatus.SegmentColor);
        }
        for (UI::Image* image : object->GetComponentsInChildren<UI::Image>(true)) {
            if (image->GetGameObject() != object) {
                image->SetColor(Render::Color(1.0f));
            }
        }
        object->SetActive(aShown);
    };
    bind("DownloadContainer/DownloadButton", true, aStatus.NotDownloadedSize > 0);
    bind("DeleteContainer/DeleteButton", false, aStatus.DownloadedSize > 0);
    if (auto* label = Child<UI::Text>(aItem, "DownloadContainer/DownloadLabel")) {
        const bool allStored =
            aStatus.NotDownloadedSize <= 0 && (aStatus.NotDownloadedSize != 0 || aStatus.DownloadedSize != 0);
        label->SetText(
            allStored ? _allModelsDownloadedLabel
                      : Format(_downloadModelsLabel, SizeText(aStatus.NotDownloadedSize + aStatus.DependencySize)));
    }
    if (auto* label = Child<UI::Text>(aItem, "DeleteContainer/DeleteLabel")) {
        label->SetText(Format(_deleteModelsLabel,
                              SizeText(aStatus.TotalDependencySize + aStatus.DownloadedSize - aStatus.DependencySize)));
        label->GetGameObject()->SetActive(aStatus.DownloadedSize > 0);
    }
    if (Engine::GameObject* separator = ChildObject(aItem, "DottedSeparator")) {
        separator->SetActive(aShowSeparator);
    }
}

void DownloadHubBehavior::SetHeaderData(Engine::GameObject* aHeader, const std::string& aTitle,
                                        const std::string& aSubtitle, int aCount)
{
    const std::string count = std::to_string(aCount);
    if (auto* title = Child<UI::Text>(aHeader, "Title")) {
        title->SetText(Format(aTitle, count));
    }
    if (auto* subtitle = Child<UI::Text>(aHeader, "Subtitle")) {
        subtitle->SetText(Format(aSubtitle, count));
    }
}

void DownloadHubBehavior::DescribeProperties(Engine::PropertyTable<DownloadHubBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("ItemTemplate", &DownloadHubBehavior::ItemTemplate)
        .Reference("HeaderTemplate", &DownloadHubBehavior::HeaderTemplate)
        .Reference("ItemList", &DownloadHubBehavior::ItemList)
        .Reference("CursorBackground", &DownloadHubBehavior::CursorBackground)
        .Reference("Cursor", &DownloadHubBehavior::Cursor)
        .Reference("BackButton", &DownloadHubBehavior::BackButton)
        .Reference("Title", &DownloadHubBehavior::Title)
        .Reference("ScrollRect", &DownloadHubBehavior::ScrollRect)
        .Field("_itemsPerScreen", &DownloadHubBehavior::_itemsPerScreen)
        .InternalReference("_items", &DownloadHubBehavior::_items)
        .InternalReference("_headers", &DownloadHubBehavior::_headers);
}
