/*
 * Fills a message box from one parameter set, reports which button was pressed and, on request,
 * sizes the box to its texts. Init stores the parameters, looks up the sections, then sets the
 * texts, option rows, picture and buttons; the setters work on what FindSections found, so it has
 * to run first. A button click ends in OnResultHandler, which passes the stored box id and a
 * result code to OnMessageBoxResult. Choosing an option row goes through SetSelectedOption, which
 * also decides whether Yes can be pressed. Sizing is spread over later frames: Init starts a
 * countdown that OnUpdate runs down to ResizeByContent.
 */
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/catalogue/PartVO.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <algorithm>
#include <cmath>

namespace {

// These paths start below the box's own object and have to match the object names in the view
// template; a part renamed there needs the same change here.
constexpr const char* TOP_SECTION = "BackPanel/TopSection";
constexpr const char* TITLE_SECTION = "BackPanel/TopSection/TitleSection";
constexpr const char* CAPTION_SECTION = "BackPanel/TopSection/CaptionSection";
constexpr const char* OPTIONS_SECTION = "BackPanel/TopSection/OptionsSection";
constexpr const char* BUTTON_AREA = "BackPanel/TopSection/ButtonArea";
constexpr const char* CLOSE_BUTTON = "BackPanel/TopSection/CloseButton";
constexpr const char* OK_BUTTON = "BackPanel/TopSection/ButtonArea/OKButton";
constexpr const char* YES_BUTTON = "BackPanel/TopSection/ButtonArea/YesButton";
constexpr const char* NO_BUTTON = "BackPanel/TopSection/ButtonArea/NoButton";
constexpr const char* PICTURE = "BackPanel/TopSection/Image";
constexpr const char* LABEL = "Label";
constexpr const char* SELECTED_MARKER = "Select/Selected";

using Params = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

// An object that is null or has no Text component is passed over, so callers need no test for an
// optional part.
void SetText(Engine::GameObject* aObject, const std::string& aText)
{
    if (auto* text = aObject ? aObject->GetComponent<UI::Text>() : nullptr) {
        text->SetText(aText);
    }
}

// Callers pass zero or negative offsets, so the sections stack downwards from the top; x is reset
// to 0 each time.
void PlaceAt(Engine::GameObject* aObject, float aY)
{
    if (UI::RectTransform* rect = WidgetUtility::RectOf(aObject)) {
        rect->SetAnchoredPosition(glm::vec2(0.0f, aY));
    }
}

} // namespace

// Title and Caption are looked up inside their sections, so those two sections have to be found
// before them.
void MessageBoxBehavior::FindSections()
{
    Engine::GameObject* root = GetGameObject();
    const auto find = [root](const char* aPath) {
        return Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(root, aPath));
    };
    _topSection = find(TOP_SECTION);
    _titleSection = find(TITLE_SECTION);
    _captionSection = find(CAPTION_SECTION);
    _optionsSection = find(OPTIONS_SECTION);
    _buttonArea = find(BUTTON_AREA);
    _title = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(_titleSection.Get(), "Title"));
    _caption = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(_captionSection.Get(), "Caption"));
}

// Can run again on the same box: SetOptions drops the old rows and UpdateButtonsLayout the old
// listeners. Options come before buttons because UpdateButtonsLayout ends by checking the Yes
// button against the current rows.
void MessageBoxBehavior::Init(const MESSAGE_BOX_PARAMS& aData)
{
    _data = aData;
    FindSections();
    SetTitle(aData.title);
    SetCaption(aData.caption);
    SetOptions(aData.partOptions);
    // A null sprite still shows the picture area and sets the taller top section. A caller that
    // wants no picture has to call HideImage after Init, not before.
    SetImage(aData.imgSprite);
    UpdateButtonsLayout(aData.mode, aData.buttonLabels);
    if (aData.resize) {
        // Hidden until the texts have been laid out and measured.
        _resizeCountdown = 3;
        WidgetUtility::SetActive(_topSection.Get(), false);
    }
    GetTransform()->SetAsLastSibling();
}

void MessageBoxBehavior::SetTitle(const std::string& aTitle)
{
    SetText(_title.Get(), aTitle);
}

void MessageBoxBehavior::SetCaption(const std::string& aCaption)
{
    SetText(_caption.Get(), aCaption);
}

void MessageBoxBehavior::ClearOptions()
{
    for (const auto& option : _options) {
        if (Engine::GameObject* row = option.Get()) {
            // Switched off first, so the old row stops showing and counting at once, whenever the
            // destruction itself takes effect.
            row->SetActive(false);
            Engine::Destroy(row);
        }
    }
    _options.clear();
}

// Builds one row per non-null part from OptionTemplate. If the section or the template is missing
// it returns before touching the existing rows or the selection.
void MessageBoxBehavior::SetOptions(const std::vector<std::shared_ptr<PartVO>>& aParts)
{
    Engine::GameObject* section = _optionsSection.Get();
    Engine::GameObject* rowTemplate = OptionTemplate.Get();
    if (!section || !rowTemplate) {
        return;
    }
    // A box shown again while it closes gets new rows.
    ClearOptions();
    section->SetActive(false);
    if (!aParts.empty()) {
        section->SetActive(true);
    }
    // The click listeners hold this reference instead of a bare pointer and resolve it at each
    // click, so a click that comes after the box is gone does nothing.
    Engine::Ref<MessageBoxBehavior> self(this);
    for (const auto& part : aParts) {
        if (!part) {
            continue;
        }
        Engine::GameObject* row = Engine::Instantiate(rowTemplate, section->GetTransform());
        if (!row) {
            continue;
        }
        // The row's name carries the part id; SetSelectedOption compares against it to find the
        // chosen row, so it must not be changed later.
        row->SetName(part->ID);
        row->SetActive(true);
        if (auto* button = row->GetComponentInChildren<UI::Button>(true)) {
            const std::string id = part->ID;
            button->GetOnClick().AddListener([self, id] {
                if (MessageBoxBehavior* box = self.Get()) {
                    box->SetSelectedOption(id);
                }
            });
        }
        SetText(WidgetUtility::FindChild(row, LABEL), part->Name);
        _options.push_back(Engine::Ref<Engine::GameObject>(row));
    }
    // Runs after all rows exist: it unmarks each of them, forgets an earlier choice and locks Yes
    // if at least one row was made.
    SetSelectedOption(std::nullopt);
    // Counts the rows really made, not the parts passed in: three parts of which one is null give
    // 2 * 90 = 180.
    WidgetUtility::SetHeight(section, static_cast<float>(OPTION_ROW_HEIGHT * static_cast<int>(_options.size())));
}

void MessageBoxBehavior::SetImage(const std::shared_ptr<Render::Sprite>& aPicture)
{
    Engine::GameObject* picture = WidgetUtility::FindChild(GetGameObject(), PICTURE);
    WidgetUtility::SetActive(picture, true);
    if (aPicture) {
        if (auto* image = picture ? picture->GetComponent<UI::Image>() : nullptr) {
            image->SetSprite(aPicture);
        }
    }
    WidgetUtility::SetHeight(_topSection.Get(), static_cast<float>(TOP_SECTION_HEIGHT_WITH_IMAGE));
}

void MessageBoxBehavior::HideImage()
{
    WidgetUtility::SetActive(WidgetUtility::FindChild(GetGameObject(), PICTURE), false);
    WidgetUtility::SetHeight(_topSection.Get(), static_cast<float>(TOP_SECTION_HEIGHT_WITHOUT_IMAGE));
}

// Removes just the listeners that WireButton added, by their ids, so others on the same buttons,
// such as bindings from the view template, stay.
void MessageBoxBehavior::UnwireButtons()
{
    for (const WiredButton& wired : _wiredButtons) {
        if (UI::Button* button = wired.button.Get()) {
            button->GetOnClick().RemoveListener(wired.listener);
        }
    }
    _wiredButtons.clear();
}

// Shows or hides one button, labels it and makes it report aCode. A hidden button is wired too,
// and a label missing from the map leaves the present text as it is. The listener id is kept for
// UnwireButtons.
void MessageBoxBehavior::WireButton(const std::string& aPath, bool aShown, std::uint32_t aLabelFlag,
                                    std::uint32_t aCode, const std::map<std::uint32_t, std::string>& aLabels)
{
    Engine::GameObject* object = WidgetUtility::FindChild(GetGameObject(), aPath);
    if (!object) {
        return;
    }
    object->SetActive(aShown);
    if (const auto label = aLabels.find(aLabelFlag); label != aLabels.end()) {
        SetText(WidgetUtility::FindChild(object, LABEL), label->second);
    }
    if (auto* button = object->GetComponent<UI::Button>()) {
        Engine::Ref<MessageBoxBehavior> self(this);
        const int listener = button->GetOnClick().AddListener([self, aCode] {
            if (MessageBoxBehavior* box = self.Get()) {
                box->OnResultHandler(aCode);
            }
        });
        _wiredButtons.push_back({Engine::Ref<UI::Button>(button), listener});
    }
}

void MessageBoxBehavior::UpdateButtonsLayout(std::uint32_t aMode, const std::map<std::uint32_t, std::string>& aLabels)
{
    // Handlers of an earlier set-up go, so every click reports once.
    UnwireButtons();
    // The mode is a set of bits: 4 shows Yes and No together, 10 (2 + 8) shows OK and Yes, and 0
    // hides all four. Labels are looked up under the single flags 8 and 16 even for mode 4, so a
    // label stored under 4 is not used.
    WireButton(CLOSE_BUTTON, (aMode & Params::BUTTONS_CLOSE) != 0, Params::BUTTONS_CLOSE, RESULT_CLOSE, aLabels);
    WireButton(OK_BUTTON, (aMode & Params::BUTTONS_OK) != 0, Params::BUTTONS_OK, RESULT_OK, aLabels);
    WireButton(YES_BUTTON, (aMode & (Params::BUTTONS_YES_NO | Params::BUTTONS_YES)) != 0, Params::BUTTONS_YES,
               RESULT_YES, aLabels);
    WireButton(NO_BUTTON, (aMode & (Params::BUTTONS_YES_NO | Params::BUTTONS_NO)) != 0, Params::BUTTONS_NO, RESULT_NO,
               aLabels);
    ValidateSelectedOption();
}

// Marks the row whose name equals the id and unmarks the others; nullopt unmarks all. An id that
// matches no row is still stored and counts as a choice for the Yes button.
void MessageBoxBehavior::SetSelectedOption(const std::optional<std::string>& aPartId)
{
    for (const auto& option : _options) {
        Engine::GameObject* row = option.Get();
        if (!row) {
            continue;
        }
        const bool selected = aPartId && row->GetName() == *aPartId;
        if (auto* label = WidgetUtility::FindChildComponent<UI::Text>(row, LABEL)) {
            label->SetFontStyle(selected ? UI::FontStyle::Bold : UI::FontStyle::Normal);
        }
        WidgetUtility::SetActive(WidgetUtility::FindChild(row, SELECTED_MARKER), selected);
    }
    // Stored before the check below, which reads it.
    _selectedOptionId = aPartId;
    ValidateSelectedOption();
}

UI::Button* MessageBoxBehavior::GetYesButton() const
{
    return WidgetUtility::FindChildComponent<UI::Button>(GetGameObject(), YES_BUTTON);
}

void MessageBoxBehavior::ValidateSelectedOption()
{
    UI::Button* yes = GetYesButton();
    if (!yes) {
        return;
    }
    // Without option rows nothing is to be chosen; a box shown again while it
    // closes must not keep the Yes button of an earlier "choose one" box locked.
    const bool allowed = _options.empty() || _selectedOptionId.has_value();
    yes->SetInteractable(allowed);
    WidgetUtility::SetAlpha(WidgetUtility::FindChildComponent<UI::Text>(yes->GetGameObject(), LABEL),
                            allowed ? 1.0f : 0.5f);
}

// Returns plain pointers as they are at the time of the call. Rows already destroyed are left out,
// while a section that was not found stays null, so users have to test for it.
MessageBoxBehavior::ThemeableElements MessageBoxBehavior::GetThemeableElements() const
{
    ThemeableElements elements;
    elements.topSection = _topSection.Get();
    elements.titleSection = _titleSection.Get();
    elements.captionSection = _captionSection.Get();
    elements.buttonArea = _buttonArea.Get();
    elements.title = _title.Get();
    elements.caption = _caption.Get();
    elements.optionsSection = _optionsSection.Get();
    for (const auto& option : _options) {
        if (Engine::GameObject* row = option.Get()) {
            elements.options.push_back(row);
        }
    }
    return elements;
}

void MessageBoxBehavior::OnResultHandler(std::uint32_t aCode)
{
    // The local copy keeps the function alive during the call even if the listener is set to null
    // meanwhile, as MessageBoxMediator does when it closes the box. The id is passed as a copy for
    // the same reason; it is empty before the first Init.
    if (const auto report = OnMessageBoxResult.Get()) {
        report(_data ? _data->id : std::string(), aCode);
    }
}

void MessageBoxBehavior::OnUpdate()
{
    if (_resizeCountdown <= 0) {
        return;
    }
    // Starting from 3, the first update shows the top section and leaves 2, the second leaves 1
    // and measures, the third leaves 0, and later updates return above.
    const int was = _resizeCountdown--;
    if (was == 3) {
        WidgetUtility::SetActive(_topSection.Get(), true);
    }
    // Measured on the second frame, once the layout has sized the texts.
    if (_resizeCountdown == 1) {
        ResizeByContent();
    }
}

// Stacks title, caption, options and buttons by their measured heights and moves the top section
// to suit the total. The texts must have been laid out while visible, which is why OnUpdate delays
// the call.
void MessageBoxBehavior::ResizeByContent()
{
    Engine::GameObject* top = _topSection.Get();
    WidgetUtility::SetActive(top, true);
    Engine::GameObject* titleSection = _titleSection.Get();
    Engine::GameObject* captionSection = _captionSection.Get();
    Engine::GameObject* buttonArea = _buttonArea.Get();
    if (!titleSection || !captionSection || !buttonArea) {
        return;
    }
    const bool hasTitle = _data && !_data->title.empty();
    const bool hasCaption = _data && !_data->caption.empty();
    // An empty text gives its section height 0, whatever height the text object itself has, so the
    // next section closes the gap.
    WidgetUtility::SetHeight(titleSection, hasTitle ? WidgetUtility::GetHeight(_title.Get()) : 0.0f);
    WidgetUtility::SetHeight(captionSection, hasCaption ? WidgetUtility::GetHeight(_caption.Get()) : 0.0f);

    Engine::GameObject* options = _optionsSection.Get();
    const bool optionsShown = options && options->IsActiveSelf();
    // Read back after the change above, so an empty section adds nothing to the offsets.
    const float titleH = WidgetUtility::GetHeight(titleSection);
    const float captionH = WidgetUtility::GetHeight(captionSection);
    const float optionsH = optionsShown ? WidgetUtility::GetHeight(options) : 0.0f;
    // With a title of 40, a caption of 100 and options of 180, the caption goes to -40, the
    // options to -140 and the buttons to -320.
    PlaceAt(captionSection, -titleH);
    PlaceAt(options, -(titleH + captionH));
    PlaceAt(buttonArea, -(titleH + captionH + optionsH));
    const float total =
        WidgetUtility::GetHeight(top) + titleH + captionH + optionsH + WidgetUtility::GetHeight(buttonArea);

    if (optionsShown) {
        float widest = 0.0f;
        for (const auto& option : _options) {
            if (auto* label = WidgetUtility::FindChildComponent<UI::Text>(option.Get(), LABEL)) {
                widest = std::max(widest, label->GetPreferredWidth());
            }
        }
        // Centres the rows on the widest label plus 120, but never starts left of 100. A width of
        // 800 and a widest label of 200 give 400 - 160 = 240, with 120 on the right; a width of
        // 600 and a label of 400 give 40, raised to 100, with 50 on the right.
        const int left =
            std::max(100, static_cast<int>(WidgetUtility::GetWidth(options) * 0.5f - (widest + 120.0f) * 0.5f));
        if (auto* layout = options->GetComponent<UI::LayoutGroup>()) {
            UI::RectOffset padding;
            padding.left = left;
            padding.right = left / 2;
            padding.top = 20;
            padding.bottom = 0;
            layout->SetPadding(padding);
        }
    }
    if (top) {
        // Raises the section by half the total height, so that content growing downwards stays
        // centred; a total of 570 gives y = 285. Rounding keeps the position on a whole unit.
        top->GetTransform()->SetLocalPosition(glm::vec3(0.0f, std::round(total * 0.5f), 0.0f));
    }
}

void MessageBoxBehavior::DescribeProperties(Engine::PropertyTable<MessageBoxBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("OptionTemplate", &MessageBoxBehavior::OptionTemplate);
}
