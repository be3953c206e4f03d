/*
 * Runs the migration view: it hides its buttons on waking, links their clicks to the view's events
 * on start and fills in texts and buttons from keyed widget data. SetUIData only ever shows
 * buttons, so it relies on OnAwake having hidden them first.
 */
#include "src/shell/components/MigrationBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Text.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

namespace Bikeloft {

namespace {

void Show(BigIconButtonBehavior* aButton, bool aShow)
{
    if (aButton) {
        aButton->GetGameObject()->SetActive(aShow);
    }
}

// Looks up a field within a keyed entry and answers null if either is missing, so an absent value
// differs from an empty one. The pointer leads into aData and holds only as long as that map is
// left unchanged.
const std::string* Value(const std::unordered_map<std::string, WidgetData>& aData, const char* aKey, const char* aField)
{
    const auto entry = aData.find(aKey);
    if (entry == aData.end()) {
        return nullptr;
    }
    const auto field = entry->second.find(aField);
    return field == entry->second.end() ? nullptr : &field->second;
}

} // namespace

void MigrationBehavior::DescribeProperties(Engine::PropertyTable<MigrationBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &MigrationBehavior::Title)
        .Reference("SubTitle", &MigrationBehavior::SubTitle)
        .Reference("AppStoreButton", &MigrationBehavior::AppStoreButton)
        .Reference("PlayStoreButton", &MigrationBehavior::PlayStoreButton)
        .Reference("CloseButton", &MigrationBehavior::CloseButton)
        .Reference("Map", &MigrationBehavior::Map);
}

// Starts with no button visible, so one that the data does not enable stays hidden.
void MigrationBehavior::OnAwake()
{
    Show(AppStoreButton.Get(), false);
    Show(PlayStoreButton.Get(), false);
    Show(CloseButton.Get(), false);
}

void MigrationBehavior::OnStart()
{
    // A Ref, as the buttons keep these listeners and may still call them when the view is gone.
    Engine::Ref<MigrationBehavior> self(this);
    if (BigIconButtonBehavior* button = PlayStoreButton.Get()) {
        button->OnClick.AddListener([self](const std::string&) {
            if (MigrationBehavior* view = self.Get()) {
                view->OnAppStoreClick.Invoke();
            }
        });
    }
    if (BigIconButtonBehavior* button = CloseButton.Get()) {
        button->OnClick.AddListener([self](const std::string&) {
            if (MigrationBehavior* view = self.Get()) {
                view->OnCloseClick.Invoke();
            }
        });
    }
    if (auto* background = Map.Get() ? Map->GetComponent<BackgroundViewBehavior>() : nullptr) {
        // The map is laid out for half the screen height: on a 1920 by 1080 screen UpdateScale
        // gets 1920 and 540.
        background->uiScaleY = 0.5f;
        background->UpdateScale(Engine::Screen::GetWidth(), Engine::Screen::GetHeight() / 2);
    }
}

void MigrationBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    // The text changes only if both the data and the label exist; otherwise the label keeps its
    // present text.
    if (const std::string* title = Value(aData, "title", "label"); title && Title.Get()) {
        Title->SetText(*title);
    }
    if (const std::string* subtitle = Value(aData, "subTitle", "label"); subtitle && SubTitle.Get()) {
        SubTitle->SetText(*subtitle);
    }
    // The comparison is exact, so "True" or "1" does not show the button, and "false" does not
    // hide one already shown.
    if (const std::string* store = Value(aData, "buttonStore", "enabled"); store && *store == "true") {
        Show(PlayStoreButton.Get(), true);
    }
    if (const std::string* close = Value(aData, "buttonClose", "enabled"); close && *close == "true") {
        Show(CloseButton.Get(), true);
    }
}

} // namespace Bikeloft
