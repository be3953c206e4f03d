// Renders a batch of requests over the demo range and reports the render
// server's throughput: images per second over the whole batch, and the median
// and worst time per image (from the start of its render to its JPEG), then
// the bare pipeline of the last frame (draw, read back, encode) for scale.

#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/renderserver/RequestText.h"
#include "src/renderserver/ServerClock.h"
#include "src/renderserver/ServerRunner.h"
#include "src/renderserver/ServerRuntime.h"
#include "src/renderserver/flow/RenderCapture.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "src/renderserver/proxies/WebSocketProxy.h"
#include "src/utilities/ApplicationOptions.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/mvc/Facade.h"
#include "platform/net/WebClient.h"
#include "platform/os/CommandLine.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The member values are the defaults, which stand for each option not given on the command line.
struct Options {
    int Count = 27;
    std::string Format = "1280x720";
    // Every request for this bike; empty: cycle over the demo range.
    std::string Bike;
    fs::path Assets;
    ApplicationOptions Common;
};

// Nothing to go on, else the exit status.
std::optional<int> Parse(int aArgc, char** aArgv, Options& aOptions)
{
#ifdef BENCH_DEMO_ASSETS_DIR
    // Set before the command line is read, so --assets replaces it. Without the macro the path
    // stays empty and the check below asks for --assets.
    aOptions.Assets = BENCH_DEMO_ASSETS_DIR;
#endif
    Os::CommandLine commandLine("bench_renderserver",
                                "Renders a batch of requests over the demo range and reports the throughput.");
    CLI::App& app = commandLine.Options();
    app.add_option("--count", aOptions.Count, "requests in the batch (default 27), cycling over the demo range")
        ->type_name("N")
        ->check(Os::CommandLine::Positive());
    app.add_option("--format", aOptions.Format, "image size (default 1280x720)")->type_name("WxH");
    app.add_option("--bike", aOptions.Bike, "render only this bike (a steady scene), not the demo range")
        ->type_name("ID");
    app.add_option("--assets", aOptions.Assets,
                   "folder holding the built bundles' \"v1.2\" folder (default: the build's demo bundles)")
        ->type_name("DIR");
    aOptions.Common.AddContentTo(commandLine);
    // A status here ends the program: main returns it before anything is started.
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return status;
    }
    if (aOptions.Assets.empty() || !fs::exists(aOptions.Assets / "v1.2" / "assetfilesmanifest.json")) {
        return commandLine.Fail(
            "no built bundles at \"" + aOptions.Assets.string() + "\" (give --assets DIR holding v1.2/)", std::cerr);
    }
    return std::nullopt;
}

// Every in-stock model of the catalogue, as "year-code" bike ids.
std::vector<std::string> DemoRange()
{
    std::vector<std::string> bikes;
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
    auto* data = facade ? facade->RetrieveProxy<ProductDataProxy>(ProductDataProxy::NAME) : nullptr;
    // A missing facade or proxy gives the same empty list as a catalogue without models; main ends
    // the run on it, since RunBatch can't pick from an empty range.
    if (!data) {
        return bikes;
    }
    for (const auto& segment : data->GetSegments()) {
        // A null segment adds nothing: an empty list takes the place of its models.
        for (const auto& model : segment ? segment->Models : ProductDataProxy::ModelList{}) {
            // Year 2019 and code "AB" give "2019-AB"; a model without details, or with year 0,
            // gives the bare "AB".
            const int year = model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
            bikes.push_back(year > 0 ? std::to_string(year) + "-" + model->Code : model->Code);
        }
    }
    return bikes;
}

// The server's capture, looked up again at each call and still owned by the request proxy, so
// callers must not delete it. Null while the facade, the proxy or the capture is missing.
RenderCapture* Capture()
{
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(ApplicationFacade::KEY);
    const auto* queue = facade ? facade->Retrieve<RenderRequestProxy>() : nullptr;
    return queue ? queue->GetCapture().get() : nullptr;
}

// The target of the server's last capture; null before the first.
std::shared_ptr<Render::RenderTexture> CaptureTarget()
{
    const RenderCapture* capture = Capture();
    return capture ? capture->GetTarget() : nullptr;
}

// The last request's frame drawn with nothing of the server around it, as
// the server draws it (the showroom kept, only the bike's part drawn again)
// or drawn whole as every capture was before; the frame's pixels are left
// in aPixels.
struct BareFrame {
    // Stays negative when nothing was measured; main prints the comparison only when both of its
    // frames have a positive time.
    double Seconds = -1.0;
    std::vector<Render::Color32> Pixels;
};

// Seconds per frame of the frame drawn, read back and encoded; negative
// without a capture target.
BareFrame BarePipeline(int aFrames, bool aKeepBackdrop)
{
    BareFrame result;
    Render::Camera* camera = Render::Camera::GetMain();
    RenderCapture* capture = Capture();
    const std::shared_ptr<Render::RenderTexture> target = CaptureTarget();
    Engine::GameObject* bike = capture ? capture->GetLastBike() : nullptr;
    // Only the kept way needs the bike, to know which part to draw again; the whole redraw does
    // without it.
    if (!camera || !target || (aKeepBackdrop && !bike)) {
        return result;
    }
    auto image = Render::Texture2D::Create(target->GetWidth(), target->GetHeight(), Render::TextureFormat::RGB24);
    // The same anti-aliasing as the server's captures: the edge filter on a single-sample target.
    auto* smoothing = camera->GetGameObject()->GetComponent<Render::EdgeSmoothingEffect>();
    if (smoothing) {
        smoothing->SetEnabled(target->GetAntiAliasing() == 1);
    }
    // Drawing into the server's own capture target gives the bare frames the same size and sample
    // count as the server's images.
    camera->SetTargetTexture(target);
    const double start = ServerClockSeconds();
    for (int i = 0; i < aFrames; ++i) {
        Render::RenderTexture::SetActive(target);
        if (aKeepBackdrop) {
            capture->GetBackdrop().Render(*camera, *bike);
        } else {
            camera->Render();
        }
        // ReadPixels is given no source, so the target is made active again here, whichever one
        // the draw left active.
        Render::RenderTexture::SetActive(target);
        image->ReadPixels(0, 0, target->GetWidth(), target->GetHeight(), 0, 0);
        // The JPEG is made only for the time it takes, and its bytes are dropped. An empty one
        // gives up with Seconds still negative.
        const std::vector<std::uint8_t> jpeg = image->EncodeToJPG(80);
        if (jpeg.empty()) {
            return result;
        }
    }
    // The mean over the frames: 10 frames in 0.25 s give 0.025. The pixels are copied out after
    // the clock is read, so that copy isn't in the figure.
    result.Seconds = (ServerClockSeconds() - start) / aFrames;
    result.Pixels = image->GetPixels32();
    camera->SetTargetTexture(nullptr);
    Render::RenderTexture::SetActive(nullptr);
    if (smoothing) {
        smoothing->SetEnabled(false);
    }
    return result;
}

// Pixels of two frames that differ in any channel, and the largest step.
void PrintDifference(const std::vector<Render::Color32>& aKept, const std::vector<Render::Color32>& aFull)
{
    int differing = 0;
    int largest = 0;
    // Stops at the end of the shorter frame, so an empty one counts no differences.
    for (std::size_t i = 0; i < aKept.size() && i < aFull.size(); ++i) {
        // A pixel counts once, by its largest channel step: steps of 1, 4 and 0 make one differing
        // pixel with a step of 4. Alpha is left out.
        const int step = std::max(
            {std::abs(aKept[i].r - aFull[i].r), std::abs(aKept[i].g - aFull[i].g), std::abs(aKept[i].b - aFull[i].b)});
        differing += step > 0 ? 1 : 0;
        largest = std::max(largest, step);
    }
    std::cout << "kept_over_full_differing_pixels: " << differing << " of " << aFull.size() << " (largest step "
              << largest << ")\n";
}

// The last request's frame drawn and read back under each anti-aliasing
// choice the server offers (--anti-aliasing edge|off|2|4|8): seconds per
// frame, beside the edge filter's (measured first) as a ratio, and the
// edge-contrast measure (squared steps between neighbouring pixels; lower is
// smoother).
void CompareAntiAliasing(int aFrames)
{
    Render::Camera* camera = Render::Camera::GetMain();
    // Only the size is taken from the server's target; each mode below draws into a target of its
    // own with its own sample count.
    const std::shared_ptr<Render::RenderTexture> capture = CaptureTarget();
    if (!camera || !capture) {
        return;
    }
    const int width = capture->GetWidth();
    const int height = capture->GetHeight();
    auto* smoothing = camera->GetGameObject()->GetComponent<Render::EdgeSmoothingEffect>();
    // The edge_filter mode needs the component, so a camera without one gets it here. It stays on
    // the camera afterwards, switched off.
    if (!smoothing) {
        smoothing = camera->GetGameObject()->AddComponent<Render::EdgeSmoothingEffect>();
    }
    auto image = Render::Texture2D::Create(width, height, Render::TextureFormat::RGB24);
    struct Mode {
        const char* Name;
        int Samples;
        bool Edge;
    };
    // Filled by the edge_filter mode, which must stay first in the list: a mode that runs while
    // this is still 0 prints no ratio.
    double edgeSeconds = 0.0;
    for (const Mode mode : {Mode{"edge_filter", 1, true}, Mode{"off", 1, false}, Mode{"msaa2", 2, false},
                            Mode{"msaa4", 4, false}, Mode{"msaa8", 8, false}}) {
        auto target = Render::RenderTexture::Make(width, height, 24, mode.Samples);
        // A sample count the graphics can't provide is reported and skipped, and the other modes
        // still run.
        if (!target || !target->Create()) {
            std::cout << "aa_" << mode.Name << ": no render target\n";
            continue;
        }
        smoothing->SetEnabled(mode.Edge);
        camera->SetTargetTexture(target);
        // Covers the draw and the read back but no JPEG, so these times can't be set directly
        // against those of BarePipeline.
        const double start = ServerClockSeconds();
        for (int i = 0; i < aFrames; ++i) {
            Render::RenderTexture::SetActive(target);
            camera->Render();
            image->ReadPixels(0, 0, width, height, 0, 0);
        }
        const double seconds = (ServerClockSeconds() - start) / aFrames;
        if (mode.Edge) {
            edgeSeconds = seconds;
        }
        std::cout << "aa_" << mode.Name << "_seconds_per_frame: " << seconds;
        // The ratio is this mode over the filter: 0.015 s against 0.010 s prints x1.5, so above 1
        // the mode is slower than the filter.
        if (!mode.Edge && edgeSeconds > 0.0) {
            std::cout << " (edge filter " << edgeSeconds << ", x" << seconds / edgeSeconds << ")";
        }
        std::cout << "\n"
                  << "aa_" << mode.Name << "_edge_contrast: "
                  << Render::EdgeSmoothingEffect::EdgeContrast(image->GetPixels32(), width, height) << "\n";
        // The camera and the active slot let go of the target before it is released, so neither is
        // left pointing at it when the next mode starts.
        camera->SetTargetTexture(nullptr);
        Render::RenderTexture::SetActive(nullptr);
        target->Release();
    }
    smoothing->SetEnabled(false);
}

// Sorts its own copy, so the caller's order stays. 3, 1, 2 give 2; 4, 1, 3, 2 give 2.5. Needs at
// least one value: for an empty list, middle - 1 would wrap around.
double Median(std::vector<double> aValues)
{
    std::sort(aValues.begin(), aValues.end());
    const std::size_t middle = aValues.size() / 2;
    return aValues.size() % 2 ? aValues[middle] : (aValues[middle - 1] + aValues[middle]) / 2.0;
}

// Seconds holds one render time per finished job, while Total is the wall time of the whole batch,
// submitting included. Failed takes in refused requests as well as jobs that failed, were
// cancelled or are no longer known.
struct Batch {
    std::vector<double> Seconds;
    int Failed = 0;
    double Total = 0.0;
};

// Submits the batch and steps the server until every job has ended.
Batch RunBatch(ServerRunner& aRunner, const std::vector<std::string>& aRange, const Options& aOptions,
               const std::string& aName)
{
    Batch batch;
    WebSocketProxy* channel = aRunner.GetChannel();
    std::vector<std::string> ids;
    const double start = ServerClockSeconds();
    // The whole batch is queued before the first step, so the queue limit set in main must be at
    // least Count.
    for (int i = 0; i < aOptions.Count; ++i) {
        auto request = std::make_shared<RenderRequestVO>();
        // Cycles over the range: with 3 bikes, requests 0 to 4 take bikes 0, 1, 2, 0, 1. The range
        // must not be empty, or this divides by zero.
        request->BikeId = aRange[static_cast<std::size_t>(i) % aRange.size()];
        request->Format = aOptions.Format;
        // The batch's name keeps the image paths of the batches apart, as in "bench_kept_0" and
        // "bench_full_0".
        request->ImagePath = "bench_" + aName + "_" + std::to_string(i);
        const WebSocketProxy::SubmitResult submitted = channel->Submit(request);
        if (submitted.Accepted) {
            ids.push_back(submitted.Id);
        }
    }
    // Runs until each accepted job is accounted for: with 27 accepted, 25 done and 2 failed end
    // it. If none was accepted, no step is taken.
    while (batch.Seconds.size() + static_cast<std::size_t>(batch.Failed) < ids.size()) {
        aRunner.Step(false);
        // Both counts are made afresh from the status of each job after each step; without the
        // reset, a job that ended earlier would be counted again.
        batch.Seconds.clear();
        batch.Failed = 0;
        for (const std::string& id : ids) {
            const std::optional<RenderJobStatus> job = channel->GetStatus(id);
            if (!job || job->State == RenderJob::State::FAILED || job->State == RenderJob::State::CANCELLED) {
                ++batch.Failed;
            } else if (job->State == RenderJob::State::DONE) {
                batch.Seconds.push_back(job->RenderSeconds);
            }
        }
        // An hour from the batch's start ends the wait, so a stuck job can't hold the run for
        // ever.
        if (ServerClockSeconds() - start > 3600.0) {
            break;
        }
    }
    batch.Total = ServerClockSeconds() - start;
    // Refused requests have no id to ask for, so they are added after the loop, which compares
    // Failed with the accepted ids alone and resets it at each step.
    batch.Failed += aOptions.Count - static_cast<int>(ids.size());
    return batch;
}

} // namespace

// Sets up the process and a local source of assets, waits for the server, then times the same
// batch twice: with the showroom kept and with full redraws. The bare pipeline and the
// anti-aliasing choices follow only if both batches finished an image, as they reuse the server's
// last capture. A failed image in either batch makes the exit status 1.
int main(int aArgc, char** aArgv)
{
    Options options;
    if (const std::optional<int> status = Parse(aArgc, aArgv, options)) {
        return *status;
    }
    // The process's layers as the server executable sets them up (component
    // types, shaders, logger); without them the server never becomes ready.
    Engine::Runtime runtime;
    ServerRuntime::AddLayers(runtime);
    if (!runtime.Start()) {
        std::cerr << "bench_renderserver: the runtime could not start\n";
        return 1;
    }
    // The process id in the name keeps runs at the same time out of each other's folders. The
    // folder is removed at the end.
    const fs::path data = fs::temp_directory_path() / ("bench-renderserver-" + std::to_string(::getpid()));
    fs::create_directories(data);
    Engine::Application::SetPersistentDataPath(data.string());
    options.Common.Apply();
    std::string error;
    ContentStub assets(options.Assets);
    // Must be running before the server starts, which fetches its assets from the address set as
    // AssetBase below.
    if (!assets.Start()) {
        std::cerr << "bench_renderserver: the assets stand-in could not start\n";
        return 1;
    }
    if (!ServerRunner::InitGraphics(error)) {
        std::cerr << "bench_renderserver: " << error << "\n";
        return 1;
    }
    Engine::Time::SetCaptureDeltaTime(0.0f);

    ServerMainScene::Options scene;
    scene.Settings.ChannelEnabled = false;
    scene.Settings.AssetBase = assets.BaseUrl();
    scene.Settings.OutputFolder = data / "images";
    // RunBatch asks for the status of each job until the last has ended, so a whole batch of
    // finished jobs has to be remembered; a forgotten one would count as failed.
    scene.Settings.FinishedJobsKept = static_cast<std::size_t>(options.Count) + 1;
    scene.Settings.QueueLimit = static_cast<std::size_t>(options.Count) + 1;
    scene.ForceFallbackFeeds = true;
    scene.DebugLogs = false;
    scene.WriteLogsToFile = false;

    int status = 0;
    {
        // The block ends the runner's life before the web client is shut down, the asset source
        // stopped and the data folder removed, all of which the server uses.
        ServerRunner runner;
        runner.Start(scene);
        // Taken after Start returns, so the time printed is the wait for readiness alone.
        const double startUp = ServerClockSeconds();
        if (!runner.WaitUntilReady(600.0)) {
            std::cerr << "bench_renderserver: the server did not become ready\n";
            return 1;
        }
        std::cout << "ready after " << std::fixed << std::setprecision(2) << ServerClockSeconds() - startUp << " s\n";
        WebSocketProxy* channel = runner.GetChannel();
        // The channel is disabled in the settings and requests are handed to it directly, so its
        // connected state is set by hand.
        channel->SetConnected(true);
        const std::vector<std::string> range =
            options.Bike.empty() ? DemoRange() : std::vector<std::string>{options.Bike};
        if (range.empty()) {
            std::cerr << "bench_renderserver: the catalogue has no models\n";
            return 1;
        }

        // A few renders first, so neither batch pays for the first image's
        // room capture, shader variants and the kept showroom.
        Options warmUp = options;
        // At most three renders, or fewer with a smaller --count. Their times and failures are
        // dropped.
        warmUp.Count = std::min(3, options.Count);
        RunBatch(runner, range, warmUp, "warm_up");
        const Batch kept = RunBatch(runner, range, options, "kept");
        // This switch is the one thing that differs between the two batches, which use the same
        // bikes, format and count. It is set back for what follows.
        Capture()->SetKeepBackdrop(false);
        const Batch full = RunBatch(runner, range, options, "full");
        Capture()->SetKeepBackdrop(true);
        const int failed = kept.Failed + full.Failed;
        std::cout << "images: " << kept.Seconds.size() + full.Seconds.size() << " of " << 2 * options.Count << " at "
                  << options.Format << " (" << failed << " failed) over " << range.size()
                  << (options.Bike.empty() ? " demo models\n" : " bike\n");
        // Median, the largest element and the divisions below need at least one finished image in
        // each batch.
        if (!kept.Seconds.empty() && !full.Seconds.empty()) {
            // Finished images over wall time: 27 in 9 s give 3 per second. Against 1.5 for the
            // full redraw that prints x2, so above 1 the kept showroom is faster.
            const double keptRate = kept.Seconds.size() / kept.Total;
            const double fullRate = full.Seconds.size() / full.Total;
            std::cout << "images_per_second: " << std::setprecision(3) << keptRate << " (full redraw " << fullRate
                      << ", x" << keptRate / fullRate << ")\n";
            std::cout << "median_seconds_per_image: " << Median(kept.Seconds) << " (full redraw "
                      << Median(full.Seconds) << ")\n"
                      << "worst_seconds_per_image: " << *std::max_element(kept.Seconds.begin(), kept.Seconds.end())
                      << "\n";
            const double perImage = kept.Total / static_cast<double>(kept.Seconds.size());
            const double fullPerImage = full.Total / static_cast<double>(full.Seconds.size());
            // Images are taken one after another: the batch time per image is what a requester waits.
            std::cout << "batch_seconds_per_image: " << perImage << " (full redraw " << fullPerImage << ")\n";
            // The counts are printed before BarePipeline runs, which draws through this same
            // backdrop and would otherwise be mixed in with the server's own draws.
            const Render::KeptBackdrop& backdrop = Capture()->GetBackdrop();
            std::cout << "backdrops_drawn: " << backdrop.GetBackdropDrawCount()
                      << ", pictures_over_a_kept_backdrop: " << backdrop.GetKeptDrawCount()
                      << ", full_draws: " << backdrop.GetFullDrawCount();
            if (!backdrop.GetLastFullDrawReason().empty()) {
                std::cout << " (last: " << backdrop.GetLastFullDrawReason() << ")";
            }
            std::cout << ", bike_shadow_maps_drawn: " << backdrop.GetShadows().GetDrawCount()
                      << ", shadowed_showrooms_drawn: " << backdrop.GetShadowedDrawCount()
                      << ", shadowed_showrooms_kept: " << backdrop.GetShadowedKeptCount() << "\n";
            // The kept way runs last, so the region and the redrawn count read afterwards belong
            // to its final frame.
            const BareFrame bareFull = BarePipeline(10, false);
            const BareFrame bareKept = BarePipeline(10, true);
            const glm::ivec4 region = backdrop.GetLastRegion();
            if (bareFull.Seconds > 0.0 && bareKept.Seconds > 0.0) {
                const auto target = CaptureTarget();
                // Here the ratio is full over kept: 0.030 s against 0.010 s prints x3. The next
                // line shows what the server adds: 0.050 s per image over a bare 0.010 s prints 5.
                std::cout << "bare_pipeline_seconds_per_image: " << bareKept.Seconds << " (full redraw "
                          << bareFull.Seconds << ", x" << bareFull.Seconds / bareKept.Seconds << ")\n"
                          << "per_image_over_bare_pipeline: " << perImage / bareKept.Seconds << " (full redraw "
                          << fullPerImage / bareFull.Seconds << ")\n"
                          << "drawn_again: " << region.z << "x" << region.w << " of " << target->GetWidth() << "x"
                          << target->GetHeight() << ": the bike and " << backdrop.GetLastRedrawnCount()
                          << " showroom renderers its shadows reach\n";
                PrintDifference(bareKept.Pixels, bareFull.Pixels);
            }
            CompareAntiAliasing(10);
        }
        status = failed == 0 ? 0 : 1;
        runner.Stop();
    }
    Net::WebClient::Shutdown();
    assets.Stop();
    fs::remove_all(data);
    return status;
}
