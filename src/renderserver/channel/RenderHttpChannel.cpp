/*
 * Serves the render jobs over HTTP, while the job service itself is used from the main thread. A
 * server thread wraps its work in a Pending, queues it as a routine on the host and blocks until
 * the main thread has stored a reply or the wait runs out. The gate checks token and method before
 * a body is read. A shared StatusBoard keeps the last published state, so /status can be answered
 * during a long render. Start binds, publishes a first state and then listens; Stop raises the
 * stop flag before it joins, so waiting requests can leave.
 */
#include "src/renderserver/channel/RenderHttpChannel.h"

#include "src/renderserver/channel/BoundedHttpServer.h"
#include "src/renderserver/channel/HttpRequestHead.h"

#include "src/core/CoreBehaviour.h"
#include "src/renderserver/channel/RenderRequestJson.h"
#include "src/renderserver/channel/RenderJobService.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <regex>
#include <thread>
#include <utility>

namespace {

// How long the main thread may be silent before /status is answered from the state it last published.
constexpr int STATUS_BUSY_MILLISECONDS = 200;
// How long a /status waits for the main thread before it takes that state all the same.
constexpr int STATUS_WAIT_MILLISECONDS = 500;
// Until a refused request is worth trying again.
constexpr int RETRY_NOT_READY_SECONDS = 5;
constexpr int RETRY_QUEUE_FULL_SECONDS = 2;
constexpr int RETRY_BUSY_SECONDS = 1;

// Invalid UTF-8 in a string would make dump throw; the replace handler writes U+FFFD in its place,
// so a reply that repeats a requester's text can still be sent.
std::string Dump(const nlohmann::json& aJson)
{
    return aJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

RenderHttpChannel::Reply JsonReply(int aStatus, const nlohmann::json& aJson)
{
    return {aStatus, "application/json", Dump(aJson)};
}

RenderHttpChannel::Reply MessageReply(int aStatus, const std::string& aMessage)
{
    return JsonReply(aStatus, {{"message", aMessage}});
}

RenderHttpChannel::Reply BusyReply(const std::string& aMessage)
{
    RenderHttpChannel::Reply reply = MessageReply(503, aMessage);
    reply.RetryAfterSeconds = RETRY_BUSY_SECONDS;
    return reply;
}

// The methods each route takes; a path none of them matches is no route.
const char* AllowedMethods(const std::string& aPath)
{
    // [^/]+ takes exactly one path segment, so "/render/a/image" matches the image pattern and not
    // the job one, while "/render/image" is a job whose id is "image".
    static const std::regex job(R"(/render/[^/]+)");
    static const std::regex image(R"(/render/[^/]+/image)");
    if (aPath == "/status" || std::regex_match(aPath, image)) {
        return "GET, HEAD";
    }
    if (aPath == "/render") {
        return "POST, DELETE";
    }
    if (std::regex_match(aPath, job)) {
        return "GET, HEAD, DELETE";
    }
    // The gate lets a null pass, so an unknown path is not answered with 405.
    return nullptr;
}

// Compares the method with each whole item, case included. For "POST, DELETE" the first item spans
// 0 to 4, the next starts at 6 and ends at 12, and start = 14 then ends the loop.
bool IsAllowed(const std::string& aMethod, const char* aAllowed)
{
    const std::string allowed = aAllowed;
    std::size_t start = 0;
    while (start < allowed.size()) {
        const std::size_t end = std::min(allowed.find(", ", start), allowed.size());
        if (allowed.compare(start, end - start, aMethod) == 0) {
            return true;
        }
        start = end + 2;
    }
    return false;
}

bool IsLoopbackAddress(const sockaddr* aAddress)
{
    if (aAddress->sa_family == AF_INET) {
        const auto* address = reinterpret_cast<const sockaddr_in*>(aAddress);
        return (ntohl(address->sin_addr.s_addr) >> 24) == 127;
    }
    if (aAddress->sa_family == AF_INET6) {
        const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(aAddress)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&address)) {
            return address.s6_addr[12] == 127;
        }
        return IN6_IS_ADDR_LOOPBACK(&address);
    }
    return false;
}

// The form for replies sent from the gate and the fast route, which have no library response to
// fill; Answer does the same for the route handlers.
BoundedHttpServer::Answer AnswerOf(const RenderHttpChannel::Reply& aReply)
{
    BoundedHttpServer::Answer answer;
    answer.Status = aReply.Status;
    answer.ContentType = aReply.ContentType;
    answer.Body = aReply.Body;
    if (aReply.RetryAfterSeconds > 0) {
        answer.Headers.emplace("Retry-After", std::to_string(aReply.RetryAfterSeconds));
    }
    return answer;
}

// "current" is null when nothing renders, while "instance" is left out when empty, so a client
// must expect that key to be absent.
std::string StatusBody(const RenderJobService::ServerState& aState)
{
    nlohmann::json body = {{"ready", aState.Ready},
                           {"connected", aState.Connected},
                           {"rendering", aState.Rendering},
                           {"queued", aState.Queued},
                           {"current", nullptr}};
    if (!aState.CurrentId.empty()) {
        body["current"] = aState.CurrentId;
    }
    if (!aState.Instance.empty()) {
        body["instance"] = aState.Instance;
    }
    // Made an array explicitly, so that with no unavailable bikes it is written as [] and not as
    // null.
    nlohmann::json unavailable = nlohmann::json::array();
    for (const auto& [bikeId, reason] : aState.Unavailable) {
        unavailable.push_back({{"bike", bikeId}, {"reason", reason}});
    }
    body["unavailable"] = unavailable;
    return Dump(body);
}

} // namespace

// The server state as the main thread last saw it, for the GET /status the
// I/O thread answers while the main thread is busy (a long render).
struct RenderHttpChannel::StatusBoard {
    // Guards Body and SeenAt, which the main thread writes and the server threads read.
    std::mutex Lock;
    std::string Body;
    std::chrono::steady_clock::time_point SeenAt;
    RenderJobService* Jobs = nullptr;
    // False once the channel stops: its per-frame routine ends.
    bool Open = true;

    // Main thread.
    void Publish()
    {
        // Stop clears Jobs, but a routine or a Pending may still hold the board and call this
        // afterwards.
        if (!Jobs) {
            return;
        }
        // Built before the lock is taken, so a server thread asking for the state waits no longer
        // than a move.
        std::string body = StatusBody(Jobs->GetServerState());
        std::lock_guard<std::mutex> guard(Lock);
        Body = std::move(body);
        SeenAt = std::chrono::steady_clock::now();
    }

    // The last state, when the main thread has not answered for longer than aBusy.
    std::optional<std::string> IfBusy(std::chrono::milliseconds aBusy)
    {
        // With a limit of 200 ms, a state published 150 ms ago yields nothing and the request goes
        // the normal way; one published 350 ms ago is returned as it stands.
        std::lock_guard<std::mutex> guard(Lock);
        if (std::chrono::steady_clock::now() - SeenAt < aBusy) {
            return std::nullopt;
        }
        return Body;
    }

    // Gives the state whatever its age, for a /status whose wait for the main thread ran out.
    std::string Last()
    {
        std::lock_guard<std::mutex> guard(Lock);
        return Body;
    }

    // The board is passed by value, so the routine keeps it alive after the channel has dropped
    // it. Once Open is false the loop ends at its next turn.
    static Engine::Routine EachFrame(std::shared_ptr<StatusBoard> aBoard)
    {
        while (aBoard->Open) {
            aBoard->Publish();
            co_await Engine::WaitForNextFrame{};
        }
    }
};

// One piece of work passed from a server thread to the main thread. It goes from WAITING to
// RUNNING to FINISHED, or from WAITING to ABANDONED when the requester gives up first. Both sides
// change State under Lock, so exactly one of them wins.
struct RenderHttpChannel::Pending {
    enum class Stage { WAITING, RUNNING, FINISHED, ABANDONED };

    std::mutex Lock;
    std::condition_variable Done;
    Stage State = Stage::WAITING;
    Work Job;
    Reply Result;
    // Reached only while the channel runs: a stopped channel leaves no request waiting.
    RenderJobService* Jobs = nullptr;
    // Told of the state after every answer, so a /status after it sees its effect.
    std::shared_ptr<StatusBoard> Board;

    // Main thread, from the routine queue.
    void Run()
    {
        {
            std::lock_guard<std::mutex> guard(Lock);
            // Abandoned work must not run: its requester has already been given another answer,
            // and a submit carried out now would queue a render nobody knows the id of.
            if (State != Stage::WAITING) {
                return;
            }
            State = Stage::RUNNING;
        }
        Reply reply;
        try {
            // Runs without the lock, so the waiting thread can still wake and look at State.
            // Exceptions have to become a reply here, because a waiter has no deadline once State
            // is RUNNING and would otherwise never return.
            reply = Job(*Jobs);
        } catch (const std::exception& aError) {
            reply = MessageReply(500, std::string("Internal error: ") + aError.what());
        } catch (...) {
            reply = MessageReply(500, "Internal error");
        }
        // Comes before FINISHED is set, so the board is up to date by the time the waiter can send
        // its reply.
        if (Board) {
            Board->Publish();
        }
        {
            std::lock_guard<std::mutex> guard(Lock);
            Result = std::move(reply);
            State = Stage::FINISHED;
        }
        Done.notify_all();
    }

    // Holds the Pending by value: the requester may have given up and released its own pointer
    // before the main thread gets here.
    static Engine::Routine Routine(std::shared_ptr<Pending> aPending)
    {
        aPending->Run();
        co_return;
    }
};

RenderHttpChannel::RenderHttpChannel(CoreBehaviour* aHost, RenderJobService& aJobs, Options aOptions)
    : _host(aHost), _jobs(aJobs), _options(std::move(aOptions))
{}

RenderHttpChannel::~RenderHttpChannel()
{
    Stop();
}

// Resolves the name and accepts it just when all addresses found are loopback ones. An empty name
// or a failed lookup counts as not loopback, which makes Start insist on a token.
bool RenderHttpChannel::IsLoopbackHost(const std::string& aHost)
{
    if (aHost.empty()) {
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(aHost.c_str(), nullptr, &hints, &found) != 0 || !found) {
        return false;
    }
    // Can start as true because the list holds at least one entry here. One outside address, or an
    // entry without an address, turns it false for good.
    bool loopback = true;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        loopback = loopback && entry->ai_addr && IsLoopbackAddress(entry->ai_addr);
    }
    ::freeaddrinfo(found);
    return loopback;
}

bool RenderHttpChannel::Start()
{
    // A second Start leaves the running server and its settings as they are.
    if (_server) {
        return true;
    }
    // "localhost" is pinned to the IPv4 loopback address, so what gets bound does not depend on
    // how the system resolves that name.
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
    BoundedHttpServer::Limits limits;
    limits.MaxConnections = _options.MaxConnections;
    limits.MaxConnectionsPerClient = _options.MaxConnectionsPerClient;
    limits.Workers = _options.Workers;
    limits.HeaderTimeoutMilliseconds = _options.HeaderTimeoutMilliseconds;
    limits.BodyTimeoutMilliseconds = _options.BodyTimeoutMilliseconds;
    limits.MaxBodyBytes = MAX_BODY_BYTES;
    _server = std::make_unique<BoundedHttpServer>(limits);
    // The gate and routes must be in place before the listening thread starts, since requests can
    // arrive from then on.
    InstallRoutes();

    int port = _options.Port;
    bool bound = false;
    // Port 0 lets the system pick a free port. The chosen number replaces it here and is kept in
    // _port; a failed bind gives no positive number.
    if (port == 0) {
        port = _server->bind_to_any_port(_bindHost);
        bound = port > 0;
    } else {
        bound = _server->bind_to_port(_bindHost, port);
    }
    if (!bound) {
        AppLogger::LogWarning("The render request channel cannot listen on {0}:{1}", _bindHost, _options.Port);
        // Without this a later Start would find _server set and report success, though nothing
        // listens.
        _server.reset();
        return false;
    }
    _server->WidenBacklog();
    _port = port;
    _stopping = false;
    _board = std::make_shared<StatusBoard>();
    _board->Jobs = &_jobs;
    // Published once before listening, so even the first /status finds a body on the board.
    _board->Publish();
    // Without a host no routine refreshes the board, and OnMainThread turns its work away with
    // 503.
    if (_host) {
        _host->StartSafeCoroutine(Engine::RoutineFactory([board = _board] { return StatusBoard::EachFrame(board); }));
    }
    // Must be cleared before the thread exists; done later, it could wipe out the true the thread
    // sets when its loop ends, and Stop relies on that flag.
    _listenEnded = false;
    // Captures the server as a plain pointer, which stays valid because Stop joins this thread
    // before it destroys the server.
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

// The order matters. _stopping comes first, so handlers waiting for the main thread give up within
// about one 20 ms slice and the join can complete. The server goes next, and the board last,
// because handlers read it. Calling Stop again, or without a Start, does nothing.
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
    if (_board) {
        _board->Open = false;
        // Routines that still hold the board find no job service and publish nothing.
        _board->Jobs = nullptr;
        _board.reset();
    }
}

// Refreshes the board between frames. It also renews SeenAt, so the fast route holds back for
// another 200 ms before it treats the main thread as busy.
void RenderHttpChannel::PublishState()
{
    if (_board) {
        _board->Publish();
    }
}

bool RenderHttpChannel::IsAuthorized(const HttpRequestHead& aHead) const
{
    if (!_needsToken) {
        return true;
    }
    const std::string* header = aHead.Find("Authorization");
    // When a token is needed, a missing header is refused just like a wrong one.
    return header && HttpAuth::IsBearer(*header, _options.Token);
}

// Blocks the calling server thread until the main thread has done the work. If the work has not
// begun by the deadline it is withdrawn and aOnTimeout, when given, supplies the reply; otherwise,
// and on a stop, the reply is a 503 with Retry-After.
RenderHttpChannel::Reply RenderHttpChannel::OnMainThread(Work aWork, const std::function<Reply()>& aOnTimeout,
                                                         int aWaitMilliseconds)
{
    if (_stopping || !_host) {
        return BusyReply("The render server is shutting down");
    }
    auto pending = std::make_shared<Pending>();
    pending->Job = std::move(aWork);
    pending->Jobs = &_jobs;
    pending->Board = _board;
    _host->StartSafeCoroutine(Engine::RoutineFactory([pending] { return Pending::Routine(pending); }));

    // A route can shorten the wait but not lengthen it: 500 against a reply timeout of 10000 gives
    // 500, against 300 it gives 300. Zero or less means the full reply timeout.
    const int wait = aWaitMilliseconds > 0 ? std::min(aWaitMilliseconds, _options.ReplyTimeoutMilliseconds)
                                           : _options.ReplyTimeoutMilliseconds;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1, wait));
    std::unique_lock<std::mutex> lock(pending->Lock);
    while (pending->State != Pending::Stage::FINISHED) {
        // Only work that has not begun can be given up. Once RUNNING it may already have changed
        // the jobs, so the true result is awaited even past the deadline or during a stop.
        if (pending->State == Pending::Stage::WAITING && (_stopping || std::chrono::steady_clock::now() >= deadline)) {
            // Set while the lock is held, so Run, arriving later, sees it and leaves the work
            // alone.
            pending->State = Pending::Stage::ABANDONED;
            if (aOnTimeout && !_stopping) {
                return aOnTimeout();
            }
            return BusyReply(_stopping ? "The render server is shutting down"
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
    if (aReply.RetryAfterSeconds > 0) {
        aResponse.set_header("Retry-After", std::to_string(aReply.RetryAfterSeconds));
    }
    aResponse.set_content(aReply.Body, aReply.ContentType.c_str());
}

void RenderHttpChannel::InstallRoutes()
{
    // On the I/O thread as soon as a head is in, before any body is read: the
    // token, then whether the route takes the method.
    _server->SetGate([this](const HttpRequestHead& aHead) -> std::optional<BoundedHttpServer::Answer> {
        // Checked before the path, so a caller without the token gets 401 for unknown routes and
        // wrong methods too.
        if (!IsAuthorized(aHead)) {
            BoundedHttpServer::Answer answer =
                AnswerOf(MessageReply(401, "A valid \"Authorization: Bearer <token>\" header is required"));
            // HTTP requires a 401 to name the scheme to use, just as the 405 below has to list the
            // permitted methods in Allow.
            answer.Headers.emplace("WWW-Authenticate", "Bearer");
            return answer;
        }
        const char* allowed = AllowedMethods(aHead.Path);
        if (allowed && !IsAllowed(aHead.Method, allowed)) {
            BoundedHttpServer::Answer answer =
                AnswerOf(MessageReply(405, aHead.Method + " is not allowed here; use " + allowed));
            answer.Headers.emplace("Allow", allowed);
            return answer;
        }
        return std::nullopt;
    });
    // While the main thread is busy (a long render), /status is the state it last published.
    _server->SetFastRoute([this](const HttpRequestHead& aHead) -> std::optional<BoundedHttpServer::Answer> {
        // Path excludes the query, so "/status?x=1" is caught too. Answering here needs no worker,
        // which matters when the workers are all blocked waiting for the main thread.
        if (aHead.Path != "/status" || !_board) {
            return std::nullopt;
        }
        if (std::optional<std::string> body = _board->IfBusy(std::chrono::milliseconds(STATUS_BUSY_MILLISECONDS))) {
            return AnswerOf(Reply{200, "application/json", *body});
        }
        return std::nullopt;
    });
    // A route whose reply is worked out from the request alone (the gate has let it through).
    auto answered = [this](auto aRoute) {
        // Captures the route by copy, because the server keeps this handler long after
        // InstallRoutes has returned.
        return [this, aRoute](const httplib::Request& aRequest, httplib::Response& aResponse) {
            Answer(aResponse, aRoute(aRequest));
        };
    };

    _server->Get("/status", answered([this](const httplib::Request&) {
                     // The timeout reply uses this copy of the pointer, so the board stays alive
                     // for as long as the request does.
                     const std::shared_ptr<StatusBoard> board = _board;
                     return OnMainThread(
                         [](RenderJobService& aJobs) {
                             return Reply{200, "application/json", StatusBody(aJobs.GetServerState())};
                         },
                         [board] {
                             return board ? Reply{200, "application/json", board->Last()}
                                          : BusyReply("The render server did not answer in time");
                         },
                         STATUS_WAIT_MILLISECONDS);
                 }));

    _server->Post("/render", [this](const httplib::Request&, httplib::Response& aResponse,
                                    const httplib::ContentReader& aReader) {
        std::string body;
        bool tooLarge = false;
        // A status of 413 can already be set on the response without tooLarge being true, so both
        // are tested, here and in choosing the reply.
        if (!BoundedHttpServer::ReadBody(aReader, MAX_BODY_BYTES, body, tooLarge) || aResponse.status == 413) {
            // Part of the body may still be unread, and on a kept connection those bytes would be
            // taken for the start of the next request.
            BoundedHttpServer::CloseAfterReply(aResponse);
            if (tooLarge || aResponse.status == 413) {
                Answer(aResponse, MessageReply(413, "The request body is larger than " +
                                                        std::to_string(MAX_BODY_BYTES) + " bytes"));
            } else if (BoundedHttpServer::BodyTimedOut()) {
                Answer(aResponse, MessageReply(408, "The request body did not arrive within " +
                                                        std::to_string(_options.BodyTimeoutMilliseconds) + " ms"));
            } else {
                Answer(aResponse, MessageReply(400, "The request body could not be read"));
            }
            return;
        }
        Answer(aResponse, Submit(body));
    });

    _server->Get(R"(/render/([^/]+))", answered([this](const httplib::Request& aRequest) {
                     // Copied out of the match, since the work runs on another thread and carries
                     // its own id.
                     const std::string id = aRequest.matches[1];
                     return OnMainThread([id](RenderJobService& aJobs) {
                         const std::optional<RenderJobStatus> status = aJobs.GetStatus(id);
                         return status ? JsonReply(200, RenderRequestJson::StatusToJson(*status))
                                       : MessageReply(404, "No render request " + id);
                     });
                 }));

    _server->Get(R"(/render/([^/]+)/image)", answered([this](const httplib::Request& aRequest) {
                     const std::string id = aRequest.matches[1];
                     return OnMainThread([id](RenderJobService& aJobs) {
                         // The image is tried first; the status is looked up only when there is
                         // none, to tell an unknown id (404) from a job that has no image (409,
                         // with its state).
                         if (std::optional<std::vector<std::uint8_t>> image = aJobs.GetImage(id)) {
                             return Reply{200, "image/jpeg", std::string(image->begin(), image->end())};
                         }
                         const std::optional<RenderJobStatus> status = aJobs.GetStatus(id);
                         if (!status) {
                             return MessageReply(404, "No render request " + id);
                         }
                         return MessageReply(409, std::string("Render request ") + id + " has no image: it is " +
                                                      RenderJob::StateName(status->State));
                     });
                 }));

    _server->Delete(R"(/render/([^/]+))", answered([this](const httplib::Request& aRequest) {
                        const std::string id = aRequest.matches[1];
                        return OnMainThread([id](RenderJobService& aJobs) {
                            // Handed to Cancel to be filled in; both the 409 and the 200 reply
                            // report it, while an unknown id leaves it unused.
                            RenderJob::State state = RenderJob::State::CANCELLED;
                            const RenderJobService::CancelOutcome outcome = aJobs.Cancel(id, &state);
                            if (outcome == RenderJobService::CancelOutcome::UNKNOWN) {
                                return MessageReply(404, "No render request " + id);
                            }
                            if (outcome == RenderJobService::CancelOutcome::ALREADY_ENDED) {
                                return JsonReply(409, {{"id", id},
                                                       {"status", RenderJob::StateName(state)},
                                                       {"message", "The render request has already ended"}});
                            }
                            return JsonReply(200, {{"id", id}, {"status", RenderJob::StateName(state)}});
                        });
                    }));

    _server->Delete("/render", answered([this](const httplib::Request&) {
                        return OnMainThread([](RenderJobService& aJobs) {
                            // Replies 200 with whatever CancelAll returns, so having nothing to
                            // cancel is no error.
                            return JsonReply(200, {{"cancelled", aJobs.CancelAll()}});
                        });
                    }));
}

// Checks in two steps. Parsing and the field checks need only the body and run on the server
// thread, so a malformed request costs the main thread nothing. The catalogue check and the
// queueing need the job service and follow on the main thread.
RenderHttpChannel::Reply RenderHttpChannel::Submit(const std::string& aBody)
{
    std::string error;
    std::optional<RenderRequestVO> parsed = RenderRequestJson::Parse(aBody, error);
    if (!parsed) {
        return JsonReply(400, RenderRequestJson::ErrorToJson(RenderError::RENDER_REQUEST_VALIDATION_ERROR, "", error));
    }
    // Captures nothing, so it can be copied into the main-thread work and gives both checks the
    // same 400 reply.
    const auto refuse = [](const RequestCheck::Problem& aProblem) {
        AppLogger::LogWarning("RenderHttpChannel -> request refused: {0}", aProblem.Reason);
        const RenderError code = RenderError::RENDER_REQUEST_VALIDATION_ERROR;
        return JsonReply(400,
                         RenderRequestJson::ErrorToJson(code, RenderErrors::GetMessage(code) + ": " + aProblem.Reason,
                                                        aProblem.Reason, aProblem.Field));
    };
    // A requester hears at once what the render flow would replace by a default.
    if (const std::optional<RequestCheck::Problem> problem = RequestCheck::CheckFields(*parsed)) {
        return refuse(*problem);
    }
    // Moves the request out of parsed, which must not be read after this; the shared pointer is
    // then handed on to the job service.
    auto request = std::make_shared<RenderRequestVO>(std::move(*parsed));
    return OnMainThread([request, refuse](RenderJobService& aJobs) {
        // Done in the same piece of work as Submit, so no other queued request runs between the
        // check and the queueing.
        if (const std::optional<RequestCheck::Problem> problem = aJobs.CheckAgainstCatalogue(*request)) {
            return refuse(*problem);
        }
        const RenderJobService::SubmitResult result = aJobs.Submit(request);
        if (!result.Accepted) {
            // These two refusals pass with time, so they get a 503 and a hint when to retry: 5
            // seconds if not ready, 2 if the queue is full. Other refusals are answered with 400.
            if (result.Why == RenderJobService::Refusal::NOT_READY ||
                result.Why == RenderJobService::Refusal::QUEUE_FULL) {
                Reply reply = MessageReply(503, result.Message);
                reply.RetryAfterSeconds = result.Why == RenderJobService::Refusal::NOT_READY ? RETRY_NOT_READY_SECONDS
                                                                                             : RETRY_QUEUE_FULL_SECONDS;
                return reply;
            }
            return JsonReply(400,
                             RenderRequestJson::ErrorToJson(result.Error, result.Message, result.Detail, result.Field));
        }
        // 202 because the render is merely queued at this point; the client uses the id to ask for
        // its state and, later, its image.
        return JsonReply(
            202, {{"id", result.Id}, {"position", result.Position}, {"status", RenderJob::StateName(result.State)}});
    });
}
