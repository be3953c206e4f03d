/*
 * Declares the row component that shows one session and hands it to a click callback. The public
 * cell objects are its inputs; the private references point at the text or image inside each of
 * them, and SetData writes through those. The static helpers work on their arguments alone and use
 * no row state.
 */
#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Session;
class SessionItem;
namespace UI {
class Button;
class Image;
class Text;
} // namespace UI

namespace ReviewTool {

// One row of the session overview: status, title, description, date,
// reviewer, owner and the reviewed count; a closed session's row is shown
// but cannot be opened.
class SessionListItemBehaviour : public Engine::ComponentT<SessionListItemBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionListItemBehaviour> aTable);
    static constexpr const char* TEMPLATE = "ReviewTool/Views/SessionListItem";

    // SessionOverviewBehaviour::AddItem assigns this for each row it fills. While it is empty, a
    // click does nothing.
    FreshOnCopy<std::function<void(const std::shared_ptr<Session>&)>> OnClick;
    // Shares the caller's session instead of copying it, and is what a click passes on.
    std::shared_ptr<Session> itemSessionVO;

    // Awake looks inside these cells once; assigning another cell later does not update the
    // references cached below.
    Engine::Ref<Engine::GameObject> Status;
    Engine::Ref<Engine::GameObject> Title;
    Engine::Ref<Engine::GameObject> Description;
    Engine::Ref<Engine::GameObject> Date;
    Engine::Ref<Engine::GameObject> Reviewer;
    Engine::Ref<Engine::GameObject> Owner;
    Engine::Ref<Engine::GameObject> Reviewed;

    void SetData(bool aSuperUser, const std::shared_ptr<Session>& aSession);
    static void SetItemColor(UI::Image* aImage, const Render::Color& aColor);
    static void SetItemText(UI::Text* aText, const std::string& aValue);
    // "reviewed/all Items"; an item counts once its last verdict is final.
    static std::string GetReviewedItems(const std::vector<std::shared_ptr<SessionItem>>& aItems);
    void SetUserRole(bool aSuperUser);
    void SetItemActive(UI::Text* aText, bool aActive);
    void OnSelectClickHandler();

    UI::Button* GetButtonSelect() const { return ButtonSelect.Get(); }
    UI::Text* GetTitleText() const { return TitleText.Get(); }
    UI::Text* GetDateText() const { return DateText.Get(); }
    UI::Text* GetReviewedText() const { return ReviewedText.Get(); }

    void Awake() override;

private:
    // Found by Awake, and empty where a cell or the component inside it is missing, so check
    // before use.
    Engine::Ref<UI::Button> ButtonSelect;
    Engine::Ref<UI::Image> StatusIcon;
    Engine::Ref<UI::Text> StatusText;
    Engine::Ref<UI::Text> TitleText;
    Engine::Ref<UI::Text> DescriptionText;
    Engine::Ref<UI::Text> DateText;
    Engine::Ref<UI::Text> ReviewerText;
    Engine::Ref<UI::Text> OwnerText;
    Engine::Ref<UI::Text> ReviewedText;
};

} // namespace ReviewTool
