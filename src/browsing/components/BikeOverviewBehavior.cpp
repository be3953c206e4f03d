/*
 * Finds the widgets of the overview by path, fills and themes them, and spreads the visible
 * buttons over one row. OnAwake stores the references that the other methods use, and a widget
 * that was not found is skipped. SetUIData has to come before the other two fillers: it blanks the
 * price and dealer name they write, and it records the themed plate colour that
 * InitializeBikeOverview swaps with the name's colour for a dealer's configuration. UpdateUI
 * settles the dealer buttons and then lays out the row. Clicks and name edits leave through
 * OnClick and OnBikeNameEdited.
 */
#include "src/browsing/components/BikeOverviewBehavior.h"

#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* NOT_AVAILABLE = "N/A";
// A fraction of the parent's width, as anchors are, whereas the gap below is a length in layout
// units.
constexpr float BUTTON_SPACING = 0.1f;
// The free space between two buttons when the row is tight.
constexpr float BUTTON_GAP = 4.0f;

template <class T>
T* ComponentOf(Engine::GameObject* aObject)
{
    return aObject ? aObject->GetComponent<T>() : nullptr;
}

void ApplyThemer(Engine::Component* aComponent)
{
    // A null component and one without a themer are both passed over, so callers need no check of
    // their own.
    if (auto* themer = aComponent ? aComponent->GetGameObject()->GetComponent<BaseThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

} // namespace

void BikeOverviewBehavior::DescribeProperties(Engine::PropertyTable<BikeOverviewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
}

std::vector<float> BikeOverviewBehavior::RowAnchors(int aCount)
{
    std::vector<float> anchors;
    const int half = aCount / 2;
    // The shift makes up for the integer half. With 4 buttons half is 2 and the anchors are 0.35,
    // 0.45, 0.55 and 0.65; with 3 buttons half is 1 and they are 0.35, 0.45 and 0.55. A count of 0
    // gives an empty list.
    const float shift = aCount % 2 == 0 ? 0.05f : -0.05f;
    for (int k = 0; k < aCount; ++k) {
        anchors.push_back(shift + 0.5f - BUTTON_SPACING * static_cast<float>(half) +
                          BUTTON_SPACING * static_cast<float>(k));
    }
    return anchors;
}

Engine::GameObject* BikeOverviewBehavior::FindObject(const std::string& aPath) const
{
    Engine::Transform* found = GetTransform()->Find(aPath);
    return found ? found->GetGameObject() : nullptr;
}

void BikeOverviewBehavior::OnAwake()
{
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        _buttons[i] = ComponentOf<BigIconButtonBehavior>(FindObject(BUTTON_PATHS[i]));
        if (BigIconButtonBehavior* button = _buttons[i].Get()) {
            button->OnClick.AddListener([this](const std::string& aId) {
                // OnClick is read at the time of the click, so it may be set or replaced after
                // OnAwake.
                if (OnClick) {
                    OnClick(aId);
                }
            });
        }
    }
    _configuredByLabel = ComponentOf<UI::Text>(FindObject("ConfiguredByLabel"));
    _dealerNameLabel = ComponentOf<UI::Text>(FindObject("ConfiguredByLabel/DealerName"));
    _bikeLogo = ComponentOf<UI::Image>(FindObject("Logo/Logo"));
    _bikeLogoBackground = ComponentOf<UI::Image>(FindObject("Logo/Background"));
    _bikeNameEdit = ComponentOf<UI::InputField>(FindObject("Logo/Background/Name"));
    if (UI::InputField* field = _bikeNameEdit.Get()) {
        field->GetOnEndEdit().AddListener([this](const std::string& aText) { OnBikeNameEditFinished(aText); });
    }
    _bikeNameLabel = ComponentOf<UI::Text>(FindObject("Logo/Background/Name/Text"));
    if (UI::Text* name = _bikeNameLabel.Get()) {
        // Taken at awake, before InitializeBikeOverview can recolour the label for a dealer's
        // configuration.
        _textColor = name->GetColor();
    }
    _priceLabel = ComponentOf<UI::Text>(FindObject("Logo/Background/PriceLabel"));
    _favouriteIcon = ComponentOf<UI::Image>(FindObject("Logo/Background/Name/FavouriteIcon"));
}

void BikeOverviewBehavior::SetUIData(const std::map<std::string, WidgetData>& aData, bool aDealerSignedIn)
{
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        BigIconButtonBehavior* button = _buttons[i].Get();
        if (!button) {
            continue;
        }
        if (const auto it = aData.find(BUTTON_ELEMENTS[i]); it != aData.end()) {
            button->SetData(it->second);
        }
        // A button that has no element in the data is still themed.
        button->ApplyTheme();
    }
    auto show = [this](Button aButton, bool aShow) {
        if (BigIconButtonBehavior* button = _buttons[aButton].Get()) {
            button->GetGameObject()->SetActive(aShow);
        }
    };
    // Edit and generate transfer code are not switched anywhere in this class; they stay as they
    // were built.
    show(SHARE, true);
    show(DELETE, true);
    show(COMPARE, !aDealerSignedIn);
    if (UI::Text* caption = _configuredByLabel.Get()) {
        const auto it = aData.find("configuredByLabel");
        // The default iterator only fills in for a missing element. The next line tests the
        // element first, so that iterator is never compared.
        const auto label = it != aData.end() ? it->second.find("label") : WidgetData::const_iterator();
        caption->SetText(it != aData.end() && label != it->second.end() ? label->second : "");
    }
    // UpdateUI fills in the dealer's name later and InitializeBikeOverview the price.
    for (UI::Text* text : {_dealerNameLabel.Get(), _priceLabel.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    for (UI::Text* text : {_configuredByLabel.Get(), _dealerNameLabel.Get(), _priceLabel.Get()}) {
        ApplyThemer(text);
    }
    if (UI::Image* plate = _bikeLogoBackground.Get()) {
        ApplyThemer(plate);
        // Read after the themer has run, so that it holds the theme's colour and not the built
        // one.
        _bckgcolor = plate->GetColor();
    }
    ApplyThemer(_favouriteIcon.Get());
}

void BikeOverviewBehavior::UpdateUI(bool aIsDealerConfig, const std::string& aDealerName, bool aUserAccount)
{
    if (UI::Text* caption = _configuredByLabel.Get()) {
        // The dealer's name lies below the caption in the object tree and is hidden along with it.
        caption->GetGameObject()->SetActive(aIsDealerConfig);
    }
    if (UI::Text* dealer = _dealerNameLabel.Get()) {
        dealer->SetText(aDealerName);
    }
    auto show = [this](Button aButton, bool aShow) {
        if (BigIconButtonBehavior* button = _buttons[aButton].Get()) {
            button->GetGameObject()->SetActive(aShow);
        }
    };
    show(FIND_DEALER, aUserAccount && !aIsDealerConfig);
    show(CONTACT_YOUR_DEALER, aUserAccount && aIsDealerConfig);
    // Comes last, because the layout counts the buttons that are active at this moment.
    LayoutButtons();
}

void BikeOverviewBehavior::LayoutButtons()
{
    std::vector<UI::RectTransform*> active;
    std::vector<float> widths;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        BigIconButtonBehavior* alive = _buttons[i].Get();
        if (alive && alive->GetGameObject()->IsActiveSelf()) {
            if (auto* rect = dynamic_cast<UI::RectTransform*>(alive->GetTransform())) {
                // The width is read just once, because the layout overwrites it below. Reading it
                // again would take a shortened width for the built one, and the row could not grow
                // back on a wider screen.
                if (_builtWidths[i] <= 0.0f) {
                    _builtWidths[i] = rect->GetSizeDelta().x;
                }
                active.push_back(rect);
                widths.push_back(_builtWidths[i]);
            }
        }
    }
    const std::vector<float> anchors = RowAnchors(static_cast<int>(active.size()));
    for (std::size_t k = 0; k < active.size(); ++k) {
        UI::RectTransform* rect = active[k];
        // Both anchors get the same x, so the button's width comes from its size delta alone; the
        // y values are kept.
        rect->SetAnchorMin({anchors[k], rect->GetAnchorMin().y});
        rect->SetAnchorMax({anchors[k], rect->GetAnchorMax().y});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        // On a narrow screen the row's steps are shorter than a button: each
        // button keeps to its step so that none lies over its neighbour.
        const float step = BUTTON_SPACING * rect->GetParentRect().width - BUTTON_GAP;
        // With a parent 800 wide the step is 0.1 * 800 - 4 = 76: a button built 120 wide shrinks
        // to 76, one built 60 wide stays at 60. A parent 30 wide gives a step of -1, and then the
        // built width is kept.
        const float width = step > 0.0f ? std::min(widths[k], step) : widths[k];
        rect->SetSizeDelta({width, rect->GetSizeDelta().y});
    }
}

void BikeOverviewBehavior::InitializeBikeOverview(const std::shared_ptr<ModelConfigVO>& aConfig,
                                                  const std::string& aName)
{
    if (!aConfig) {
        return;
    }
    if (UI::Image* logo = _bikeLogo.Get()) {
        logo->SetSprite(SpriteLoaderUtility::LoadSegmentSprite(aConfig->GetBikeLogoPath(), _segmentId, true));
    }
    if (UI::InputField* field = _bikeNameEdit.Get()) {
        // Set without notification, as this is not an edit by the user.
        field->SetTextWithoutNotify(aName);
    }
    if (UI::Text* price = _priceLabel.Get()) {
        const std::string text = aConfig->GetPrice(true);
        // A price that is not available leaves the label empty and does not show the placeholder
        // text.
        price->SetText(text == NOT_AVAILABLE ? "" : text);
    }
    if (UI::Image* favourite = _favouriteIcon.Get()) {
        favourite->GetGameObject()->SetActive(aConfig->IsDealerConfig);
    }
    // A dealer's configuration is shown inverted: the plate takes the name's built colour and the
    // name the plate's themed one. Before SetUIData has run, _bckgcolor still holds its default.
    if (aConfig->IsDealerConfig) {
        if (UI::Image* plate = _bikeLogoBackground.Get()) {
            plate->SetColor(_textColor);
        }
        if (UI::Text* name = _bikeNameLabel.Get()) {
            name->SetColor(_bckgcolor);
        }
    }
}

void BikeOverviewBehavior::OnBikeNameEditFinished(const std::string& aText)
{
    const std::string upper = UnicodeText::ToUpper(aText);
    if (UI::InputField* field = _bikeNameEdit.Get()) {
        // The field and the listener get the same upper-case text. The field is set without
        // notification, since the listener is called directly below.
        field->SetTextWithoutNotify(upper);
    }
    if (OnBikeNameEdited) {
        OnBikeNameEdited(upper);
    }
}
