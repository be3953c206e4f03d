/*
 * Fills the feedback popup from a keyed map and passes the ids of pressed buttons on to OnClick.
 * SetUIData looks each element's entry up once and decides from its "active" value whether the
 * mail button reacts and whether the manual part is visible. OnStart hooks the three buttons to
 * one shared listener that leads to OnButtonClick.
 */
#include "src/shared/popups/FeedbackFormBehavior.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

using Table = std::unordered_map<std::string, WidgetData>;

// Points into the caller's map instead of copying, so the result is good only while that entry
// exists.
const WidgetData* Entry(const Table& aData, const std::string& aKey)
{
    const auto entry = aData.find(aKey);
    return entry != aData.end() ? &entry->second : nullptr;
}

// Only the exact text "true" counts: "True", "1", a missing value and a missing entry are all
// inactive.
bool IsActive(const WidgetData* aEntry)
{
    if (!aEntry) {
        return false;
    }
    const auto active = aEntry->find("active");
    return active != aEntry->end() && active->second == "true";
}

void SetLabel(UI::Text* aText, const WidgetData* aEntry)
{
    // No entry keeps the present text; an entry without "label" empties it.
    if (!aText || !aEntry) {
        return;
    }
    const auto label = aEntry->find("label");
    aText->SetText(label != aEntry->end() ? label->second : std::string());
}

} // namespace

void FeedbackFormBehavior::OnStart()
{
    Engine::Ref<FeedbackFormBehavior> self(this);
    auto report = [self](const std::string& aId) {
        if (FeedbackFormBehavior* view = self.Get()) {
            view->OnButtonClick(aId);
        }
    };
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener(report);
    }
    for (BigIconButtonBehavior* button : {EmailButton.Get(), ManualButton.Get()}) {
        if (button) {
            button->OnClick.AddListener(report);
        }
    }
}

void FeedbackFormBehavior::OnButtonClick(const std::string& aId)
{
    // With no callback set a press is ignored.
    if (OnClick) {
        OnClick(aId);
    }
}

void FeedbackFormBehavior::SetUIData(const Table& aData)
{
    SetLabel(Title.Get(), Entry(aData, "title"));
    SetLabel(EmailTitle.Get(), Entry(aData, "emailTitle"));
    const WidgetData* mail = Entry(aData, "sendEmail");
    // Without a "sendEmail" entry the button and the underline keep their state, unlike the manual
    // part below, which is then hidden.
    if (BigIconButtonBehavior* button = EmailButton.Get(); button && mail) {
        button->SetData(*mail);
        // Not dimmed: the address stays readable, it only takes no taps.
        button->SetInteractable(IsActive(mail), false);
    }
    if (Engine::GameObject* underline = EmailUnderline.Get(); underline && mail) {
        underline->SetActive(IsActive(mail));
    }
    const WidgetData* manual = Entry(aData, "openManual");
    if (UI::Text* title = ManualTitle.Get()) {
        SetLabel(title, Entry(aData, "manualTitle"));
        // Visibility follows "openManual", not the title's own entry: with "manualTitle" given but
        // "openManual" absent, the text is set and its object switched off.
        title->GetGameObject()->SetActive(IsActive(manual));
    }
    if (BigIconButtonBehavior* button = ManualButton.Get()) {
        if (manual) {
            button->SetData(*manual);
        }
        // Runs without an entry too; IsActive(nullptr) is false, so the button disappears.
        button->GetGameObject()->SetActive(IsActive(manual));
    }
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        if (const WidgetData* entry = Entry(aData, "closeButton")) {
            close->SetData(*entry);
        }
        close->ApplyTheme();
    }
}

void FeedbackFormBehavior::DescribeProperties(Engine::PropertyTable<FeedbackFormBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("CloseButton", &FeedbackFormBehavior::CloseButton)
        .Reference("Title", &FeedbackFormBehavior::Title)
        .Reference("EmailTitle", &FeedbackFormBehavior::EmailTitle)
        .Reference("ManualTitle", &FeedbackFormBehavior::ManualTitle)
        .Reference("EmailButton", &FeedbackFormBehavior::EmailButton)
        .Reference("ManualButton", &FeedbackFormBehavior::ManualButton)
        .Reference("EmailUnderline", &FeedbackFormBehavior::EmailUnderline);
}
