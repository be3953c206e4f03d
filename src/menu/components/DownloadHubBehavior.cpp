/*
 * Lays out a horizontal strip of segment cards, those with stored content first, with a header
 * over each group and a cursor that mirrors the scroll position. SetUIData must store the texts
 * before PopulateSegmentItems builds the cards and headers from them. Building and placing are
 * separate: LayOutCards alone sets widths and positions, and OnUpdate calls it again when the
 * strip's width changes. The cards' buttons carry the segment's index in the list passed in, not
 * its place on screen, and report it through OnDownloadModels and OnDeleteModels.
 */
#include "src/menu/components/DownloadHubBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/ColorContrast.h"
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
#include <cmath>

namespace {

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// test the result once.
UI::RectTransform* RectOf(Engine::GameObject* aObject)
{
    return aObject ? dynamic_cast<UI::RectTransform*>(aObject->GetTransform()) : nullptr;
}

// The path may reach through several levels, as in "DownloadContainer/DownloadButton"; a missing
// object, child or component gives null.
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

// The segment's colour, lightened as far as it needs to read on the card.
Render::Color LightenedToRead(const Render::Color& aColour, const Render::Color& aCard)
{
    const Render::Color white{1.0f, 1.0f, 1.0f, aColour.a};
    // Mixes in white a tenth at a time and stops at the first colour with a contrast of at least 3
    // against the card, which keeps as much of the segment's hue as possible. At step 5 a channel
    // of 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6.
    for (int step = 0; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10.0f;
        const Render::Color mixed{aColour.r + (1.0f - aColour.r) * t, aColour.g + (1.0f - aColour.g) * t,
                                  aColour.b + (1.0f - aColour.b) * t, aColour.a};
        if (Render::ContrastRatio(mixed, aCard) >= 3.0) {
            return mixed;
        }
    }
    // Reached when even pure white falls short of the contrast, as on a light card.
    return white;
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
        // Clears the event first so that a click is reported once even if OnStart runs again;
        // listeners added by others before this point are dropped too.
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
    // The strip widens with the menu's panel after the cards were made.
    if (!_items.empty() && std::abs(StripWidth() - _stripWidth) > 0.5f) {
        LayOutCards();
    }
    // Runs on every update because nothing here listens for scrolling; the cursor follows by
    // reading the scroll position anew.
    PlaceCursor();
}

// Stores the texts for later use. Cards and headers copy them while being built, so a change shows
// only after the next PopulateSegmentItems.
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

// Splits the list into indices, leaving the records where they are and keeping their order within
// each group. Whatever is not NOTHING_DOWNLOADED counts as downloaded, so a partly stored segment
// belongs there; a null entry goes to the available ones. If only entries 1 and 3 of four have
// content, the results are {1, 3} and {0, 2}.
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

// Replaces all cards and headers. All three of the list and the two templates are needed; if one
// is missing, nothing is touched.
void DownloadHubBehavior::PopulateSegmentItems(const StatusList& aList)
{
    Engine::GameObject* list = ItemList.Get();
    Engine::GameObject* itemTemplate = ItemTemplate.Get();
    Engine::GameObject* headerTemplate = HeaderTemplate.Get();
    if (!list || !itemTemplate || !headerTemplate) {
        return;
    }
    // Goes backwards so that removals do not shift the indices still to come, and spares both
    // templates, which may sit in the list themselves.
    for (int i = list->GetTransform()->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = list->GetTransform()->GetChild(i)->GetGameObject();
        if (child != itemTemplate && child != headerTemplate) {
            Engine::DestroyImmediate(child);
        }
    }
    _items.clear();
    _headers.clear();
    // Kept because LayOutCards derives the content width from the number of segments.
    _segmentsData = aList;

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
            // The card hangs from the left edge and takes the lower 85 percent of the list's
            // height, leaving the top for the headers. Its width stays zero until LayOutCards.
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.85f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetLocalScale(glm::vec3(1.0f));
        }
        // Marks the border between the groups: the last downloaded card gets the separator, and
        // only if available ones follow. With two downloaded and three available, that is the card
        // at i = 1.
        const bool separator = !downloaded.empty() && !available.empty() && i + 1 == downloaded.size();
        SetItemData(item, *status, order[i], separator);
        item->SetActive(true);
        _items.emplace_back(item);
    }

    const UI::RectTransform* templateRect = RectOf(headerTemplate);
    auto addHeader = [&](const std::string& aTitle, const std::string& aSubtitle, int aCount, const char* aName) {
        Engine::GameObject* header = Engine::Instantiate(headerTemplate, list->GetTransform());
        header->SetName(aName);
        if (UI::RectTransform* rect = RectOf(header)) {
            rect->SetPivot({0.0f, 1.0f});
            rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetLocalScale(glm::vec3(1.0f));
            // The anchors meet in one point, so the size delta of zero leaves the header without
            // any extent; its size is taken over from the template.
            if (templateRect) {
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, templateRect->GetRect().width);
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, templateRect->GetRect().height);
            }
        }
        SetHeaderData(header, aTitle, aSubtitle, aCount);
        header->SetActive(true);
        _headers.emplace_back(header);
    };
    _headerOffsets.clear();
    if (!downloaded.empty()) {
        addHeader(_downloadedSegmentsTitle, _downloadedSegmentsSubtitle, static_cast<int>(downloaded.size()),
                  "DownloadedHeader");
        // An offset is the number of cards in front of the header, and each is pushed together
        // with its header so that _headers and _headerOffsets stay parallel.
        _headerOffsets.push_back(0);
    }
    if (!available.empty()) {
        addHeader(_availableSegmentsTitle, _availableSegmentsSubtitle, static_cast<int>(available.size()),
                  "AvailableHeader");
        _headerOffsets.push_back(downloaded.size());
    }
    // Comes last because it places both the cards and the headers and needs the offsets.
    LayOutCards();
}

// Zero when there is no scroll rect to measure; FittedItemSize then leaves the card width
// unfitted.
float DownloadHubBehavior::StripWidth() const
{
    const UI::ScrollRect* scroll = ScrollRect.Get();
    const UI::RectTransform* strip = scroll ? RectOf(scroll->GetGameObject()) : nullptr;
    return strip ? strip->GetRect().width : 0.0f;
}

void DownloadHubBehavior::LayOutCards()
{
    const auto screenWidth = static_cast<float>(Engine::Screen::GetWidth());
    // Remembered so that OnUpdate can tell when the strip has changed since this layout.
    _stripWidth = StripWidth();
    // The starting width divides the screen, less 50, by the cards wanted per screen: 1050 wide
    // with 4 cards gives 250. FittedItemSize then adjusts it to the strip.
    _itemSize = FittedItemSize((screenWidth - 50.0f) / _itemsPerScreen, _stripWidth);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (UI::RectTransform* rect = RectOf(_items[i].Get())) {
            rect->SetAnchoredPosition({static_cast<float>(i) * (_itemSize + ITEM_SPACING), 0.0f});
            rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, _itemSize);
        }
    }
    for (std::size_t i = 0; i < _headers.size() && i < _headerOffsets.size(); ++i) {
        if (UI::RectTransform* rect = RectOf(_headers[i].Get())) {
            // Uses the same step as the cards, one width plus one gap, so the header lines up with
            // the first card of its group.
            const auto before = static_cast<float>(_headerOffsets[i]);
            rect->SetAnchoredPosition({before * ITEM_SPACING + _itemSize * before, 0.0f});
        }
    }
    const auto n = static_cast<float>(_segmentsData.size());
    // There is one gap fewer than there are cards. With no segments the sum would be a negative
    // gap, which the maximum turns into zero.
    const float contentWidth = std::max(0.0f, _itemSize * n + (n - 1.0f) * ITEM_SPACING);
    if (UI::RectTransform* content = RectOf(ItemList.Get())) {
        // The content is pinned to the left edge and its position set back to zero, so a new
        // layout also drops any scroll offset held there.
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        content->SetLocalScale(glm::vec3(1.0f));
        content->SetSizeDelta({0.0f, 0.0f});
        content->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, contentWidth);
    }

    if (CursorBackground && Cursor) {
        const float scale = DPIUtility::UIScale();
        // Converts the screen width to UI units before taking off the margin of 90: 1920 at a
        // scale of 2 leaves 870. A scale of zero or less counts as 1, which avoids dividing by it.
        const float visible = screenWidth / (scale > 0.0f ? scale : 1.0f) - 90.0f;
        // The cursor's share of its track matches the share of the content that fits the screen.
        // On a screen 1050 wide at scale 1 the track is 960, and content of 2000 gives 1000 / 2000
        // * 960 = 480, which leaves 480 to travel. Short or empty content fills the whole track.
        _cursorSize = contentWidth > 0.0f ? std::min(visible, (screenWidth - 50.0f) / contentWidth * visible) : visible;
        WidgetUtility::SetWidth(Cursor.Get(), _cursorSize);
        _cursorXMin = 0.0f;
        _cursorXMax = visible - _cursorSize;
        PlaceCursor();
    }
}

// Adjusts the card width so that a whole number of cards fills the strip. Each card counts with
// its gap, and one gap is added to the strip because the last card has none. With a gap of 10, a
// width of 250 and a strip of 1000, 1010 / 260 is about 3.9, so four cards fit at 1010 / 4 - 10 =
// 242.5. If either input is zero or less, the given width is returned.
float DownloadHubBehavior::FittedItemSize(float aFormula, float aVisible)
{
    if (aFormula <= 0.0f || aVisible <= 0.0f) {
        return aFormula;
    }
    constexpr float kSlack = 0.01f;
    const float perStrip = (aVisible + ITEM_SPACING) / (aFormula + ITEM_SPACING);
    // At least one card, since a strip narrower than about half a card would round to zero and be
    // divided by below.
    const float whole = std::max(1.0f, std::round(perStrip));
    // A width that already fits to within a hundredth of a card is kept, which avoids tiny changes
    // of size.
    if (std::abs(perStrip - whole) <= kSlack) {
        return aFormula;
    }
    return (aVisible + ITEM_SPACING) / whole - ITEM_SPACING;
}

void DownloadHubBehavior::PlaceCursor()
{
    UI::ScrollRect* scroll = ScrollRect.Get();
    UI::RectTransform* cursor = RectOf(Cursor.Get());
    if (!scroll || !cursor) {
        return;
    }
    // Clamped so that a scroll position beyond either end cannot push the cursor off its track.
    // Halfway along, with 480 to travel, it stands at 240; its height is left alone.
    const float t = std::clamp(scroll->GetHorizontalNormalizedPosition(), 0.0f, 1.0f);
    cursor->SetAnchoredPosition({_cursorXMin + t * (_cursorXMax - _cursorXMin), cursor->GetAnchoredPosition().y});
}

// Fills one card. aIndex is the segment's place in the list given to PopulateSegmentItems, and it
// travels through the button ids back to the callbacks.
void DownloadHubBehavior::SetItemData(Engine::GameObject* aItem, const SegmentAssetsStatusVO& aStatus, int aIndex,
                                      bool aShowSeparator)
{
    if (auto* icon = Child<UI::Image>(aItem, "SegmentIcon")) {
        icon->SetSprite(Engine::Resources::Load<Render::Sprite>(SEGMENT_ICONS + aStatus.ShortName));
    }
    if (auto* name = Child<UI::Text>(aItem, "SegmentName")) {
        name->SetText(UnicodeText::ToUpper(aStatus.LongName));
        // The name is judged against the card's own background; a card without an image leaves the
        // segment's colour unchanged.
        const auto* card = aItem->GetComponent<UI::Image>();
        name->SetColor(card ? LightenedToRead(aStatus.SegmentColor, card->GetColor()) : aStatus.SegmentColor);
    }
    Engine::Ref<DownloadHubBehavior> self(this);
    const std::string id = std::to_string(aIndex);
    // Sets up one of the card's two buttons. The click listener outlives this call, so it copies
    // the Ref and the direction instead of sharing the references that bind itself uses.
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
            // The search also returns the button's own image, which has just taken the segment's
            // colour and must not be painted white with the rest.
            if (image->GetGameObject() != object) {
                image->SetColor(Render::Color(1.0f));
            }
        }
        // A label that would not read on the segment's colour turns dark.
        for (UI::Text* text : object->GetComponentsInChildren<UI::Text>(true)) {
            text->SetColor(Render::ReadableOn(aStatus.SegmentColor, text->GetColor()));
        }
        object->SetActive(aShown);
    };
    // The two conditions are independent, so a partly stored segment shows both buttons.
    bind("DownloadContainer/DownloadButton", true, aStatus.NotDownloadedSize > 0);
    bind("DeleteContainer/DeleteButton", false, aStatus.DownloadedSize > 0);
    if (auto* label = Child<UI::Text>(aItem, "DownloadContainer/DownloadLabel")) {
        // Nothing left to fetch means all is stored, unless nothing is stored either: sizes 0 and
        // 0 still show the download text, while 0 left and 500 stored show the finished one.
        const bool allStored =
            aStatus.NotDownloadedSize <= 0 && (aStatus.NotDownloadedSize != 0 || aStatus.DownloadedSize != 0);
        label->SetText(
            allStored ? _allModelsDownloadedLabel
                      : Format(_downloadModelsLabel, SizeText(aStatus.NotDownloadedSize + aStatus.DependencySize)));
    }
    if (auto* label = Child<UI::Text>(aItem, "DeleteContainer/DeleteLabel")) {
        // What deleting frees is the stored models plus the stored part of the shared content,
        // which is its total less what is still missing: 200 - 50 + 500 gives 650.
        label->SetText(Format(_deleteModelsLabel,
                              SizeText(aStatus.TotalDependencySize + aStatus.DownloadedSize - aStatus.DependencySize)));
        label->GetGameObject()->SetActive(aStatus.DownloadedSize > 0);
    }
    if (Engine::GameObject* separator = ChildObject(aItem, "DottedSeparator")) {
        separator->SetActive(aShowSeparator);
    }
}

// The count fills "{0}" in both texts; a text without the placeholder is shown as it is.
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

// Besides the fixed controls this registers the cards and headers made at run time, as internal
// references, and _itemsPerScreen as a plain field.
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
