#include "src/renderserver/channel/RenderHttpChannel.h"

#include "src/core/CoreBehaviour.h"
#include "src/renderserver/channel/RenderRequestJson.h"
#include "src/renderserver/proxies/WebSocketProxy.h"
#include "src/utilities/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/mvc/Facade.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;
constexpr const char* BEARER = "Bearer ";

std::string Dump(const nlohmann::json& aJson)
{
    return aJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

RenderHttpChannel::Reply JsonReply(int aStatus, const nlohmann::json& aJson) { return {aStatus, "application/json", Dump(aJson)}; }

RenderHttpChannel::Reply MessageReply(int aStatus, const std::string& aMessage)
{
    return JsonReply(aStatus, {{"message", aMessage}});
}

// Compares without leaking where the first difference lies (only the length).
bool SameText(const std::string& aGiven, const std::string& aExpected)
{
    if (aExpected.empty() || aGiven.size() != aExpected.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < aGiven.size(); ++i) {
        difference |= static_cast<unsigned char>(aGiven[i] ^ aExpected[i]);
    }
    return difference == 0;
}

} // namespace

struct RenderHttpChannel::Pending {
    enum class Stage { WAITING, RUNNING, FINISHED, ABANDONED };

    std::mutex Lock;
    std::condition_variable Done;
    Stage State = Stage::WAITING;
    Work Job;
    Reply Result;
    std::string FacadeKey;

    // Main thread, from the routine queue.
    void Run()
    {
        {
            std::lock_guard<std::mutex> guard(Lock);
            if (State != Stage::WAITING) {
                return;
            }
            State = Stage::RUNNING;
        }
        Reply reply = MessageReply(503, "The render server is shutting down");
        try {
            Mvc::Facade* facade = Mvc::Facade::RetrieveCore(FacadeKey);
            if (auto* channel = facade ? facade->Retrieve<WebSocketProxy>() : nullptr) {
                reply = Job(*channel);
            }
        } catch (const std::exception& aError) {
            reply = MessageReply(500, std::string("Internal error: ") + aError.what());
        } catch (...) {
            reply = MessageReply(500, "Internal error");
        }
        {
            std::lock_guard<std::mutex> guard(Lock);
            Result = std::move(reply);
            State = Stage::FINISHED;
        }
        Done.notify_all();
    }

    static Engine::Routine Routine(std::shared_ptr<Pending> aPending)
    {
        aPending->Run();
        co_return;
    }
};

RenderHttpChannel::RenderHttpChannel(CoreBehaviour* aHost, Options aOptions)
    : _host(aHost), _options(std::move(aOptions))
{
}

RenderHttpChannel::~RenderHttpChannel() { Stop(); }

bool RenderHttpChannel::IsLoopbackHost(const std::string& aHost)
{
    return aHost == "localhost" || aHost == "::1" || aHost.rfind("127.", 0) == 0;
}

bool RenderHttpChannel::Start()
{
    if (_server) {
        return true;
    }
    _bindHost = _options.Host.empty() || _options.Host == "localhost" ? "127.0.0.1" : _options.Host;
    // Beyond the loopback interface a token is a must; on it, one that is set is still checked.
    _needsToken = !_options.Token.empty();
    if (!IsLoopbackHost(_bindHost) && _options.Token.empty()) {
        AppLogger::LogWarning("The render request channel does not listen on {0}: beyond the loopback interface it "
                              "needs a token (setting BIKELOFT_SERVER_TOKEN)",
                              _bindHost);
        return false;
    }
    if (_options.Port < 0 || _options.Port > 65535) {
        AppLogger::LogWarning("The render request channel port {0} is out of range", _options.Port);
        return false;
    }
    _server = std::make_unique<httplib::Server>();
    _server->set_payload_max_length(MAX_BODY_BYTES);
    _server->set_keep_alive_timeout(1);
    InstallRoutes();

    int port = _options.Port;
    bool bound = false;
    if (port == 0) {
        port = _server->bind_to_any_port(_bindHost);
        bound = port > 0;
    } else {
        bound = _server->bind_to_port(_bindHost, port);
    }
    if (!bound) {
        AppLogger::LogWarning("The render request channel cannot listen on {0}:{1}", _bindHost, _options.Port);
        _server.reset();
        return false;
    }
    _port = port;
    _stopping = false;
    _listenEnded = false;
    _thread = std::thread([this, server = _server.get()] {
        server->listen_after_bind();
        _listenEnded = true;
    });
    // A stop before the thread listens would be lost and the join would never return.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    AppLogger::Log("Render request channel listening on http://{0}:{1}/", _bindHost, port);
    return true;
}

void RenderHttpChannel::Stop()
{
    if (!_server) {
        return;
    }
    _stopping = true;
    if (_thread.joinable()) {
        // Until the listening loop has noticed: a stop that comes before it runs does nothing.
        while (!_server->is_running() && !_listenEnded) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        _server->stop();
        _thread.join();
    }
    _server.reset();
    _port = 0;
}

bool RenderHttpChannel::IsAuthorized(const httplib::Request& aRequest) const
{
    if (!_needsToken) {
        return true;
    }
    const std::string header = aRequest.get_header_value("Authorization");
    if (header.rfind(BEARER, 0) != 0) {
        return false;
    }
    return SameText(header.substr(std::char_traits<char>::length(BEARER)), _options.Token);
}

RenderHttpChannel::Reply RenderHttpChannel::OnMainThread(Work aWork)
{
    if (_stopping || !_host) {
        return MessageReply(503, "The render server is shutting down");
    }
    auto pending = std::make_shared<Pending>();
    pending->Job = std::move(aWork);
    pending->FacadeKey = _options.FacadeKey;
    _host->StartSafeCoroutine(Engine::RoutineFactory([pending] { return Pending::Routine(pending); }));

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1, _options.ReplyTimeoutMilliseconds));
    std::unique_lock<std::mutex> lock(pending->Lock);
    while (pending->State != Pending::Stage::FINISHED) {
        if (pending->State == Pending::Stage::WAITING &&
            (_stopping || std::chrono::steady_clock::now() >= deadline)) {
            pending->State = Pending::Stage::ABANDONED;
            return MessageReply(503, _stopping ? "The render server is shutting down"
                                               : "The render server did not answer in time");
        }
        // Short slices, so a stop is noticed without anyone having to wake this wait.
        pending->Done.wait_for(lock, std::chrono::milliseconds(20));
    }
    return pending->Result;
}

void RenderHttpChannel::Answer(httplib::Response& aResponse, const Reply& aReply) const
{
    aResponse.status = aReply.Status;
    aResponse.set_content(aReply.Body, aReply.ContentType.c_str());
}

void RenderHttpChannel::InstallRoutes()
{
    // Checks the token, then runs the route.
    auto guarded = [this](auto aRoute) {
        return [this, aRoute](const httplib::Request& aRequest, httplib::Response& aResponse) {
            if (!IsAuthorized(aRequest)) {
                aResponse.set_header("WWW-Authenticate", "Bearer");
                Answer(aResponse, MessageReply(401, "A valid \"Authorization: Bearer <token>\" header is required"));
                return;
            }
            Answer(aResponse, aRoute(aRequest));
        };
    };

    _server->Get("/status", guarded([this](const httplib::Request&) {
        return OnMainThread([](WebSocketProxy& aChannel) {
            const WebSocketProxy::ServerState state = aChannel.GetServerState();
            nlohmann::json body = {{"ready", state.Ready},       {"connected", state.Connected},
                                   {"rendering", state.Rendering}, {"queued", state.Queued},
                                   {"current", nullptr}};
            if (!state.CurrentId.empty()) {
                body["current"] = state.CurrentId;
            }
            return JsonReply(200, body);
        });
    }));

    _server->Post("/render", guarded([this](const httplib::Request& aRequest) {
        std::string error;
        std::optional<RenderRequestVO> parsed = RenderRequestJson::Parse(aRequest.body, error);
        if (!parsed) {
            return JsonReply(400, RenderRequestJson::ErrorToJson(RenderError::RENDER_REQUEST_VALIDATION_ERROR, "",
                                                                 error));
        }
        auto request = std::make_shared<RenderRequestVO>(std::move(*parsed));
        return OnMainThread([request](WebSocketProxy& aChannel) {
            const WebSocketProxy::SubmitResult result = aChannel.Submit(request);
            if (!result.Accepted) {
                return JsonReply(400, RenderRequestJson::ErrorToJson(result.Error, result.Message));
            }
            return JsonReply(202, {{"id", result.Id},
                                   {"position", result.Position},
                                   {"status", RenderJob::StateName(result.State)}});
        });
    }));

    _server->Get(R"(/render/([^/]+))", guarded([this](const httplib::Request& aRequest) {
        const std::string id = aRequest.matches[1];
        return OnMainThread([id](WebSocketProxy& aChannel) {
            const std::optional<RenderJobStatus> status = aChannel.GetStatus(id);
            return status ? JsonReply(200, RenderRequestJson::StatusToJson(*status))
                          : MessageReply(404, "No render request " + id);
        });
    }));

    _server->Get(R"(/render/([^/]+)/image)", guarded([this](const httplib::Request& aRequest) {
        const std::string id = aRequest.matches[1];
        return OnMainThread([id](WebSocketProxy& aChannel) {
            if (std::optional<std::vector<std::uint8_t>> image = aChannel.GetImage(id)) {
                return Reply{200, "image/jpeg", std::string(image->begin(), image->end())};
            }
            const std::optional<RenderJobStatus> status = aChannel.GetStatus(id);
            if (!status) {
                return MessageReply(404, "No render request " + id);
            }
            return MessageReply(409, std::string("Render request ") + id + " has no image: it is " +
                                         RenderJob::StateName(status->State));
        });
    }));

    _server->Delete(R"(/render/([^/]+))", guarded([this](const httplib::Request& aRequest) {
        const std::string id = aRequest.matches[1];
        return OnMainThread([id](WebSocketProxy& aChannel) {
            RenderJob::State state = RenderJob::State::CANCELLED;
            if (!aChannel.Cancel(id, &state)) {
                return MessageReply(404, "No render request " + id);
            }
            if (state != RenderJob::State::CANCELLED) {
                return JsonReply(409, {{"id", id},
                                       {"status", RenderJob::StateName(state)},
                                       {"message", "The render request has already ended"}});
            }
            return JsonReply(200, {{"id", id}, {"status", RenderJob::StateName(state)}});
        });
    }));

    _server->Delete("/render", guarded([this](const httplib::Request&) {
        return OnMainThread(
            [](WebSocketProxy& aChannel) { return JsonReply(200, {{"cancelled", aChannel.CancelAll()}}); });
    }));
}
