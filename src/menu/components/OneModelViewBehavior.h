#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace Engine {
class GameObject;
} // namespace Engine
class BigIconButtonBehavior;

// The one-unit picker: a row per segment, under it a row per model; a
// stored model's "showButton" reports (segment, model code) through
// OnModelSelected, a model not stored shows "downloaded" (its not-downloaded
// note) instead. The close button reports "close" through OnClick.
class OneModelViewBehavior : public Engine::ComponentT<OneModelViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<OneModelViewBehavior> aTable);
    using TextTable = std::unordered_map<std::string, WidgetData>;

    // (id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    // (segment, model code)
    FreshOnCopy<std::function<void(Segments, const std::string&)>> OnModelSelected;
    Engine::Ref<BigIconButtonBehavior> _closeButton;
    // The rows' parent; the two templates live outside it.
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> segmentItemTemplate;
    Engine::Ref<Engine::GameObject> modelItemTemplate;

    // "closeButton": the close button's entry; "notDownloadedLabel", "showLabel": row texts.
    void SetUIData(const TextTable& aData);
    void Clear();
    void AddSegmentItem(const std::string& aSegmentName, const Render::Color& aColor);
    void AddModelItem(Segments aSegment, const std::string& aModelName, const std::string& aModelCode, bool aDownloaded,
                      const Render::Color& aColor);

    static inline const Render::Color DOWNLOADED_LABEL_COLOR{0xe7 / 255.0f, 0xe7 / 255.0f, 0xe7 / 255.0f, 1.0f};
    static inline const Render::Color NOT_DOWNLOADED_LABEL_COLOR{0x4b / 255.0f, 0x4b / 255.0f, 0x4b / 255.0f, 1.0f};

protected:
    void OnStart() override;

private:
    // A copy of aTemplate at the foot of the list.
    Engine::GameObject* AddRow(Engine::GameObject* aTemplate, const std::string& aName);

    std::string _notDownloadedLabel;
    std::string _showLabel;
    float _listHeight = 0.0f;
};
