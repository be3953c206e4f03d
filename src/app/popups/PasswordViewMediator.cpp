/*
 * Asks for an access code and runs the requester's callback once the code matches. A request
 * stores the callback and opens the popup; a submit passes the typed text through the limiter to
 * the secrets check, and a match hides the popup before the callback runs. Opening and each change
 * of the entry restart an inactivity timer whose tick hides the popup. The entry is wiped on
 * hiding, on a match and on removal.
 */
#include "src/app/popups/PasswordViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/frame/Timer.h"
#include "src/shared/popups/PasswordViewBehavior.h"

namespace Bikeloft {

PasswordViewMediator::PasswordViewMediator(AttemptLimiter::Clock aClock)
    : BaseViewMediator(NAME, VIEW_NAME), _limiter(std::move(aClock))
{
    SharedComponentTypes::Register();
    SiblingIndex = DEFAULT_SIBLING_INDEX;
}

PasswordViewMediator::~PasswordViewMediator()
{
    Unwire();
}

void PasswordViewMediator::OnRegister()
{
    BaseViewMediator::OnRegister();
    _secrets.Load();
}

void PasswordViewMediator::OnRemove()
{
    Unwire();
    ClearEntry();
    BaseViewMediator::OnRemove();
}

// The field listener, the click callback and the timer listener all capture this, so they are
// detached together. The id -1 means no field listener is held, so a repeated call from the
// destructor removes nothing twice.
void PasswordViewMediator::Unwire()
{
    if (PasswordViewBehavior* popup = _Behavior.Get()) {
        popup->OnClick = nullptr;
        if (UI::InputField* field = popup->inputField.Get(); field && _changeListener >= 0) {
            field->GetOnValueChanged().RemoveListener(_changeListener);
        }
    }
    _changeListener = -1;
    if (Timer* timer = _timer.Get()) {
        timer->OnTimerTick = Timer::OnTimerTickType();
        timer->Stop();
    }
}

// Only these two: the popup ignores the consumer views' common notifications.
void PasswordViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers
        .On(BikeloftNotes::REQUEST_PASSWORD_PROTECTED_CONTENT,
            [this](const std::function<void()>& aCallback) { OnHandlePasswordRequest(aCallback); })
        .On(ViewNotes::CUSTOM_BUTTON, [this](const std::string& aId) { OnClickHandler(aId); });
}

void PasswordViewMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    _Behavior = FindView<PasswordViewBehavior>();
    PasswordViewBehavior* popup = _Behavior.Get();
    if (!popup) {
        return;
    }
    Engine::GameObject* view = GetViewObject();
    popup->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    // The view stays inactive until ShowView(true) turns it on.
    view->SetActive(false);
    popup->SetUIData({{PasswordViewBehavior::CLOSE_BUTTON_KEY, {{"id", "close"}}}});
    if (UI::InputField* field = popup->inputField.Get()) {
        // Each change of the entry starts the wait again: with the limit of 10 seconds, opening at
        // 0 and a last key at 8 hide the popup at about 18.
        _changeListener = field->GetOnValueChanged().AddListener([this](const std::string&) { RestartTimer(); });
    }
    Timer* timer = view->GetComponent<Timer>();
    if (!timer) {
        timer = view->AddComponent<Timer>();
    }
    timer->Interval = INACTIVITY_SECONDS;
    timer->OnTimerTick.AddListener([this](int) {
        // ShowView restarts the timer on hiding as well, so a tick can come while the popup is
        // closed; it must then do nothing.
        if (IsActive) {
            ShowView(false);
        }
    });
    _timer = Engine::Ref<Timer>(timer);
}

void PasswordViewMediator::OnHandlePasswordRequest(std::function<void()> aCallback)
{
    // A request made while the popup is open is dropped together with its callback; the first
    // requester keeps its place.
    if (IsActive) {
        return;
    }
    // Replaces a callback left over from a request that was closed or timed out without a match.
    Callback = std::move(aCallback);
    ShowView(true);
}

void PasswordViewMediator::ShowView(bool aShow)
{
    if (aShow) {
        InstantiateComponent();
        if (Engine::GameObject* view = GetViewObject()) {
            view->SetActive(true);
            view->GetTransform()->SetAsLastSibling();
        }
    } else {
        // A half-typed code never waits in the field for the next person.
        ClearEntry();
    }
    BaseViewMediator::ShowView(aShow);
    RestartTimer();
}

void PasswordViewMediator::RestartTimer()
{
    if (Timer* timer = _timer.Get()) {
        timer->Count = 1;
        timer->Run();
    }
}

void PasswordViewMediator::ClearEntry()
{
    if (PasswordViewBehavior* popup = _Behavior.Get()) {
        if (UI::InputField* field = popup->inputField.Get()) {
            // Set without notice, so that wiping the field does not count as typing and restart
            // the timer through the change listener.
            field->SetTextWithoutNotify("");
        }
    }
}

void PasswordViewMediator::OnClickHandler(const std::string& aId)
{
    // Logs the button id only, not the entry.
    Engine::Log::Info("OnClickHandler::" + aId);
    static constexpr ButtonRoute<PasswordViewMediator> kRoutes[] = {
        {"close", &PasswordViewMediator::OnCloseClick},
        {PasswordViewBehavior::SUBMIT_ID, &PasswordViewMediator::OnSubmitClick}};
    RouteButton(*this, kRoutes, aId);
}

void PasswordViewMediator::OnCloseClick()
{
    PlayGenericButtonSound(true);
    ShowView(false);
}

void PasswordViewMediator::OnSubmitClick()
{
    PlayGenericButtonSound(true);
    Submit();
}

void PasswordViewMediator::Submit()
{
    PasswordViewBehavior* popup = _Behavior.Get();
    UI::InputField* field = popup ? popup->inputField.Get() : nullptr;
    if (!field) {
        return;
    }
    const std::string typed = field->GetText();
    // A wrong code stays silent; a locked limiter refuses the right one too.
    if (!_limiter.Try([&] { return _secrets.Check(AccessSecrets::Secret::ACCESS_CODE, typed); })) {
        return;
    }
    field->SetTextWithoutNotify("");
    // Hiding comes before the callback, because OnHandlePasswordRequest ignores requests while the
    // popup is active.
    ShowView(false);
    // A copy: the callback may ask for the popup again.
    const std::function<void()> callback = std::move(Callback);
    // A moved-from std::function has no specified content, so it is emptied explicitly. This must
    // happen before the call, or it would erase a callback stored by a new request made inside it.
    Callback = nullptr;
    if (callback) {
        callback();
    }
}

} // namespace Bikeloft
