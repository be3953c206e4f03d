/*
 * Builds the specification sheet as a chain of collapsible chapters with rows in two columns.
 * AddChapter returns an index that AddSpecToChapter and UpdateChapterContentHeight take, and the
 * content height has to be stored before a chapter is opened, because SetOpen reads it. Each
 * chapter after the first is a child of the previous one's content, so opening one moves all later
 * ones down without placing them again. The title is kept as a pattern, so texts and bike name may
 * arrive in either order.
 */
#include "src/browsing/components/SpecsViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/text/Replace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

namespace {

// Pivot at the top, anchored from aMin to aMax, aHeight high, at aPosition.
void Place(Engine::GameObject* aObject, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 aPosition, float aHeight)
{
    UI::RectTransform* rect = WidgetUtility::RectOf(aObject);
    if (!rect) {
        return;
    }
    // The height is set last because it is worked out from the anchors in force at that moment.
    rect->SetAnchors(aMin, aMax);
    rect->SetPivot(glm::vec2(0.5f, 1.0f));
    rect->SetSizeDelta(glm::vec2(0.0f));
    rect->SetAnchoredPosition(aPosition);
    rect->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, aHeight);
}

void SetText(Engine::GameObject* aParent, const std::string& aPath, const std::string& aText)
{
    if (auto* text = WidgetUtility::FindChildComponent<UI::Text>(aParent, aPath)) {
        text->SetText(aText);
    }
}

} // namespace

void SpecsViewBehavior::DescribeProperties(Engine::PropertyTable<SpecsViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("ChaptersList", &SpecsViewBehavior::ChaptersList)
        .Reference("ChapterTemplate", &SpecsViewBehavior::ChapterTemplate)
        .Reference("SpecItemTemplate", &SpecsViewBehavior::SpecItemTemplate);
}

void SpecsViewBehavior::OnAwake()
{
    _closeButton = WidgetUtility::FindChildComponent<SmallIconButtonBehavior>(GetGameObject(), "CloseButton");
    if (SmallIconButtonBehavior* close = _closeButton.Get()) {
        close->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
    }
    _title = WidgetUtility::FindChildComponent<UI::Text>(GetGameObject(), "Title");
    _subTitle = WidgetUtility::FindChildComponent<UI::Text>(GetGameObject(), "Subtitle");
}

// Shared by the close button and by SetOpen, so the listener tells the actions apart by id.
// Calling an empty std::function would throw, hence the test.
void SpecsViewBehavior::OnClickHandler(const std::string& aId)
{
    if (OnClick.Get()) {
        OnClick.Get()(aId);
    }
}

void SpecsViewBehavior::SetUIData(const UIData& aData)
{
    // Returns false only when the element itself is absent, and the caller then keeps its present
    // text. An element without a "label" key returns true with an empty string, which blanks the
    // text.
    auto label = [&aData](const char* aElement, std::string& aOut) {
        const auto element = aData.find(aElement);
        if (element == aData.end()) {
            return false;
        }
        const auto found = element->second.find("label");
        aOut = found == element->second.end() ? std::string() : found->second;
        return true;
    };
    if (SmallIconButtonBehavior* close = _closeButton.Get()) {
        const auto element = aData.find("closeButton");
        if (element != aData.end()) {
            close->SetData(WidgetData(element->second.begin(), element->second.end()));
        }
        // Runs even when no data came for the button, so a theme change alone still reaches it.
        close->ApplyTheme();
    }
    std::string text;
    if (label("title", text)) {
        // The pattern is stored with its "{0}" still in it, even when there is no title object to
        // show it.
        _titleBaseString = text;
        if (_title) {
            _title->SetText(text);
        }
        // New texts while a bike is shown would otherwise show the bare "{0}".
        if (_hasBikeName) {
            SetTitleForBike(_bikeName);
        }
    }
    if (label("subtitle", text) && _subTitle) {
        _subTitle->SetText(text);
        if (auto* themer = _subTitle->GetGameObject()->GetComponent<LabelThemer>()) {
            themer->ApplyTheme();
        }
    }
}

// The name is put into the stored pattern and not into the text on screen, so a second bike
// replaces the first: "{0} specs" gives "A specs", then "B specs". The name is remembered so that
// SetUIData can repeat this with new texts.
void SpecsViewBehavior::SetTitleForBike(const std::string& aBikeName)
{
    _bikeName = aBikeName;
    _hasBikeName = true;
    if (_title) {
        _title->SetText(Text::ReplaceAll(_titleBaseString, "{0}", aBikeName));
    }
}

void SpecsViewBehavior::Cleanup()
{
    for (const SPEC_CHAPTER& chapter : _chapters) {
        for (const SPEC_ITEM& item : chapter.items) {
            if (Engine::GameObject* row = item.gameObject.Get()) {
                Engine::Destroy(row);
            }
        }
        if (Engine::GameObject* object = chapter.gameObject.Get()) {
            // Later chapters hang inside it and go with it; detached first, as
            // the destruction waits for the end of the frame.
            object->GetTransform()->SetParent(nullptr, false);
            Engine::Destroy(object);
        }
    }
    // With the list empty, the next AddChapter counts as the first again and goes directly under
    // ChaptersList. The title and the bike name are kept.
    _chapters.clear();
}

float SpecsViewBehavior::GetRowHeight() const
{
    return SpecItemTemplate ? WidgetUtility::GetHeight(SpecItemTemplate.Get()) : 0.0f;
}

float SpecsViewBehavior::GetChapterHeight() const
{
    return ChapterTemplate ? WidgetUtility::GetHeight(ChapterTemplate.Get()) : 0.0f;
}

// Gives the position of the new chapter, or -1 when the template, the list or the previous
// chapter's content is missing; in that case nothing is created. The other methods ignore an index
// of -1.
int SpecsViewBehavior::AddChapter(const std::string& aTitle)
{
    Engine::GameObject* original = ChapterTemplate.Get();
    Engine::GameObject* list = ChaptersList.Get();
    if (!original || !list) {
        return -1;
    }
    const bool first = _chapters.empty();
    // Chapter 0 goes into the list, chapter 1 into the content of chapter 0, chapter 2 into that
    // of chapter 1. Chapters can therefore only be added at the end.
    Engine::GameObject* parent =
        first ? list : WidgetUtility::FindChild(_chapters.back().gameObject.Get(), "ChapterContent");
    if (!parent) {
        return -1;
    }
    const float height = GetChapterHeight();
    Engine::GameObject* chapter = Engine::Instantiate(original, parent->GetTransform());
    // Named by its title, so that scripts and dumps find each chapter.
    chapter->SetName(aTitle);
    chapter->SetActive(true);
    if (first) {
        Place(chapter, glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.0f), height);
    } else {
        // Anchored to the bottom edge of the previous content with its pivot at the top, the
        // chapter hangs just below that content and follows the edge as it grows or shrinks.
        Place(chapter, glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.0f), height);
    }
    if (auto* text = chapter->GetComponentInChildren<UI::Text>(true)) {
        text->SetText(aTitle);
    }
    // Taken before the chapter is stored, so it equals the place the chapter gets. The buttons
    // capture it by value, which relies on chapters not being removed singly or reordered.
    const int index = static_cast<int>(_chapters.size());
    if (auto* expand = WidgetUtility::FindChildComponent<UI::Button>(chapter, "ExpandButton")) {
        expand->GetOnClick().AddListener([this, index] { OnExpandChapter(index); });
    }
    if (auto* collapse = WidgetUtility::FindChildComponent<UI::Button>(chapter, "CollapseButton")) {
        collapse->GetOnClick().AddListener([this, index] { OnCollapseChapter(index); });
    }
    _chapters.emplace_back(aTitle, chapter);
    // Room for the headers only, as for closed chapters: three of height 40 give 120.
    WidgetUtility::SetHeight(list, height * static_cast<float>(_chapters.size()));
    return index;
}

// Lines count from 1 to aLineCount within a column. The row goes into the chapter's container, and
// a chapter or container that cannot be found means no row is made.
void SpecsViewBehavior::AddSpecToChapter(int aIndex, int aLineIndex, int aLineCount, const std::string& aLeftString,
                                         const std::string& aRightString, bool aRightSide)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_chapters.size()) || !SpecItemTemplate) {
        return;
    }
    Engine::GameObject* container = WidgetUtility::FindChild(
        _chapters[static_cast<std::size_t>(aIndex)].gameObject.Get(), "ChapterContent/SpecsContainer");
    if (!container) {
        return;
    }
    Engine::GameObject* row = Engine::Instantiate(SpecItemTemplate.Get(), container->GetTransform());
    row->SetActive(true);
    const float h = GetRowHeight();
    const float y = h * static_cast<float>(aLineCount - aLineIndex + 1);
    if (aRightSide) {
        // The columns end at 0.49 and start at 0.51, which leaves a gap of two hundredths of the
        // width between them.
        Place(row, glm::vec2(0.51f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.0f, y), h);
    } else {
        Place(row, glm::vec2(0.0f, 0.0f), glm::vec2(0.49f, 0.0f), glm::vec2(0.0f, y), h);
    }
    SetText(row, "LeftSideLabel", aLeftString);
    SetText(row, "RightSideLabel", aRightString);
    // The left column's last row closes the chapter without a line.
    if (aLineIndex == aLineCount) {
        WidgetUtility::SetActive(WidgetUtility::FindChild(row, "Separator"), false);
    }
}

// Only stores the height, three rows of 30 giving 90. Nothing on screen changes until SetOpen or
// ResizeChaptersList reads it.
void SpecsViewBehavior::UpdateChapterContentHeight(int aIndex, int aLineCount)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(_chapters.size())) {
        _chapters[static_cast<std::size_t>(aIndex)].contentHeight = GetRowHeight() * static_cast<float>(aLineCount);
    }
}

void SpecsViewBehavior::SetOpen(int aIndex, bool aOpen)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_chapters.size())) {
        return;
    }
    // The listener is told before anything changes, so during the callback the chapter is still in
    // its former state.
    OnClickHandler(aOpen ? "expand_chapter" : "collapse_chapter");
    SPEC_CHAPTER& chapter = _chapters[static_cast<std::size_t>(aIndex)];
    // Has to be set before the two calls at the end, which both work from this flag.
    chapter.open = aOpen;
    Engine::GameObject* object = chapter.gameObject.Get();
    const float height = aOpen ? chapter.contentHeight : 0.0f;
    WidgetUtility::SetHeight(WidgetUtility::FindChild(object, "ChapterContent/SpecsContainer"), height);
    // This is the edge the next chapter is anchored to, so changing the height here is what moves
    // the later chapters.
    WidgetUtility::SetHeight(WidgetUtility::FindChild(object, "ChapterContent"), height);
    // The two buttons exclude each other: a closed chapter offers only expanding, an open one only
    // collapsing.
    WidgetUtility::SetActive(WidgetUtility::FindChild(object, "ExpandButton"), !aOpen);
    WidgetUtility::SetActive(WidgetUtility::FindChild(object, "CollapseButton"), aOpen);
    ResizeChaptersList();
    UpdateChapterSeparators();
}

void SpecsViewBehavior::OnExpandChapter(int aIndex)
{
    SetOpen(aIndex, true);
}

void SpecsViewBehavior::OnCollapseChapter(int aIndex)
{
    SetOpen(aIndex, false);
}

// Adds up all headers and the content of the open chapters. With headers of 40, three chapters and
// the second open at 90, the result is 210.
void SpecsViewBehavior::ResizeChaptersList()
{
    Engine::GameObject* chapters = WidgetUtility::FindChild(GetGameObject(), "Specs/Chapters");
    if (!ChapterTemplate || !chapters) {
        return;
    }
    float height = 0.0f;
    for (const SPEC_CHAPTER& chapter : _chapters) {
        height += GetChapterHeight() + (chapter.open ? chapter.contentHeight : 0.0f);
    }
    WidgetUtility::SetHeight(chapters, height);
}

// An open chapter gets a line below it and a tinted background; a closed one has neither.
void SpecsViewBehavior::UpdateChapterSeparators()
{
    if (_chapters.empty()) {
        return;
    }
    for (const SPEC_CHAPTER& chapter : _chapters) {
        Engine::GameObject* object = chapter.gameObject.Get();
        if (!object) {
            continue;
        }
        WidgetUtility::SetActive(WidgetUtility::FindChild(object, "BottomSeparator"), chapter.open);
        if (auto* background = WidgetUtility::FindChildComponent<UI::Image>(object, "Background")) {
            background->SetColor(Render::Color(1.0f, 1.0f, 1.0f, chapter.open ? OPEN_BACKGROUND_ALPHA : 0.0f));
        }
    }
    // The last chapter keeps its line even when closed, so the list always ends in one. This must
    // come after the loop, which would switch it off again.
    WidgetUtility::SetActive(WidgetUtility::FindChild(_chapters.back().gameObject.Get(), "BottomSeparator"), true);
}
