#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class SmallIconButtonBehavior;
namespace UI {
class Text;
}

// The specifications of one bike: a collapsible chapter per group, each
// hanging below the previous chapter's rows so that opening or closing one
// moves every later one; a chapter's rows run down two columns.
class SpecsViewBehavior : public Engine::ComponentT<SpecsViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SpecsViewBehavior> aTable);
    // Background of an open chapter: white at 20 of 255.
    static constexpr float OPEN_BACKGROUND_ALPHA = 20.0f / 255.0f;

    struct SPEC_ITEM {
        std::string leftSideString;
        std::string rightSideString;
        Engine::Ref<Engine::GameObject> gameObject;
    };
    struct SPEC_CHAPTER {
        SPEC_CHAPTER(std::string aTitle, Engine::GameObject* aObject) : title(std::move(aTitle)), gameObject(aObject) {}
        std::string title;
        Engine::Ref<Engine::GameObject> gameObject;
        float contentHeight = 0.0f;
        std::vector<SPEC_ITEM> items;
        bool open = false;
    };
    // Element -> key -> text ("label", "id").
    using UIData = std::map<std::string, std::map<std::string, std::string>>;

    SpecsViewBehavior() = default;
    // Copied by its property table (Instantiate).
    SpecsViewBehavior(const SpecsViewBehavior&) = delete;

    // Template values.
    Engine::Ref<Engine::GameObject> ChaptersList;
    Engine::Ref<Engine::GameObject> ChapterTemplate;
    Engine::Ref<Engine::GameObject> SpecItemTemplate;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;

    void SetUIData(const UIData& aData);
    void SetTitleForBike(const std::string& aBikeName);
    void Cleanup();
    int AddChapter(const std::string& aTitle);
    void AddSpecToChapter(int aIndex, int aLineIndex, int aLineCount, const std::string& aLeftString,
                          const std::string& aRightString, bool aRightSide);
    void UpdateChapterContentHeight(int aIndex, int aLineCount);
    void UpdateChapterSeparators();
    void ResizeChaptersList();
    void OnExpandChapter(int aIndex);
    void OnCollapseChapter(int aIndex);
    void ExpandChapter(int aIndex) { OnExpandChapter(aIndex); }
    void CollapseChapter(int aIndex) { OnCollapseChapter(aIndex); }
    void ApplyTheme() {}

    const std::vector<SPEC_CHAPTER>& GetChapters() const { return _chapters; }
    float GetRowHeight() const;
    float GetChapterHeight() const;

protected:
    void OnAwake() override;

private:
    void OnClickHandler(const std::string& aId);
    void SetOpen(int aIndex, bool aOpen);

    Engine::Ref<SmallIconButtonBehavior> _closeButton;
    Engine::Ref<UI::Text> _title;
    Engine::Ref<UI::Text> _subTitle;
    std::string _titleBaseString;
    // The bike the title names, so that new texts keep naming it.
    std::string _bikeName;
    bool _hasBikeName = false;
    std::vector<SPEC_CHAPTER> _chapters;
};
