/*
 * Turns message box requests into one open box at a time and its answer into sounds, a callback
 * and a notification. HandleShowMessage fills and shows a box, or queues the request while the
 * view is active. The box reports to OnMessageResult, which informs the requester and then hides
 * the view. HandleCloseView destroys the box and, if requests wait, has ApplicationProxy run
 * ShowNextBox, which feeds the front one back into HandleShowMessage.
 */
#include "src/shared/messagebox/MessageBoxMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/PartChangeParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/logging/AppLogger.h"

namespace {

using Params = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

// Objects that are null or carry no themer keep their look, so ApplyThemes can pass each part
// without testing it.
void ApplySpriteThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void ApplyLabelThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<LabelThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

} // namespace

MessageBoxMediator::MessageBoxMediator() : CoreViewMediator(NAME, VIEW_NAME)
{
    SharedComponentTypes::Register();
}

// The box's listener holds a bare pointer to this mediator, so it is also cleared here in case the
// mediator is destroyed while a box still exists.
MessageBoxMediator::~MessageBoxMediator()
{
    if (MessageBoxBehavior* box = _box.Get()) {
        box->OnMessageBoxResult = nullptr;
    }
}

void MessageBoxMediator::OnRemove()
{
    // The box may outlive the mediator; it must not call back into it.
    if (MessageBoxBehavior* box = _box.Get()) {
        box->OnMessageBoxResult = nullptr;
    }
    CoreViewMediator::OnRemove();
}

void MessageBoxMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(MessageBoxNotes::SHOW_MESSAGE_BOX, &MessageBoxMediator::HandleShowMessage);
}

void MessageBoxMediator::InstantiateComponent()
{
    _box = FindView<MessageBoxBehavior>(ViewLookup::Root);
}

void MessageBoxMediator::HandleShowMessage(const std::shared_ptr<MessageBoxParams>& aParams)
{
    if (!aParams) {
        AppLogger::LogWarning("MessageBoxMediator: a message box request without MessageBoxParams is ignored");
        return;
    }
    // Tested before any member changes, so a waiting request cannot overwrite the callback and
    // notifications of the open box.
    if (IsActive) {
        _queue.push_back(aParams);
        return;
    }
    _params = aParams;
    InstantiateComponent();
    MessageBoxBehavior* box = _box.Get();
    if (!box || !GetUI()) {
        return;
    }
    _callback = aParams->Callback;
    _resultNotifications = aParams->ResultNotification;

    Mvc::Facade* facade = GetFacade();
    if (auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr) {
        // Defaults are written into the request itself, so one that is shown again already has
        // them. Without a LocalizationProxy the labels stay as the caller gave them.
        if (!aParams->ButtonLabels) {
            aParams->ButtonLabels.emplace();
        }
        auto& labels = *aParams->ButtonLabels;
        const std::pair<std::uint32_t, const char*> defaults[] = {{Params::BUTTONS_OK, "MESSAGE_BOX_OK"},
                                                                  {Params::BUTTONS_YES, "MESSAGE_BOX_YES"},
                                                                  {Params::BUTTONS_NO, "MESSAGE_BOX_NO"}};
        for (const auto& [flag, key] : defaults) {
            // Fills in just the missing labels: a caller who sets Yes alone keeps that text and
            // gets the localised OK and No. Close gets no default.
            if (labels.count(flag) == 0) {
                labels[flag] = localization->GetText(key, "NA");
            }
        }
    }

    box->Init(Params(aParams->Header, aParams->Body, aParams->Mode, nullptr, aParams->ResizeByTextSize, aParams->ID,
                     aParams->ButtonLabels.value_or(std::map<std::uint32_t, std::string>{}), aParams->SelectableParts));
    // Set on each showing because HandleCloseView clears it. The bare this is allowed only because
    // the destructor, OnRemove and HandleCloseView all detach it.
    box->OnMessageBoxResult = [this](const std::string& aId, std::uint32_t aCode) { OnMessageResult(aId, aCode); };
    box->GetTransform()->SetParent(GetUI()->GetTransform(), false);
    box->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    // Has to follow Init, which shows the picture area and sets the taller height even though no
    // sprite is passed.
    if (aParams->HideIcon) {
        box->HideImage();
    }
    // Camera input stays ignored until OnMessageResult sends the same note with false.
    SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, true);
    // Themes come after Init, since the option rows do not exist before it.
    ApplyThemes();
    ShowView(true);
}

void MessageBoxMediator::ApplyThemes()
{
    MessageBoxBehavior* box = _box.Get();
    if (!box) {
        return;
    }
    const MessageBoxBehavior::ThemeableElements elements = box->GetThemeableElements();
    for (Engine::GameObject* section : {elements.topSection, elements.titleSection, elements.captionSection,
                                        elements.optionsSection, elements.buttonArea}) {
        ApplySpriteThemer(section);
    }
    ApplyLabelThemer(elements.title);
    ApplyLabelThemer(elements.caption);
    for (Engine::GameObject* option : elements.options) {
        ApplyLabelThemer(WidgetUtility::FindChild(option, "Label"));
    }
}

void MessageBoxMediator::PlaySound(const char* aSound)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aSound, false, "", "Music", -1.0f));
}

// Runs once for each reported answer: sounds first, then the callback, then the notification. The
// view is hidden last, so a box requested by the callback while IsActive still holds joins the
// queue instead of taking over this one.
void MessageBoxMediator::OnMessageResult(const std::string& aId, std::uint32_t aCode)
{
    PlaySound("CONFIGURATOR_GENERIC");
    SendNotification(MessageBoxNotes::CLOSE_MESSAGE_BOX);
    SendNotification(CoreNotes::CAMERA_IGNORE_INPUT, false);
    if (aCode == MessageBoxBehavior::RESULT_OK || aCode == MessageBoxBehavior::RESULT_YES) {
        PlaySound("NOTIFICATIONS_YES");
    } else if (aCode == MessageBoxBehavior::RESULT_CLOSE || aCode == MessageBoxBehavior::RESULT_NO) {
        PlaySound("NOTIFICATIONS_NO");
    }
    // Copies: the callback or the notification may show the next box.
    const MessageBoxParams::ResultCallback callback = _callback;
    const auto notifications = _resultNotifications;
    const std::shared_ptr<MessageBoxParams> params = _params;
    // Read before the callback runs, because the box and its selection may change during it.
    const std::optional<std::string> chosen = _box ? _box->GetSelectedOptionId() : std::nullopt;
    if (callback) {
        callback(aId, aCode);
    }
    if (notifications) {
        // Looked up by result code, not by button flag: an entry under 2 is sent for Yes. A code
        // without an entry sends nothing.
        if (const auto entry = notifications->find(aCode); entry != notifications->end()) {
            // For Yes on a box with selectable parts, the chosen id is put into the body before it
            // is sent, so the receiver learns which part was picked. A body without
            // PartChangeParams goes out unchanged.
            if (aCode == MessageBoxBehavior::RESULT_YES && params && !params->SelectableParts.empty()) {
                if (auto change = entry->second.Body.Record<PartChangeParams>()) {
                    change->OptionId = chosen;
                }
            }
            SendNotification(entry->second.Name, entry->second.Body);
        }
    }
    ShowView(false);
}

// Detaches and destroys the box before the base class closes the view; the next showing looks up a
// new one. The queue is looked at last, when this box is gone.
void MessageBoxMediator::HandleCloseView()
{
    if (MessageBoxBehavior* box = _box.Get()) {
        box->OnMessageBoxResult = nullptr;
        Engine::Destroy(box);
    }
    _box.Reset();
    CoreViewMediator::HandleCloseView();
    if (_queue.empty()) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* application = facade ? facade->Retrieve<ApplicationProxy>() : nullptr;
    if (!application) {
        // Nothing can wait without the application's routine queue; the
        // waiting box opens at once rather than never.
        AppLogger::LogWarning("MessageBoxMediator: no ApplicationProxy; the next message box opens at once");
        // Taken off the queue before it is shown, so that coming back here during the call cannot
        // find the same request again.
        std::shared_ptr<MessageBoxParams> next = _queue.front();
        _queue.pop_front();
        HandleShowMessage(next);
        return;
    }
    // The routine is run by ApplicationProxy and can outlast the mediator, so it gets a weak
    // pointer. This needs the mediator to be owned by a shared_ptr; otherwise the pointer is empty
    // and no waiting box opens.
    std::weak_ptr<MessageBoxMediator> self = weak_from_this();
    application->StartCoroutine(Engine::RoutineFactory([self] { return ShowNextBox(self); }));
}

// Static, with the pointer passed by value, so the coroutine keeps its own copy and touches no
// member until lock succeeds after the wait.
Engine::Routine MessageBoxMediator::ShowNextBox(std::weak_ptr<MessageBoxMediator> aMediator)
{
    co_await Engine::WaitForSeconds{NEXT_BOX_DELAY};
    if (auto mediator = aMediator.lock(); mediator && !mediator->_queue.empty()) {
        // A box shown in the gap makes this one wait again at the end of the queue.
        std::shared_ptr<MessageBoxParams> next = mediator->_queue.front();
        // Shown first and popped afterwards, which suits both cases. With A and B waiting and the
        // view free, A opens and B remains; if another box opened meanwhile, the call appends A,
        // giving A, B, A, and the pop leaves B, A.
        mediator->HandleShowMessage(next);
        mediator->_queue.pop_front();
    }
    co_await Engine::WaitForNextFrame{};
}
