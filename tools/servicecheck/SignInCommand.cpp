#include "tools/servicecheck/SignInCommand.h"

#include "src/core/ApplicationFacade.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountNotes.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/HandleEngineMessageReceivedCommand.h"
#include "src/services/auth/LoginKeyStore.h"
#include "src/core/notes/CoreNotes.h"
#include "src/toolkit/input/EngineMessageReceiver.h"
#include "src/utilities/system/UrlOpener.h"
#include "platform/net/BrowserFetch.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/mvc/Notification.h"
#include "platform/net/WebRequest.h"
#include "platform/os/CommandLine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;
using Bikeloft::LoginState;

struct SignInValues {
    std::string Url;
    std::string ClientId = "bikeloft-local";
    std::string Browser = "scripted";
    int TimeoutSeconds = 60;
};

// Follows the page's redirects as a browser would, down to the loopback reply.
bool ScriptedBrowser(const std::string& aUrl)
{
    std::thread([aUrl] { Net::FetchAsBrowser(aUrl, std::chrono::seconds(30)); }).detach();
    return true;
}

// What the app has in its scene and controller for a sign-in reply.
struct ReplyPath {
    ReplyPath()
    {
        _object = Engine::GameObject::Create(EngineMessageReceiver::OBJECT_NAME);
        _object->AddComponent<EngineMessageReceiver>();
        ApplicationFacade::GetInstance()->RegisterCommand<HandleEngineMessageReceivedCommand>(
            CoreNotes::ENGINE_MESSAGE_RECEIVED);
    }
    ~ReplyPath()
    {
        ApplicationFacade::GetInstance()->RemoveCommand(CoreNotes::ENGINE_MESSAGE_RECEIVED);
        Engine::Destroy(_object);
    }

private:
    Engine::GameObject* _object = nullptr;
};

// The login states sent while it lives.
struct StateLog {
    StateLog()
    {
        _id = ApplicationFacade::GetInstance()->AddSendListener([this](const Mvc::Notification& aNote) {
            if (aNote.GetName() == AccountNotes::LOGIN_STATUS.GetName()) {
                if (const int* state = aNote.GetBody().As<int>()) {
                    States.push_back(static_cast<LoginState>(*state));
                }
            }
        });
    }
    ~StateLog() { ApplicationFacade::GetInstance()->RemoveSendListener(_id); }

    Json Names() const
    {
        Json names = Json::array();
        for (LoginState state : States) {
            names.push_back(Bikeloft::LoginStateName(state));
        }
        return names;
    }

    std::vector<LoginState> States;

private:
    int _id = 0;
};

Json SessionSummary(AccountSession& aAccount, const WebApiProxy& aProxy)
{
    const auto* profile = ApplicationFacade::GetInstance()->Retrieve<UserProfileProxy>();
    const std::string stored = profile && profile->UserSettings ? profile->UserSettings->LoginData : "";
    return {
        {"signedIn", aAccount.IsUerLoggedIn()},
        {"userType", aProxy.userType == WebApiProxy::USER_TYPE::TYPE_DEALER ? "dealer" : "user"},
        {"isTemporary", aAccount.IsTempAccount()},
        {"offlineDealer", aAccount.IsOfflineDealer()},
        {"culture", aAccount.getCulture().value_or("")},
        {"hasRefreshToken", !aAccount.GetRefreshToken().empty()},
        // The stored form only: never its content.
        {"loginData", stored.empty() ? "" : stored.substr(0, 3) + "... (" + std::to_string(stored.size()) + ")"},
    };
}

} // namespace

ServiceCheck::Subcommand SignInCommand()
{
    auto values = std::make_shared<SignInValues>();
    return {"sign-in",
            "sign in through the identity provider named by the app-settings document under --url; print the "
            "login states",
            [values](CLI::App& aCommand) {
                aCommand.add_option("--url", values->Url, "base address of appsettings/index.json")->required();
                aCommand.add_option("--client-id", values->ClientId, "the OAuth client id (default bikeloft-local)");
                aCommand
                    .add_option("--browser", values->Browser,
                                "scripted (follows the redirects itself) or system (xdg-open)")
                    ->check(CLI::IsMember({"scripted", "system"}));
                aCommand.add_option("--timeout", values->TimeoutSeconds, "seconds to wait for the outcome")
                    ->check(CLI::Range(1, 600));
            },
            [values](ServiceCheck::Context& aContext) {
                auto proxy = WebApiProxy::Instance();
                proxy->SetAppSettingsUrl(values->Url.ends_with('/') ? values->Url : values->Url + "/");
                AccountSession& account = proxy->GetAccount();
                account.SetClientId(values->ClientId);
                if (values->Browser == "scripted") {
                    UrlOpener::SetLauncher(&ScriptedBrowser);
                }
                ReplyPath replyPath;
                StateLog log;
                const LoginState started = proxy->login();
                auto ended = [&log] {
                    for (LoginState state : log.States) {
                        if (state != LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS) {
                            return true;
                        }
                    }
                    return false;
                };
                if (started == LoginState::LOGIN_ASYNC_CALL_IN_PROGRESS) {
                    ServiceCheck::StepUntil(ended, std::chrono::seconds(values->TimeoutSeconds));
                }
                UrlOpener::SetLauncher(nullptr);
                Json result = SessionSummary(account, *proxy);
                result["started"] = Bikeloft::LoginStateName(started);
                result["states"] = log.Names();
                aContext.Out << result.dump(2) << "\n";
                const bool fetched = !log.States.empty() && log.States.back() == LoginState::USER_PROFILE_FETCHED;
                return fetched || started == LoginState::LOGIN_ALREADY_LOGGED_IN ? 0 : 1;
            }};
}

ServiceCheck::Subcommand RestoreCommand()
{
    auto values = std::make_shared<SignInValues>();
    return {"restore", "read the stored session back as the app does at start (renewing an expired token)",
            [values](CLI::App& aCommand) {
                aCommand.add_option("--url", values->Url, "base address of appsettings/index.json (for renewals)");
                aCommand.add_option("--client-id", values->ClientId, "the OAuth client id (default bikeloft-local)");
            },
            [values](ServiceCheck::Context& aContext) {
                auto proxy = WebApiProxy::Instance();
                AccountSession& account = proxy->GetAccount();
                account.SetClientId(values->ClientId);
                if (!values->Url.empty()) {
                    // The provider's address comes with the document, as at a real start.
                    proxy->SetAppSettingsUrl(values->Url.ends_with('/') ? values->Url : values->Url + "/");
                    bool done = false;
                    proxy->checkInternetConnection([&done](const WebDownload::Completion*) { done = true; },
                                                   [&done](const WebDownload::Completion*) { done = true; });
                    ServiceCheck::StepUntil([&done] { return done; }, std::chrono::seconds(30));
                }
                StateLog log;
                const LoginState state = proxy->restoreLogin();
                Json result = SessionSummary(account, *proxy);
                result["result"] = Bikeloft::LoginStateName(state);
                result["states"] = log.Names();
                aContext.Out << result.dump(2) << "\n";
                return state == LoginState::LOGIN_SUCCESSFUL ? 0 : 1;
            }};
}
