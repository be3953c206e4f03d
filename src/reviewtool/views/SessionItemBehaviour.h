#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class SessionItem;
namespace UI {
class Button;
class Image;
class Text;
} // namespace UI

namespace ReviewTool {

// One item of the review panels: title, status colour, model, part and
// colour codes, the comments button (pressable on the highlighted row
// only) and a highlight that follows selection and hover. A verdict still
// being posted shows its colour faintly; one whose post failed none.
class SessionItemBehaviour : public Engine::ComponentT<SessionItemBehaviour>,
                             public UI::IPointerEnterHandler,
                             public UI::IPointerExitHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemBehaviour> aTable);
    static constexpr const char* TEMPLATE = "ReviewTool/Views/SessionItem";
    // A verdict whose post failed: the title says so and the dot is hollow.
    static constexpr const char* NOT_SAVED_PREFIX = "Not saved: ";
    static constexpr glm::vec4 NOT_SAVED_COLOUR{1.0f, 1.0f, 1.0f, 0.25f};
    // A model or colour the catalogue lacks: its code in red with a mark; an
    // unknown part: "unknown part" in red.
    static constexpr const char* UNKNOWN_MARK = "?";
    static constexpr glm::vec4 UNKNOWN_COLOUR{0.8f, 0.1f, 0.1f, 1.0f};

    FreshOnCopy<std::function<void(SessionItemBehaviour*, const std::shared_ptr<SessionItem>&)>> OnClick;
    FreshOnCopy<std::function<void(const std::shared_ptr<SessionItem>&)>> OnCommentsClick;
    std::string ID;
    Engine::Ref<UI::Image> SelectionImage;
    Engine::Ref<UI::Image> StatusIcon;
    Engine::Ref<UI::Button> CommentsButton;
    Engine::Ref<UI::Text> SessionItemText;
    Engine::Ref<UI::Text> ModelText;
    Engine::Ref<UI::Text> PartText;
    Engine::Ref<UI::Text> ColorText;
    std::shared_ptr<SessionItem> sessionItemVO;
    bool isSelected = false;
    bool isClickable = true;

    void SetData(const std::shared_ptr<SessionItem>& aItem, bool aClickable);
    void SetSelected(bool aSelected);
    void SetButtonState(float aAlpha);
    static void SetItemText(UI::Text* aText, const std::string& aValue);
    static void SetItemColor(UI::Image* aImage, const Render::Color& aColor);
    static void SetItemActive(UI::Text* aText, bool aActive);
    void OnSelectClickHandler();
    void OnCommentsClickHandler();

    UI::Button* GetButtonSelect() const { return ButtonSelect.Get(); }

    void Awake() override;
    void OnPointerEnter(UI::PointerEventData& aData) override;
    void OnPointerExit(UI::PointerEventData& aData) override;

private:
    void SetCodeText(UI::Text* aText, const std::string& aValue, bool aUnknown);

    Engine::Ref<UI::Button> ButtonSelect;
    // The codes' own colour, back once a code is known again.
    std::optional<Render::Color> _codeColour;
};

} // namespace ReviewTool
