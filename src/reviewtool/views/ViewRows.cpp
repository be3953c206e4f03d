/*
 * Helpers for views that build lists of rows from templates: emptying and filling a container,
 * finding its scroll rect, and fitting texts, row heights and columns to the space there is. The
 * functions keep no state between calls and work on the objects passed in. A list is typically
 * rebuilt with Clear followed by one Add per row.
 */
#include "src/reviewtool/views/ViewRows.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace ReviewTool::ViewRows {

void Clear(Engine::GameObject* aContainer)
{
    if (!aContainer)
        return;
    Engine::Transform* transform = aContainer->GetTransform();
    // Counts down because detaching a row moves the later ones forward; counting up would skip
    // every second row.
    for (int i = transform->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* row = transform->GetChild(i)->GetGameObject();
        row->GetTransform()->SetParent(nullptr, false);
        Engine::Destroy(row);
    }
}

Engine::GameObject* Add(Engine::GameObject* aContainer, const char* aTemplate, const std::string& aName)
{
    if (!aContainer)
        return nullptr;
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(aTemplate);
    Engine::GameObject* row = original ? Engine::Instantiate(original) : nullptr;
    if (!row)
        return nullptr;
    if (!aName.empty())
        row->SetName(aName);
    row->GetTransform()->SetParent(aContainer->GetTransform(), false);
    // A template stored inactive still gives a visible row.
    row->SetActive(true);
    return row;
}

UI::ScrollRect* ScrollOf(Engine::GameObject* aContainer)
{
    Engine::GameObject* parent = aContainer ? aContainer->GetParentObject() : nullptr;
    auto* scroll = parent ? parent->GetComponent<UI::ScrollRect>() : nullptr;
    // A scroll rect on the parent counts only if this very container is its content; one that
    // scrolls something else gives null.
    return scroll && scroll->GetContent() == UI::RectTransform::Of(aContainer) ? scroll : nullptr;
}

void SetLayoutFromTemplate(UI::LazyRows& aRows, const char* aTemplate)
{
    constexpr float kSpacing = 8.0f;
    float height = 0.0f;
    if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(aTemplate)) {
        // A preferred height of zero or less counts as unset, and the rectangle's height is tried
        // instead.
        if (auto* element = original->GetComponent<UI::LayoutElement>(); element && element->GetPreferredHeight() > 0)
            height = element->GetPreferredHeight();
        else if (UI::RectTransform* rect = UI::RectTransform::Of(original))
            height = rect->GetSizeDelta().y;
    }
    // A missing template or a height that is not positive, such as the size delta of a stretched
    // rectangle, falls back to 60.
    aRows.SetLayout(height > 0.0f ? height : 60.0f, kSpacing);
}

void SetTextFitted(UI::Text* aText, const std::string& aValue)
{
    if (!aText)
        return;
    aText->SetText(aValue);
    const auto fits = [aText] {
        const UI::TextLayout layout = aText->GetLayout();
        // The layout counts all lines the text needs and the lines it shows; more needed than
        // shown means the text is cut off.
        return layout.totalLineCount <= layout.lineCount;
    };
    if (fits())
        return;
    // Byte offsets where a character starts: the text is cut only there.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < aValue.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character. In "aéb" the bytes are 61 C3
        // A9 62, so the starts are 0, 1 and 3.
        if ((static_cast<unsigned char>(aValue[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    const auto shortened = [&aValue](std::size_t aBytes) {
        std::string text = aValue.substr(0, aBytes);
        // Blanks before the cut are dropped, so the ellipsis follows the last word directly.
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
            text.pop_back();
        return text + "\u2026";
    };
    // The most characters that still fit (none: the ellipsis alone).
    std::size_t low = 0;
    std::size_t high = starts.size();
    // A binary search: high characters are known not to fit, low ones do, or low is still 0. With
    // 8 characters of which 5 fit, it tries 4 (fits), 6 (too long) and 5 (fits), and ends with low
    // 5.
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        aText->SetText(shortened(starts[middle]));
        if (fits())
            low = middle;
        else
            high = middle;
    }
    // The last length tried may have been too long, so the result is set once more. Zero is
    // handled apart, since starts is empty for an empty value.
    aText->SetText(shortened(low == 0 ? 0 : starts[low]));
}

void PackColumns(const std::vector<Engine::GameObject*>& aColumns, Engine::GameObject* aFlexible)
{
    struct Column {
        UI::RectTransform* rect;
        bool shown;
    };
    std::vector<Column> columns;
    float left = 1.0f;
    float right = 0.0f;
    float fixed = 0.0f;
    for (Engine::GameObject* object : aColumns) {
        UI::RectTransform* rect = object ? UI::RectTransform::Of(object) : nullptr;
        if (!rect)
            continue;
        const bool shown = object->IsActiveSelf();
        columns.push_back({rect, shown});
        // Hidden columns count towards the span too. Their anchors stay untouched, which is what
        // lets them return to their old width.
        left = std::min(left, rect->GetAnchorMin().x);
        right = std::max(right, rect->GetAnchorMax().x);
        if (shown && object != aFlexible)
            fixed += rect->GetAnchorMax().x - rect->GetAnchorMin().x;
    }
    if (columns.empty() || right <= left)
        return;
    float x = left;
    for (const Column& column : columns) {
        if (!column.shown)
            continue;
        const bool flexible = column.rect->GetGameObject() == aFlexible;
        // For columns 0 to 0.2, 0.2 to 0.7 (flexible) and 0.7 to 1, hiding the first leaves fixed
        // at 0.3, so the flexible one runs from 0 to 0.7 and the last stays. With the first shown
        // again, fixed is 0.5 and the flexible one is back at 0.2 to 0.7.
        const float width = flexible ? std::max(0.0f, (right - left) - fixed)
                                     : column.rect->GetAnchorMax().x - column.rect->GetAnchorMin().x;
        column.rect->SetAnchors({x, column.rect->GetAnchorMin().y}, {x + width, column.rect->GetAnchorMax().y});
        x += width;
    }
}

} // namespace ReviewTool::ViewRows
