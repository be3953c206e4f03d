/*
 * Declares the message box view, the parameters that fill it and the result codes it answers with.
 * A caller builds MESSAGE_BOX_PARAMS, passes it to Init and listens on OnMessageBoxResult. Theming
 * code asks for GetThemeableElements after Init, since the sections are looked up and the option
 * rows made there. The view keeps its own copy of the parameters, from which later frames size the
 * box and each answer takes its id.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Render {
class Sprite;
}
namespace UI {
class Button;
class Text;
} // namespace UI
class PartVO;

// The modal message box: title, caption, an optional picture, up to four
// buttons chosen by flags, optional "choose one" option rows, and sizing to
// its texts. Its parts are found by fixed paths below "BackPanel/TopSection".
class MessageBoxBehavior : public Engine::ComponentT<MessageBoxBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<MessageBoxBehavior> aTable);
    // Result codes are plain numbers and not the button flags below: 2 means Yes as a result but
    // OK as a flag, so the two must not be mixed.
    static constexpr std::uint32_t RESULT_CLOSE = 0;
    static constexpr std::uint32_t RESULT_OK = 1;
    static constexpr std::uint32_t RESULT_YES = 2;
    static constexpr std::uint32_t RESULT_NO = 3;

    // What the mediator hands to the view.
    struct MESSAGE_BOX_PARAMS {
        // Bits to be combined in mode. BUTTONS_YES_NO shows the same two buttons as BUTTONS_YES |
        // BUTTONS_NO.
        static constexpr std::uint32_t BUTTONS_CLOSE = 1;
        static constexpr std::uint32_t BUTTONS_OK = 2;
        static constexpr std::uint32_t BUTTONS_YES_NO = 4;
        static constexpr std::uint32_t BUTTONS_YES = 8;
        static constexpr std::uint32_t BUTTONS_NO = 16;

        MESSAGE_BOX_PARAMS(std::string aTitle, std::string aCaption, std::uint32_t aMode,
                           std::shared_ptr<Render::Sprite> aImgSprite, bool aResize, std::string aId,
                           std::map<std::uint32_t, std::string> aButtonLabels,
                           std::vector<std::shared_ptr<PartVO>> aPartOptions)
            : title(std::move(aTitle)), caption(std::move(aCaption)), mode(aMode), imgSprite(std::move(aImgSprite)),
              resize(aResize), id(std::move(aId)), buttonLabels(std::move(aButtonLabels)),
              partOptions(std::move(aPartOptions))
        {}

        std::string title;
        std::string caption;
        std::uint32_t mode;
        std::shared_ptr<Render::Sprite> imgSprite;
        // True makes Init hide the top section and size the box over the next updates; false keeps
        // the template's layout.
        bool resize;
        std::string id;
        // Keyed by button flag, with Yes under 8 and No under 16; a missing key leaves the
        // button's text unchanged.
        std::map<std::uint32_t, std::string> buttonLabels;
        // When rows are made from these, Yes stays locked until one is chosen; an empty list hides
        // the options section.
        std::vector<std::shared_ptr<PartVO>> partOptions;
    };

    // The parts views and mediators theme.
    struct ThemeableElements {
        // Not owned by this struct. SetOptions destroys the option rows, so fetch the elements
        // again after it instead of keeping them.
        Engine::GameObject* topSection = nullptr;
        Engine::GameObject* titleSection = nullptr;
        Engine::GameObject* captionSection = nullptr;
        Engine::GameObject* buttonArea = nullptr;
        Engine::GameObject* title = nullptr;
        Engine::GameObject* caption = nullptr;
        Engine::GameObject* optionsSection = nullptr;
        std::vector<Engine::GameObject*> options;
    };

    // SetImage and HideImage set one of these two heights; ResizeByContent adds the height of the
    // texts to whichever is in place.
    static constexpr int TOP_SECTION_HEIGHT_WITH_IMAGE = 170;
    static constexpr int TOP_SECTION_HEIGHT_WITHOUT_IMAGE = 70;
    static constexpr int OPTION_ROW_HEIGHT = 90;

    // (box id, result code)
    FreshOnCopy<std::function<void(const std::string&, std::uint32_t)>> OnMessageBoxResult;
    // One option row, set in the view template.
    Engine::Ref<Engine::GameObject> OptionTemplate;

    MessageBoxBehavior() = default;
    // Copied by its property table (Instantiate).
    MessageBoxBehavior(const MessageBoxBehavior&) = delete;

    void Init(const MESSAGE_BOX_PARAMS& aData);
    void SetTitle(const std::string& aTitle);
    void SetCaption(const std::string& aCaption);
    void SetOptions(const std::vector<std::shared_ptr<PartVO>>& aParts);
    // Shows the picture area; a sprite replaces the template's picture.
    void SetImage(const std::shared_ptr<Render::Sprite>& aPicture);
    void HideImage();
    // Replaces the listeners of the previous call and rechecks the Yes button, so it may be called
    // again on an open box.
    void UpdateButtonsLayout(std::uint32_t aMode, const std::map<std::uint32_t, std::string>& aLabels);
    void SetSelectedOption(const std::optional<std::string>& aPartId);
    // Allows Yes if there are no option rows or a choice is stored; call it after any change to
    // either.
    void ValidateSelectedOption();
    // The id of the chosen part, or nullopt while nothing is chosen; building new rows resets it.
    const std::optional<std::string>& GetSelectedOptionId() const { return _selectedOptionId; }
    ThemeableElements GetThemeableElements() const;
    void ResizeByContent();

    // For bindings in the view template; each reports (current id, code).
    void OnClose() { OnResultHandler(RESULT_CLOSE); }
    void OnOK() { OnResultHandler(RESULT_OK); }
    void OnYes() { OnResultHandler(RESULT_YES); }
    void OnNo() { OnResultHandler(RESULT_NO); }
    void OnResultHandler(std::uint32_t aCode);

    int GetResizeCountdown() const { return _resizeCountdown; }

protected:
    void OnUpdate() override;

private:
    // A button together with the id of the listener added to it, both needed to remove that
    // listener again.
    struct WiredButton {
        Engine::Ref<UI::Button> button;
        int listener = 0;
    };

    void FindSections();
    void WireButton(const std::string& aPath, bool aShown, std::uint32_t aLabelFlag, std::uint32_t aCode,
                    const std::map<std::uint32_t, std::string>& aLabels);
    void UnwireButtons();
    void ClearOptions();
    UI::Button* GetYesButton() const;

    // Empty until the first Init; results then carry an empty id, and sizing treats title and
    // caption as empty.
    std::optional<MESSAGE_BOX_PARAMS> _data;
    // Updates left in the sizing sequence; 0 or less means that OnUpdate has nothing to do.
    int _resizeCountdown = 0;
    Engine::Ref<Engine::GameObject> _topSection;
    Engine::Ref<Engine::GameObject> _titleSection;
    Engine::Ref<Engine::GameObject> _captionSection;
    Engine::Ref<Engine::GameObject> _buttonArea;
    Engine::Ref<Engine::GameObject> _title;
    Engine::Ref<Engine::GameObject> _caption;
    Engine::Ref<Engine::GameObject> _optionsSection;
    std::vector<Engine::Ref<Engine::GameObject>> _options;
    std::optional<std::string> _selectedOptionId;
    std::vector<WiredButton> _wiredButtons;
};
