/*
 * Copies an image into an outbox folder with a JSON sidecar, then hands that folder to the
 * desktop's opener. OpenSheet stages the image first and gives up if that fails; Run then takes
 * one of three routes: the runner that was set, else a line in the hand-over log, else a real
 * ChildProcess. The runner, the record flag and the started children share one state behind a
 * mutex, which Run holds for the whole hand-over, while Stage works without it.
 */
#include "src/utilities/system/DesktopShare.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/ChildProcess.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

constexpr const char* STAGED_PREFIX = "share_";
// Run holds the lock while it waits for output, so another caller can be held up this long.
constexpr auto OUTPUT_TIMEOUT = std::chrono::seconds(5);

// The children are kept here because ~ChildProcess stops a running child: one local to Launch
// would be terminated as soon as Launch returned.
struct ShareState {
    std::mutex mutex;
    DesktopShare::Runner runner;
    bool record = false;
    // The openers hand over and end; ended children are reaped on the next run.
    std::vector<std::unique_ptr<ChildProcess>> children;
};

ShareState& State()
{
    static ShareState state;
    return state;
}

// "share_<date>_<time>_<ms>": names sort in the order they were made.
std::string DatedStem()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // localtime_r fills the local struct, where localtime would use a buffer shared between
    // threads; staging takes no lock.
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    char ms[8];
    // Padding to three digits keeps the name order right: 7 ms becomes _007 and sorts before _012.
    std::snprintf(ms, sizeof ms, "_%03d", static_cast<int>(millis));
    return std::string(STAGED_PREFIX) + stamp + ms;
}

bool IsStagedImage(const std::filesystem::path& aPath)
{
    // Sidecars carry the same prefix, so they are excluded by extension; otherwise each share
    // would count twice against the limit in Prune.
    const std::string name = aPath.filename().string();
    return name.rfind(STAGED_PREFIX, 0) == 0 && aPath.extension() != ".json" && aPath.extension() != ".tmp";
}

void Prune(const std::filesystem::path& aOutbox)
{
    std::error_code error;
    std::vector<std::filesystem::path> staged;
    // If the folder cannot be read, the error overload yields an end iterator, the list stays
    // empty and nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(aOutbox, error)) {
        if (entry.is_regular_file(error) && IsStagedImage(entry.path())) {
            staged.push_back(entry.path());
        }
    }
    if (staged.size() <= DesktopShare::KEPT_IMAGES) {
        return;
    }
    // Name order is age order, so the oldest come first. With three images over the limit, entries
    // 0 to 2 go, each with its sidecar.
    std::sort(staged.begin(), staged.end());
    const std::size_t surplus = staged.size() - DesktopShare::KEPT_IMAGES;
    for (std::size_t i = 0; i < surplus; ++i) {
        std::filesystem::remove(staged[i], error);
        std::filesystem::path sidecar = staged[i];
        sidecar.replace_extension(".json");
        std::filesystem::remove(sidecar, error);
    }
}

bool Record(const DesktopShare::HandOver& aHandOver)
{
    const auto outbox = DesktopShare::GetOutboxFolder();
    std::string error;
    if (!Os::EnsureFolder(outbox, &error)) {
        AppLogger::LogWarning("DesktopShare: the outbox cannot be made: " + error);
        return false;
    }
    nlohmann::json line = {
        {"program", aHandOver.Program}, {"arguments", aHandOver.Arguments}, {"file", aHandOver.File.string()}};
    if (!aHandOver.Title.empty()) {
        line["title"] = aHandOver.Title;
    }
    std::ofstream out(outbox / DesktopShare::HANDOVER_LOG, std::ios::app | std::ios::binary);
    // An indent of -1 keeps the object on one line, so the log holds one hand-over per line. The
    // replace handler substitutes invalid UTF-8, which a path may contain, instead of throwing.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing before the test brings a failed write, such as on a full disk, to light here;
    // otherwise it would surface only in the destructor, unseen.
    out.flush();
    if (!out) {
        AppLogger::LogWarning("DesktopShare: the hand-over log cannot be written");
        return false;
    }
    return true;
}

// Under the state's lock.
bool Launch(const DesktopShare::HandOver& aHandOver, std::string* aOutput)
{
    ShareState& state = State();
    std::string error;
    if (aOutput) {
        if (!ChildProcess::RunForOutput(aHandOver.Program, aHandOver.Arguments, *aOutput, OUTPUT_TIMEOUT, &error)) {
            AppLogger::LogWarning("DesktopShare: " + error);
            return false;
        }
        return true;
    }
    // IsRunning reaps as it checks, so this both drops the finished openers and clears their
    // zombie processes.
    std::erase_if(state.children, [](const std::unique_ptr<ChildProcess>& aChild) { return !aChild->IsRunning(); });
    auto child = std::make_unique<ChildProcess>();
    if (!child->Start(aHandOver.Program, aHandOver.Arguments, &error)) {
        AppLogger::LogWarning("DesktopShare: " + error);
        return false;
    }
    state.children.push_back(std::move(child));
    return true;
}

} // namespace

std::filesystem::path DesktopShare::GetOutboxFolder()
{
    return std::filesystem::path(IOUtils::GetAppDataPath()) / OUTBOX_FOLDER;
}

std::optional<std::filesystem::path> DesktopShare::Stage(const std::filesystem::path& aImage, const std::string& aTitle,
                                                         const std::optional<std::string>& aText,
                                                         const std::optional<std::string>& aSubject)
{
    std::string error;
    const std::optional<std::string> bytes = Os::ReadFile(aImage, &error);
    if (!bytes) {
        AppLogger::LogWarning("DesktopShare: no image to stage at " + aImage.string());
        return std::nullopt;
    }
    const auto outbox = GetOutboxFolder();
    if (!Os::EnsureFolder(outbox, &error)) {
        AppLogger::LogWarning("DesktopShare: the outbox cannot be made: " + error);
        return std::nullopt;
    }
    const std::string extension = aImage.extension().string();
    const std::string stem = DatedStem();
    std::filesystem::path copy = outbox / (stem + extension);
    // Two shares within the same millisecond keep both copies.
    for (int i = 1; std::filesystem::exists(copy); ++i) {
        copy = outbox / (stem + "-" + std::to_string(i) + extension);
    }
    // Null marks a text or subject that was not given, as distinct from an empty one.
    nlohmann::json sidecar = {{"title", aTitle}, {"text", nullptr}, {"subject", nullptr}};
    if (aText) {
        sidecar["text"] = *aText;
    }
    if (aSubject) {
        sidecar["subject"] = *aSubject;
    }
    std::filesystem::path sidecarPath = copy;
    sidecarPath.replace_extension(".json");
    if (!Os::WriteFileAtomic(copy, *bytes, &error) ||
        !Os::WriteFileAtomic(sidecarPath, sidecar.dump(2, ' ', false, nlohmann::json::error_handler_t::replace),
                             &error)) {
        AppLogger::LogWarning("DesktopShare: the outbox copy cannot be written: " + error);
        return std::nullopt;
    }
    // Pruning comes after the writes, so the new copy counts towards the limit and a failed share
    // removes no older image.
    Prune(outbox);
    return copy;
}

std::string DesktopShare::OpenSheet(const IntentShare::Intent& aIntent)
{
    std::optional<std::filesystem::path> staged;
    if (!aIntent.StreamFile.empty()) {
        staged = Stage(aIntent.StreamFile, aIntent.ChooserTitle, aIntent.Text, aIntent.Subject);
        if (!staged) {
            return {};
        }
    }
    // Without an image the folder is still opened, with an empty File. The path returned below
    // says where the copy lies, not whether the opener started.
    Run({XDG_OPEN, {GetOutboxFolder().string()}, staged.value_or(std::filesystem::path()), aIntent.ChooserTitle});
    return staged ? staged->string() : GetOutboxFolder().string();
}

bool DesktopShare::Run(const HandOver& aHandOver, std::string* aOutput)
{
    ShareState& state = State();
    // The mutex is not recursive and stays held during the runner's call, so a runner must not
    // call Run, SetRunner or SetRecordHandOvers on the same thread.
    std::lock_guard lock(state.mutex);
    if (aOutput) {
        aOutput->clear();
    }
    if (state.runner) {
        return state.runner(aHandOver, aOutput);
    }
    if (state.record) {
        return Record(aHandOver);
    }
    return Launch(aHandOver, aOutput);
}

void DesktopShare::SetRunner(Runner aRunner)
{
    // Waits for a Run in progress to finish. An empty runner sends later runs back to recording or
    // launching.
    std::lock_guard lock(State().mutex);
    State().runner = std::move(aRunner);
}

void DesktopShare::SetRecordHandOvers(bool aRecord)
{
    // The flag has no effect while a runner is set, because Run tests the runner first.
    std::lock_guard lock(State().mutex);
    State().record = aRecord;
}
