/*
 * Builds a row of onboarding slides from JSON records and slides it sideways as the user swipes or
 * as the owner calls NextSlide and PreviousSlide. Init copies a template per usable record, hands
 * the copy to the populate method for its type and keeps the result in _slides. UpdateSlides turns
 * _currentSlideIndex into a target offset per slide, and OnUpdate moves the copies towards those
 * targets and runs the picture cross-fade. OnAwake has to run and _context has to be filled before
 * Init, since the populate methods read their texts from it. Clicks on the buttons wired here
 * leave through OnClick with the button's id.
 */
#include "src/shell/components/OnboardingViewBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/SwipeGestureRecognizer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Replace.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/PaginatorBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/utilities/formatting/StringUtility.h"
#include "src/toolkit/input/InputController.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Bikeloft {

namespace {

using Json = nlohmann::json;

// Null in gives null out, for the root as for a path that is not found, so calls can be chained on
// a template that lacks a part.
Engine::GameObject* Child(Engine::GameObject* aRoot, const std::string& aPath)
{
    Engine::Transform* found = aRoot ? aRoot->GetTransform()->Find(aPath) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

// Gives null both when the child is absent and when it has no such component; callers need a
// single check.
template <class T>
T* ChildComponent(Engine::GameObject* aRoot, const std::string& aPath)
{
    Engine::GameObject* child = Child(aRoot, aPath);
    return child ? child->GetComponent<T>() : nullptr;
}

// A slide without this path is left as it is, so one populate method can serve templates that lack
// some of the labels.
void SetText(Engine::GameObject* aRoot, const std::string& aPath, const std::string& aText)
{
    if (auto* text = ChildComponent<UI::Text>(aRoot, aPath)) {
        text->SetText(aText);
    }
}

// Tells an absent or non-string value (nullopt) from a string that is present. A record that is
// not an object finds nothing and also gives nullopt.
std::optional<std::string> StringOf(const Json& aRecord, const char* aKey)
{
    const auto found = aRecord.find(aKey);
    if (found == aRecord.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A number written as a string, such as "2", is not a number to JSON and gives aDefault.
float NumberOf(const Json& aRecord, const char* aKey, float aDefault)
{
    const auto found = aRecord.find(aKey);
    return found != aRecord.end() && found->is_number() ? found->get<float>() : aDefault;
}

// The result points into aRecord, so it must not be kept longer than the record itself.
const Json* ListOf(const Json& aRecord, const char* aKey)
{
    const auto found = aRecord.find(aKey);
    return found != aRecord.end() && found->is_array() ? &*found : nullptr;
}

// One entry of a record's "buttons" list. Label is a text key that the populate methods translate,
// not the text to show.
struct ButtonRecord {
    std::string Id;
    std::string Label;
};

// The order of the result matters: callers give entry 0 to the primary button and entry 1 to the
// secondary one. Entries that are not objects are dropped and later ones move up, so [7, {"id":
// "a"}] yields "a" at position 0. A missing id or label becomes an empty string and the entry
// still counts.
std::vector<ButtonRecord> ButtonsOf(const Json& aRecord)
{
    std::vector<ButtonRecord> buttons;
    if (const Json* list = ListOf(aRecord, "buttons")) {
        for (const Json& entry : *list) {
            if (!entry.is_object()) {
                continue;
            }
            buttons.push_back({StringOf(entry, "id").value_or(""), StringOf(entry, "label").value_or("")});
        }
    }
    return buttons;
}

void ShowSprite(UI::Image* aImage, const std::string& aPath)
{
    if (!aImage) {
        return;
    }
    aImage->SetSprite(Engine::Resources::Load<Render::Sprite>(aPath));
    aImage->SetPreserveAspect(true);
}

} // namespace

void OnboardingViewBehavior::DescribeProperties(Engine::PropertyTable<OnboardingViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    // Interactable is read by HandleSwipe alone, so it stops swipes but not button clicks.
    // SlideSpeed is a distance per second, and ChangeSelectionLimit is a share of the screen
    // width.
    aTable.Reference("Paginator", &OnboardingViewBehavior::Paginator)
        .Reference("PreviousButton", &OnboardingViewBehavior::PreviousButton)
        .Reference("NextButton", &OnboardingViewBehavior::NextButton)
        .Reference("SlidesContainer", &OnboardingViewBehavior::SlidesContainer)
        .Reference("SkipButton", &OnboardingViewBehavior::SkipButton)
        .Reference("ImagesSlideTemplate", &OnboardingViewBehavior::ImagesSlideTemplate)
        .Reference("LoginSlideTemplate", &OnboardingViewBehavior::LoginSlideTemplate)
        .Reference("NewUserWelcomeScreenTemplate", &OnboardingViewBehavior::NewUserWelcomeScreenTemplate)
        .Reference("ReturningUserWelcomeScreenTemplate", &OnboardingViewBehavior::ReturningUserWelcomeScreenTemplate)
        .Reference("TemporaryUserWelcomeScreenTemplate", &OnboardingViewBehavior::TemporaryUserWelcomeScreenTemplate)
        .Field("Interactable", &OnboardingViewBehavior::Interactable)
        .Field("SlideSpeed", &OnboardingViewBehavior::SlideSpeed)
        .Field("ChangeSelectionLimit", &OnboardingViewBehavior::ChangeSelectionLimit);
}

// The match is exact and case-sensitive. Any other name gives Unknown, and Init then passes over
// the record.
OnboardingSlideType OnboardingViewBehavior::GetSlideType(const std::string& aType)
{
    static const std::map<std::string, OnboardingSlideType> TYPES = {
        {"IMAGES_SLIDE", OnboardingSlideType::ImagesSlide},
        {"LOGIN_SLIDE", OnboardingSlideType::LoginSlide},
        {"NEW_USER_WELCOME_SCREEN", OnboardingSlideType::NewUserWelcomeScreenSlide},
        {"RETURNING_USER_WELCOME_SCREEN", OnboardingSlideType::ReturningUserWelcomeScreenSlide},
        {"TEMPORARY_USER_WELCOME_SCREEN", OnboardingSlideType::TemporaryUserWelcomeScreenSlide},
    };
    const auto found = TYPES.find(aType);
    return found == TYPES.end() ? OnboardingSlideType::Unknown : found->second;
}

// Null means either Unknown or a template reference that is not set; Init builds no slide in both
// cases. A new slide type needs an entry here, in GetSlideType and in _populateSlideMethods.
Engine::GameObject* OnboardingViewBehavior::GetSlideTemplate(OnboardingSlideType aType) const
{
    switch (aType) {
    case OnboardingSlideType::ImagesSlide:
        return ImagesSlideTemplate.Get();
    case OnboardingSlideType::LoginSlide:
        return LoginSlideTemplate.Get();
    case OnboardingSlideType::NewUserWelcomeScreenSlide:
        return NewUserWelcomeScreenTemplate.Get();
    case OnboardingSlideType::ReturningUserWelcomeScreenSlide:
        return ReturningUserWelcomeScreenTemplate.Get();
    case OnboardingSlideType::TemporaryUserWelcomeScreenSlide:
        return TemporaryUserWelcomeScreenTemplate.Get();
    case OnboardingSlideType::Unknown:
        break;
    }
    return nullptr;
}

// Fills the table that Init uses to pick a populate method by type. Before this has run Init finds
// no method and builds no slides. The bound functions hold a plain this, which is sound because
// the table is a member and lives no longer than the view.
void OnboardingViewBehavior::OnAwake()
{
    using namespace std::placeholders;
    _populateSlideMethods[OnboardingSlideType::ImagesSlide] =
        std::bind(&OnboardingViewBehavior::PopulateImagesSlide, this, _1, _2, _3, _4);
    _populateSlideMethods[OnboardingSlideType::LoginSlide] =
        std::bind(&OnboardingViewBehavior::PopulateLoginSlide, this, _1, _2, _3, _4);
    _populateSlideMethods[OnboardingSlideType::NewUserWelcomeScreenSlide] =
        std::bind(&OnboardingViewBehavior::PopulateNewUserWelcomeScreenSlide, this, _1, _2, _3, _4);
    _populateSlideMethods[OnboardingSlideType::ReturningUserWelcomeScreenSlide] =
        std::bind(&OnboardingViewBehavior::PopulateReturningUserWelcomeScreenSlide, this, _1, _2, _3, _4);
    _populateSlideMethods[OnboardingSlideType::TemporaryUserWelcomeScreenSlide] =
        std::bind(&OnboardingViewBehavior::PopulateTemporaryUserWelcomeScreenSlide, this, _1, _2, _3, _4);
}

void OnboardingViewBehavior::OnStart()
{
    // The listeners hold a Ref and test it at each click, so a click that comes when the view no
    // longer resolves does nothing.
    Engine::Ref<OnboardingViewBehavior> self(this);
    for (SmallIconButtonBehavior* button : {PreviousButton.Get(), NextButton.Get()}) {
        if (button) {
            button->OnClick.AddListener([self](const std::string& aId) {
                if (OnboardingViewBehavior* view = self.Get()) {
                    view->OnButtonClick(aId);
                }
            });
        }
    }
}

void OnboardingViewBehavior::OnEnable()
{
    CoreViewBehavior::OnEnable();
    Subscribe(true);
}

// Undoes OnEnable in reverse order: the swipe handler goes before the base class shuts down.
void OnboardingViewBehavior::OnDisable()
{
    Subscribe(false);
    CoreViewBehavior::OnDisable();
}

// Unsubscribes again even if OnDisable already did. The handler is bound to this, so the
// controller must not keep it once the view is gone; removing it a second time changes nothing.
void OnboardingViewBehavior::OnDestroy()
{
    Subscribe(false);
    CoreViewBehavior::OnDestroy();
}

// The controller is looked up on each call and not stored, so the view holds no pointer to an
// object it does not own.
void OnboardingViewBehavior::Subscribe(bool aSubscribe)
{
    // Looked up quietly: a view without the main scene (a test, a tool) simply hears no swipes.
    Engine::GameObject* input = Engine::GameObject::Find(InputController::OBJECT_NAME);
    InputController* controller = input ? input->GetComponent<InputController>() : nullptr;
    if (!controller) {
        _subscribed = false;
        return;
    }
    using SwipeDelegate = Delegate<Input::GestureRecognizer*>;
    // The delegate is built afresh each time, so Remove depends on it comparing equal to the one
    // that an earlier call added.
    const SwipeDelegate handler = SwipeDelegate::Bind(this, &OnboardingViewBehavior::OnSwipeHandler);
    // Removed first, so that the view is never subscribed twice.
    controller->OnSwipe.Remove(handler);
    if (aSubscribe) {
        controller->OnSwipe.Add(handler);
    }
    _subscribed = aSubscribe;
}

// Replaces all slides, so it may be called again with new records. A null or non-array aSlides
// leaves the view empty, with the arrows and the paginator hidden. It ends by switching the skip
// button off, so an owner that wants it calls EnableSkipButton(true) afterwards.
void OnboardingViewBehavior::Init(const Json* aSlides, int aStartIndex, const Json& aExtraData)
{
    if (Engine::GameObject* container = SlidesContainer.Get()) {
        Engine::Transform* parent = container->GetTransform();
        // Runs from the last child down because each DestroyImmediate shortens the child list;
        // counting up would skip children. Everything under the container goes, so the slide
        // templates have to live elsewhere.
        for (int i = parent->GetChildCount() - 1; i >= 0; --i) {
            Engine::DestroyImmediate(parent->GetChild(i)->GetGameObject());
        }
    }
    _slides.clear();
    if (!aSlides || !aSlides->is_array()) {
        // An index of -1 fails HasCurrentSlide, which makes the navigation methods return at once.
        _currentSlideIndex = -1;
        UpdateButtons();
        if (PaginatorBehavior* paginator = Paginator.Get()) {
            paginator->GetGameObject()->SetActive(false);
        }
        return;
    }
    float x = 0.0f;
    int count = 0;
    int n = -1;
    for (const Json& record : *aSlides) {
        // Counts every record, also those passed over, so the number in a copy's name is its place
        // in the JSON. With an unknown record first and a login record second, the login slide is
        // "Slide_1" but sits at _slides[0].
        ++n;
        const std::optional<std::string> typeName = record.is_object() ? StringOf(record, "type") : std::nullopt;
        const OnboardingSlideType type = typeName ? GetSlideType(*typeName) : OnboardingSlideType::Unknown;
        if (type == OnboardingSlideType::Unknown) {
            continue;
        }
        Engine::GameObject* slideTemplate = GetSlideTemplate(type);
        const auto builder = _populateSlideMethods.find(type);
        Engine::GameObject* container = SlidesContainer.Get();
        if (slideTemplate && builder != _populateSlideMethods.end() && container) {
            Engine::GameObject* copy = Engine::Instantiate(slideTemplate, container->GetTransform());
            copy->SetActive(true);
            copy->SetName("Slide_" + std::to_string(n));
            if (auto* rect = dynamic_cast<UI::RectTransform*>(copy->GetTransform())) {
                const auto* source = dynamic_cast<UI::RectTransform*>(slideTemplate->GetTransform());
                // The size comes from the template, since the copy's own size can change under its
                // new parent. It is set again below, after the pivot and scale.
                const glm::vec2 size = source ? source->GetSize() : rect->GetSize();
                rect->SetPivot({0.5f, 0.5f});
                rect->SetAnchoredPosition({x, 0.0f});
                rect->SetLocalScale(glm::vec3(1.0f));
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, size.x);
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, size.y);
                // UpdateSlides spaces all slides by this one value, which ends up as the width of
                // the slide built last. The templates therefore need a common width.
                _slideWidth = rect->GetSize().x;
            }
            OnboardingSlide slide(type, copy);
            // Runs before push_back because _slides stores a copy: the delay, fade time and
            // picture indices that the method writes into slide have to be there by then.
            builder->second(copy, record, slide, aExtraData);
            _slides.push_back(slide);
            x += _slideWidth;
        }
        ++count;
    }
    if (PaginatorBehavior* paginator = Paginator.Get()) {
        paginator->GetGameObject()->SetActive(count > 1);
        if (count > 1) {
            paginator->Init(count, 0);
        }
    }
    _currentSlideIndex = aStartIndex;
    // Puts the slides in place at once, so a start index above 0 shows no travel from the first
    // slide.
    UpdateSlides(true);
    UpdateButtons();
    EnableSkipButton(false);
}

// The range is tested on use because Init stores aStartIndex as given and uses -1 for no slides.
// With three slides, 0 to 2 pass. Code that indexes _slides by _currentSlideIndex must ask this
// first.
bool OnboardingViewBehavior::HasCurrentSlide() const
{
    return _currentSlideIndex >= 0 && _currentSlideIndex < static_cast<int>(_slides.size());
}

// The record holds a text key, not the text. aFallback is used when the key is missing or not a
// string, or when there is no text source; otherwise it goes along to GetText.
std::string OnboardingViewBehavior::Localized(const Json& aRecord, const char* aKey, const std::string& aFallback) const
{
    const std::optional<std::string> key = StringOf(aRecord, aKey);
    return key && _context.Texts ? _context.Texts->GetText(*key, aFallback) : aFallback;
}

// Wires a button inside a slide copy to OnButtonClick and gives it its id and label. A template
// without a button at aPath is passed over.
void OnboardingViewBehavior::FillButton(Engine::GameObject* aSlide, const char* aPath, const std::string& aId,
                                        const std::string& aLabel)
{
    auto* button = ChildComponent<BigIconButtonBehavior>(aSlide, aPath);
    if (!button) {
        return;
    }
    Engine::Ref<OnboardingViewBehavior> self(this);
    // Clearing first keeps a button that is filled twice from reporting each click twice.
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener([self](const std::string& aClicked) {
        if (OnboardingViewBehavior* view = self.Get()) {
            view->OnButtonClick(aClicked);
        }
    });
    button->SetData({{"id", aId}, {"label", aLabel}});
}

// A key that is absent leaves the template's own text standing. A key that is present but not a
// string overwrites it with the fallback of Localized.
void OnboardingViewBehavior::FillTitles(Engine::GameObject* aSlide, const Json& aRecord) const
{
    if (aRecord.contains("title")) {
        SetText(aSlide, "LeftSide/Title", Localized(aRecord, "title"));
    }
    if (aRecord.contains("subtitle")) {
        SetText(aSlide, "LeftSide/Subtitle", Localized(aRecord, "subtitle"));
    }
}

// Needs _context.Texts, which it uses without a test; the populate methods that call it return
// early when it is null. With aLowerSecondary set, the second label goes through
// FirstLetterUppercase_Single. Buttons without an entry in the record keep what the template gave
// them.
void OnboardingViewBehavior::FillPrimaryAndSecondary(Engine::GameObject* aSlide, const Json& aRecord,
                                                     bool aLowerSecondary)
{
    const std::vector<ButtonRecord> buttons = ButtonsOf(aRecord);
    if (!buttons.empty()) {
        FillButton(aSlide, "RightSide/PrimaryButton", buttons[0].Id, _context.Texts->GetText(buttons[0].Label));
    }
    if (buttons.size() >= 2) {
        const std::string label = _context.Texts->GetText(buttons[1].Label);
        FillButton(aSlide, "LeftSide/Subtitle/SecondaryButton", buttons[1].Id,
                   aLowerSecondary ? StringUtility::FirstLetterUppercase_Single(label) : label);
    }
}

// Fits a background picture to half the screen's width and its full height, the area of one side
// of a slide. It uses the screen size at the time of the call, so a later resize does not reach
// it.
void OnboardingViewBehavior::ScaleHalfScreen(Engine::GameObject* aPicture) const
{
    if (auto* background = aPicture ? aPicture->GetComponent<BackgroundViewBehavior>() : nullptr) {
        background->UpdateScale(Engine::Screen::GetWidth() / 2, Engine::Screen::GetHeight());
    }
}

// Fills the titles and makes one stacked copy of the template picture per path, of which CrossFade
// shows one after another. Titles and timings are set before the early return, so a slide without
// pictures still has its text.
void OnboardingViewBehavior::PopulateImagesSlide(Engine::GameObject* aSlide, const Json& aRecord,
                                                 OnboardingSlide& aData, const Json&)
{
    if (!aSlide || !_context.Texts) {
        return;
    }
    FillTitles(aSlide, aRecord);
    aData.Delay = NumberOf(aRecord, "delay", 0.0f);
    aData.FadeInOutDuration = NumberOf(aRecord, "fadeInOutDuration", 0.0f);
    Engine::GameObject* pictureTemplate = Child(aSlide, "RightSide/ImageContainer/TemplateImage");
    const Json* images = ListOf(aRecord, "images");
    if (!Child(aSlide, "RightSide") || !pictureTemplate || !images) {
        return;
    }
    Engine::Transform* parent = pictureTemplate->GetTransform()->GetParent();
    const auto* source = dynamic_cast<UI::RectTransform*>(pictureTemplate->GetTransform());
    int n = 0;
    for (const Json& path : *images) {
        Engine::GameObject* copy = Engine::Instantiate(pictureTemplate, parent);
        copy->SetActive(true);
        // Each copy goes in front of the earlier ones in the child list, so three pictures end up
        // in the order 2, 1, 0. CrossFade later moves the picture it shows to the end of that
        // list.
        copy->GetTransform()->SetAsFirstSibling();
        if (auto* rect = dynamic_cast<UI::RectTransform*>(copy->GetTransform())) {
            rect->SetPivot({0.5f, 0.5f});
            // Stretches the picture over its whole parent. SetSizeDelta below then keeps the
            // margins that the template has relative to the parent.
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->SetLocalScale(glm::vec3(1.0f));
            rect->SetAnchoredPosition({0.0f, 0.0f});
            if (source) {
                rect->SetSizeDelta(source->GetSizeDelta());
            }
        }
        // CrossFade finds the pictures by this name, so the two must change together. Numbers run
        // without gaps, because a path that is not a string still gets its copy.
        copy->SetName("Image_" + std::to_string(n));
        ShowSprite(copy->GetComponent<UI::Image>(), path.is_string() ? path.get<std::string>() : "");
        ScaleHalfScreen(copy);
        if (auto* group = copy->GetComponent<UI::CanvasGroup>()) {
            // Only the first picture starts visible, which agrees with CurrentIndex being 0.
            group->SetAlpha(n == 0 ? 1.0f : 0.0f);
        }
        ++n;
    }
    aData.FirstIndex = 0;
    // One past the last picture, not its index: three pictures give 3. CrossFade takes LastIndex
    // minus FirstIndex as the number of pictures.
    aData.LastIndex = n;
    aData.CurrentIndex = 0;
}

// Fills the titles, a column of icon-and-label items and up to two buttons. The items are
// optional; the buttons are filled either way.
void OnboardingViewBehavior::PopulateLoginSlide(Engine::GameObject* aSlide, const Json& aRecord, OnboardingSlide&,
                                                const Json&)
{
    if (!aSlide || !_context.Texts) {
        return;
    }
    FillTitles(aSlide, aRecord);
    Engine::GameObject* itemTemplate = Child(aSlide, "RightSide/Items/ItemTemplate");
    if (const Json* items = ListOf(aRecord, "items"); items && itemTemplate) {
        // Rounded down to a whole number, so 12.7 becomes 12 and the spacing adds no fraction to
        // the item positions.
        const float spacing = std::floor(NumberOf(aRecord, "itemSpacing", 0.0f));
        const auto* source = dynamic_cast<UI::RectTransform*>(itemTemplate->GetTransform());
        const glm::vec2 size = source ? source->GetSize() : glm::vec2(0.0f);
        int n = 0;
        for (const Json& item : *items) {
            Engine::GameObject* copy = Engine::Instantiate(itemTemplate, itemTemplate->GetTransform()->GetParent());
            copy->SetActive(true);
            if (auto* rect = dynamic_cast<UI::RectTransform*>(copy->GetTransform())) {
                rect->SetLocalScale(glm::vec3(1.0f));
                // The step is one item height plus the spacing. With a height of 40 and a spacing
                // of 10, the items sit at 0, 50 and 100.
                rect->SetAnchoredPosition({0.0f, static_cast<float>(n) * (size.y + spacing)});
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, size.x);
                rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, size.y);
            }
            copy->SetName("Item_" + std::to_string(n));
            // An entry that is not an object keeps the template's icon and label but still takes
            // up its place in the column.
            if (item.is_object()) {
                ShowSprite(ChildComponent<UI::Image>(copy, "Icon"), StringOf(item, "icon").value_or(""));
                SetText(copy, "Label", Localized(item, "label"));
            }
            ++n;
        }
    }
    FillPrimaryAndSecondary(aSlide, aRecord, false);
}

// Besides the titles this shows the country and language from _context, each with a button to
// change it. The button order in the record is fixed: primary, country, language.
void OnboardingViewBehavior::PopulateNewUserWelcomeScreenSlide(Engine::GameObject* aSlide, const Json& aRecord,
                                                               OnboardingSlide&, const Json&)
{
    if (!aSlide || !_context.Texts) {
        return;
    }
    for (auto [key, path] : {std::pair{"title", "LeftSide/Title"}, std::pair{"subtitle", "LeftSide/Subtitle"},
                             std::pair{"subsubtitle", "LeftSide/Subtitle/SubSubtitle"}}) {
        if (aRecord.contains(key)) {
            SetText(aSlide, path, Localized(aRecord, key));
        }
    }
    SetText(aSlide, "LeftSide/Subtitle/CountryLabel", _context.CountryName);
    SetText(aSlide, "LeftSide/Subtitle/LanguageLabel", _context.LanguageName);
    ScaleHalfScreen(Child(aSlide, "RightSide/ImageContainer/Image"));
    if (const std::optional<std::string> image = StringOf(aRecord, "image")) {
        ShowSprite(ChildComponent<UI::Image>(aSlide, "RightSide/Image"), *image);
    }
    if (aRecord.contains("buttons")) {
        const std::vector<ButtonRecord> buttons = ButtonsOf(aRecord);
        if (!buttons.empty()) {
            // The country is put in before upper-casing, so it is raised with the rest: "Continue
            // in {0}" with "France" becomes "CONTINUE IN FRANCE".
            const std::string label =
                Text::ReplaceAll(_context.Texts->GetText(buttons[0].Label), "{0}", _context.CountryName);
            FillButton(aSlide, "RightSide/PrimaryButton", buttons[0].Id, UnicodeText::ToUpper(label));
        }
        if (buttons.size() >= 2) {
            FillButton(aSlide, "LeftSide/Subtitle/CountryLabel/SecondaryButton", buttons[1].Id,
                       StringUtility::FirstLetterUppercase_Single(_context.Texts->GetText(buttons[1].Label)));
        } else {
            FillButton(aSlide, "LeftSide/Subtitle/CountryLabel/SecondaryButton", "country_select", "(Change country)");
        }
        if (buttons.size() >= 3) {
            FillButton(aSlide, "LeftSide/Subtitle/LanguageLabel/SecondaryButton", buttons[2].Id,
                       StringUtility::FirstLetterUppercase_Single(
                           _context.Texts->GetText(buttons[2].Label, "(Change language)")));
        } else {
            FillButton(aSlide, "LeftSide/Subtitle/LanguageLabel/SecondaryButton", "language_select",
                       "(Change language)");
        }
    }
    AppLogger::Log("DONE PopulateNewUserWelcomeScreenSlide");
}

// Needs a first name as well as the texts; without it the copy keeps the template's content.
// aExtra is expected to be an object with "configCount" and "downloadSize".
void OnboardingViewBehavior::PopulateReturningUserWelcomeScreenSlide(Engine::GameObject* aSlide, const Json& aRecord,
                                                                     OnboardingSlide&, const Json& aExtra)
{
    if (!aSlide || !_context.Texts || !_context.UserFirstName) {
        return;
    }
    // Only the name is upper-cased, not the text around it: "Hi {0}" with "Sam" gives "Hi SAM".
    SetText(aSlide, "LeftSide/Title",
            Text::ReplaceAll(Localized(aRecord, "title"), "{0}", UnicodeText::ToUpper(*_context.UserFirstName)));
    SetText(aSlide, "LeftSide/Subtitle", Localized(aRecord, "subtitle"));
    // Anything but a number in an object counts as 0, so the counters always have something to
    // show. A fraction is cut off.
    const auto number = [&aExtra](const char* aKey) -> long long {
        if (!aExtra.is_object()) {
            return 0;
        }
        const auto found = aExtra.find(aKey);
        return found != aExtra.end() && found->is_number() ? found->get<long long>() : 0;
    };
    SetText(aSlide, "RightSide/ConfigCounter", std::to_string(number("configCount")));
    // The label is stored by SetUIData and copied here once, so SetUIData has to come before Init
    // for it to appear.
    SetText(aSlide, "RightSide/ConfigCounter/ConfigLabel", _configuredBikesLabel);
    SetText(aSlide, "RightSide/DownloadSizeLabel",
            Text::ReplaceAll(Localized(aRecord, "downloadSizeLabel"), "{0}",
                             FormatUtil::BytesToString(static_cast<double>(number("downloadSize")), true, true)));
    FillPrimaryAndSecondary(aSlide, aRecord, true);
}

// Here aExtra is a string of parts split by ";", not an object as on the returning user's slide.
// Only the second part is used.
void OnboardingViewBehavior::PopulateTemporaryUserWelcomeScreenSlide(Engine::GameObject* aSlide, const Json& aRecord,
                                                                     OnboardingSlide&, const Json& aExtra)
{
    if (!aSlide || !_context.Texts || !_context.UserFirstName) {
        return;
    }
    SetText(aSlide, "LeftSide/Title",
            Text::ReplaceAll(Localized(aRecord, "title"), "{0}", UnicodeText::ToUpper(*_context.UserFirstName)));
    // A text without ";" names no model: the subtitle then leaves the gap empty.
    const std::string extra = aExtra.is_string() ? aExtra.get<std::string>() : "";
    const std::size_t separator = extra.find(';');
    std::string modelName;
    if (separator != std::string::npos) {
        // In "a;b;c" the separators are at 1 and 3, so this takes 3 - 1 - 1 = 1 character, "b".
        // With no second ";" the length wraps to a huge value and substr stops at the end, so
        // "a;bike" gives "bike".
        modelName = extra.substr(separator + 1, extra.find(';', separator + 1) - separator - 1);
    }
    SetText(aSlide, "LeftSide/Subtitle", Text::ReplaceAll(Localized(aRecord, "subtitle"), "{0}", modelName));
    ScaleHalfScreen(Child(aSlide, "RightSide/ImageContainer/Image"));
    FillPrimaryAndSecondary(aSlide, aRecord, true);
}

// Moves one slide on, or stays on the last. It updates the slides even when the index stays, which
// brings a dragged row back into place.
void OnboardingViewBehavior::NextSlide()
{
    if (!HasCurrentSlide()) {
        return;
    }
    const int last = static_cast<int>(_slides.size()) - 1;
    if (_currentSlideIndex < last) {
        ++_currentSlideIndex;
    }
    // Tested after the step, so with three slides the move from 1 to 2 already sends "close".
    // Listeners run before the paginator, slides and buttons have followed the new index.
    if (_currentSlideIndex == last && _skipLastSlide) {
        OnClick.Invoke("close");
    }
    if (PaginatorBehavior* paginator = Paginator.Get()) {
        paginator->SetCurrentPosition(_currentSlideIndex);
    }
    UpdateSlides(false);
    UpdateButtons();
}

// On the first slide the index stays at 0, and the update below only pulls a dragged row back.
void OnboardingViewBehavior::PreviousSlide()
{
    if (!HasCurrentSlide()) {
        return;
    }
    if (_currentSlideIndex > 0) {
        --_currentSlideIndex;
    }
    if (PaginatorBehavior* paginator = Paginator.Get()) {
        paginator->SetCurrentPosition(_currentSlideIndex);
    }
    UpdateSlides(false);
    UpdateButtons();
}

// Works out where each slide belongs for the current index. With aImmediately the slides jump
// there; otherwise only the targets change and OnUpdate does the moving. It also restarts the
// picture delay, even when the index is unchanged.
void OnboardingViewBehavior::UpdateSlides(bool aImmediately)
{
    if (!HasCurrentSlide()) {
        _animating = false;
        _fadeInOutTimer = -1.0f;
        return;
    }
    for (std::size_t i = 0; i < _slides.size(); ++i) {
        OnboardingSlide& slide = _slides[i];
        // The current slide is always at 0. With a width of 800 and index 1, three slides get
        // -800, 0 and 800. The cast to int comes first because an unsigned i minus a larger index
        // would wrap.
        const float offset = _slideWidth * static_cast<float>(static_cast<int>(i) - _currentSlideIndex);
        if (aImmediately) {
            if (Engine::GameObject* item = slide.Item.Get()) {
                item->GetTransform()->SetLocalPosition({offset, 0.0f, 0.0f});
            }
        }
        slide.TargetXOffset = offset;
    }
    _animating = !aImmediately;
    const OnboardingSlide& current = _slides[static_cast<std::size_t>(_currentSlideIndex)];
    // The first cross-fade waits a full delay after the slide becomes current; -1 marks a slide
    // without pictures to change.
    _fadeInOutTimer = current.Type == OnboardingSlideType::ImagesSlide ? current.Delay : -1.0f;
}

// Hides the arrow that would lead past either end, and both when there is no current slide.
void OnboardingViewBehavior::UpdateButtons()
{
    const bool current = HasCurrentSlide();
    const bool previous = current && _currentSlideIndex > 0;
    const bool next = current && _currentSlideIndex < static_cast<int>(_slides.size()) - 1;
    if (SmallIconButtonBehavior* button = PreviousButton.Get()) {
        button->GetGameObject()->SetActive(previous);
    }
    if (SmallIconButtonBehavior* button = NextButton.Get()) {
        button->GetGameObject()->SetActive(next);
        // Once enabled, the skip button follows the next arrow and so disappears on the last
        // slide.
        if (_shouldEnableSkipButton && SkipButton.Get()) {
            SkipButton->GetGameObject()->SetActive(next);
        }
    }
}

// The flag is kept as well as the active state, because UpdateButtons reads it at each slide
// change.
void OnboardingViewBehavior::EnableSkipButton(bool aShow)
{
    if (BigIconButtonBehavior* button = SkipButton.Get()) {
        _shouldEnableSkipButton = aShow;
        button->GetGameObject()->SetActive(aShow);
    }
}

// Sets the label and the click handler but does not show the button; that is left to
// EnableSkipButton. Without a label nothing changes.
void OnboardingViewBehavior::CreateSkipButton(const std::optional<std::string>& aLabel)
{
    BigIconButtonBehavior* button = SkipButton.Get();
    if (!aLabel || !button) {
        return;
    }
    Engine::Ref<OnboardingViewBehavior> self(this);
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener([self](const std::string& aId) {
        if (OnboardingViewBehavior* view = self.Get()) {
            view->OnButtonClick(aId);
        }
    });
    button->SetData({{"id", "skip"}, {"label", *aLabel}});
}

// Keys that are missing leave the earlier values in place, so it can be called with only part of
// the data.
void OnboardingViewBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    if (const auto found = aData.find("previousButton"); found != aData.end() && PreviousButton.Get()) {
        PreviousButton->SetData(found->second);
    }
    if (const auto found = aData.find("nextButton"); found != aData.end() && NextButton.Get()) {
        NextButton->SetData(found->second);
    }
    if (const auto found = aData.find("configuredBikesLabel"); found != aData.end()) {
        if (const auto label = found->second.find("label"); label != found->second.end()) {
            _configuredBikesLabel = label->second;
        }
    }
}

// Only passes the id on. The arrows do not turn the slide themselves; whoever listens to OnClick
// decides to call NextSlide or PreviousSlide.
void OnboardingViewBehavior::OnButtonClick(const std::string& aId)
{
    OnClick.Invoke(aId);
}

// Breaks the recogniser's report into plain values for HandleSwipe. A gesture that is not a swipe
// has no end direction and is passed as Any, which turns no slide.
void OnboardingViewBehavior::OnSwipeHandler(Input::GestureRecognizer* aGesture)
{
    if (!aGesture) {
        return;
    }
    auto* swipe = dynamic_cast<Input::SwipeGestureRecognizer*>(aGesture);
    HandleSwipe(aGesture->GetState(), {aGesture->GetStartFocusX(), aGesture->GetStartFocusY()},
                {aGesture->GetFocusX(), aGesture->GetFocusY()},
                swipe ? swipe->GetEndDirection() : Input::SwipeGestureRecognizerDirection::Any);
}

// While the drag is executing the row follows the finger; when it ends, the slide turns or the row
// goes back. The distance decides whether to turn, and aDirection alone decides which way.
void OnboardingViewBehavior::HandleSwipe(Input::GestureRecognizerState aState, glm::vec2 aStart, glm::vec2 aCurrent,
                                         Input::SwipeGestureRecognizerDirection aDirection)
{
    using State = Input::GestureRecognizerState;
    using Direction = Input::SwipeGestureRecognizerDirection;
    if (!Interactable) {
        return;
    }
    if (aState == State::Began) {
        if (!_animating) {
            _startSwipePosition = aStart;
        }
        return;
    }
    if (aState == State::Ended) {
        // The recogniser may report only the end: its start is the swipe's.
        _startSwipePosition = aStart;
    }
    _currentSwipePosition = aCurrent;
    _diffSwipePosition = _currentSwipePosition - _startSwipePosition;
    if (aState == State::Ended) {
        const float width = static_cast<float>(Engine::Screen::GetWidth());
        // The length counts both axes and is measured against the screen width. With a width of
        // 1000 and a limit of 0.2, a drag of 150 gives 0.15 and snaps back, while 250 gives 0.25
        // and may turn the slide. The width test comes first to avoid dividing by zero.
        if (width <= 0.0f || glm::length(_diffSwipePosition) / width < ChangeSelectionLimit) {
            UpdateSlides(false);
        } else if (aDirection == Direction::Left) {
            NextSlide();
        } else if (aDirection == Direction::Right) {
            PreviousSlide();
        }
        return;
    }
    if (aState != State::Executing || !HasCurrentSlide()) {
        return;
    }
    const int last = static_cast<int>(_slides.size()) - 1;
    // There is nothing to show beyond either end, so a drag to the right on the first slide or to
    // the left on the last sets no new targets.
    if ((_currentSlideIndex == 0 && _diffSwipePosition.x > 0.0f) ||
        (_currentSlideIndex == last && _diffSwipePosition.x < 0.0f)) {
        return;
    }
    // Same layout as in UpdateSlides, shifted by the drag. With a width of 800, index 1 and a drag
    // of -50, the targets are -850, -50 and 750. The current index does not change until the swipe
    // ends.
    for (std::size_t i = 0; i < _slides.size(); ++i) {
        _slides[i].TargetXOffset =
            _diffSwipePosition.x + _slideWidth * static_cast<float>(static_cast<int>(i) - _currentSlideIndex);
    }
    _animating = true;
}

// Does three separate things each frame: keeps the view last among its siblings if asked to, moves
// the slides, and counts down to the next picture.
void OnboardingViewBehavior::OnUpdate()
{
    Engine::Transform* own = GetTransform();
    // Compared first, so the sibling order is only touched when something else has been placed
    // after the view.
    if (_shouldSetSiblingIndex && own->GetParent() && own->GetSiblingIndex() != own->GetParent()->GetChildCount() - 1) {
        own->SetAsLastSibling();
    }
    const float step = SlideSpeed * Engine::Time::GetDeltaTime();
    if (_animating) {
        for (OnboardingSlide& slide : _slides) {
            Engine::GameObject* item = slide.Item.Get();
            if (!item) {
                continue;
            }
            const float x = item->GetTransform()->GetLocalPosition().x;
            const float distance = slide.TargetXOffset - x;
            // Moves at constant speed and lands exactly on the target instead of overshooting.
            // From 0 to -100 with a step of 30 the slide passes -30, -60 and -90, and then stops
            // at -100.
            const float moved = std::abs(distance) <= step ? slide.TargetXOffset : x + std::copysign(step, distance);
            item->GetTransform()->SetLocalPosition({moved, 0.0f, 0.0f});
            // Positions and targets share the same spacing, so one slide's arrival ends the
            // animation for the row. The loop still moves the slides after it in this frame.
            if (std::abs(slide.TargetXOffset - moved) < EPS_DISTANCE) {
                _animating = false;
            }
        }
    }
    if (!HasCurrentSlide()) {
        return;
    }
    OnboardingSlide& current = _slides[static_cast<std::size_t>(_currentSlideIndex)];
    // LastIndex is a count here, so this asks for at least one picture. Only the current slide's
    // timer runs.
    if (current.Type == OnboardingSlideType::ImagesSlide && current.LastIndex >= 1) {
        _fadeInOutTimer -= Engine::Time::GetDeltaTime();
        if (_fadeInOutTimer <= 0.0f) {
            CrossFade(current);
            // Restarts as the fade begins, so the delay includes the fade time and is not added to
            // it.
            _fadeInOutTimer = current.Delay;
        }
    }
}

// Fades the next picture in over the present one, whose alpha is left alone. The pictures are
// looked up by the names that PopulateImagesSlide gave them.
void OnboardingViewBehavior::CrossFade(OnboardingSlide& aSlide)
{
    const int old = aSlide.CurrentIndex;
    const int span = aSlide.LastIndex - aSlide.FirstIndex;
    // Wraps round to the start: with three pictures, old 2 gives (2 + 1) % 3 = 0. The test on span
    // avoids a remainder by zero.
    const int next = span > 0 ? (old + 1) % span : 0;
    aSlide.CurrentIndex = next;
    Engine::GameObject* item = aSlide.Item.Get();
    Engine::GameObject* oldPicture = Child(item, "RightSide/ImageContainer/Image_" + std::to_string(old));
    Engine::GameObject* nextPicture = Child(item, "RightSide/ImageContainer/Image_" + std::to_string(next));
    if (!oldPicture || !nextPicture) {
        return;
    }
    auto* group = nextPicture->GetComponent<UI::CanvasGroup>();
    auto* fade = nextPicture->GetComponent<FadeInOutAnimation>();
    if (!group || !fade) {
        return;
    }
    fade->SetFadeInDuration(aSlide.FadeInOutDuration);
    fade->SetFadeOutDuration(aSlide.FadeInOutDuration);
    // Made transparent before it is moved to the end of the sibling list, so the picture does not
    // start the fade at full strength.
    group->SetAlpha(0.0f);
    nextPicture->GetTransform()->SetAsLastSibling();
    fade->FadeIn(0.0f);
}

} // namespace Bikeloft
