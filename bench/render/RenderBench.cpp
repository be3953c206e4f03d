// Frames per second of a test model at 1280 × 720 (with the Blinn-Phong
// "Standard" shader and with the metallic-roughness ones, these without and
// with the sun's soft shadow and the contact shadow) and milliseconds
// per JPEG of such a frame, measured apart (render, read-back and encode).
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/GltfWriter.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Times three stages over one scene held in memory: drawing a frame, copying it from the render
// target into an image, and compressing that image. main creates the headless device, BuildScene
// then fills the shared Scene, and only after that do the benchmarks run, all on the same camera,
// target and image. RenderFrames switches between two copies of the model and puts the defaults
// back, because the read-back and encode runs draw whatever is active. Those two draw their own
// frame first, so they also work when run alone.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kJpegQuality = 80;

// The raw pointers do not own their objects and stay null until BuildScene sets them; the
// benchmarks use them unchecked, so main must stop if building fails.
struct Scene {
    Render::Camera* camera = nullptr;
    std::shared_ptr<Render::RenderTexture> target;
    std::shared_ptr<Render::Texture2D> image;
    Engine::GameObject* standard = nullptr;
    Engine::GameObject* pbr = nullptr;
    Render::Light* sun = nullptr;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// A bike-sized stand-in: frame, tank, two finely tessellated wheels, on a floor.
bool BuildScene()
{
    // The model is written to GLB bytes and loaded again, so the benchmark draws what the glTF
    // loader and scene builder produce.
    Render::GltfWriter writer;
    const int paint = writer.AddMaterial("paint", Render::Color(0.7f, 0.1f, 0.1f, 1.0f));
    const int rubber = writer.AddMaterial("rubber", Render::Color(0.08f, 0.08f, 0.08f, 1.0f));
    const int floor = writer.AddMaterial("floor", Render::Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto frame = Render::Mesh::CreateCube(1.0f);
    auto wheel = Render::Mesh::CreateSphere(0.5f, 96, 64);
    auto ground = Render::Mesh::CreatePlane(20.0f, 20.0f, 32);
    const int frameMesh = writer.AddMesh(*frame, {paint});
    const int wheelMesh = writer.AddMesh(*wheel, {rubber});
    const int root = writer.AddNode("Bike");
    writer.AddNode("Frame", frameMesh, root, {0.0f, 0.9f, 0.0f}, glm::quat(1, 0, 0, 0), {0.4f, 0.4f, 1.4f});
    writer.AddNode("Tank", wheelMesh, root, {0.0f, 1.2f, 0.2f}, glm::quat(1, 0, 0, 0), {0.5f, 0.4f, 0.8f});
    // The sphere's radius of 0.5 scaled by 0.9 gives 0.45, the height of the node, so the wheels
    // just touch the floor at y = 0; the 0.2 flattens them sideways.
    writer.AddNode("FrontWheel", wheelMesh, root, {0.0f, 0.45f, 0.8f}, glm::quat(1, 0, 0, 0), {0.2f, 0.9f, 0.9f});
    writer.AddNode("RearWheel", wheelMesh, root, {0.0f, 0.45f, -0.8f}, glm::quat(1, 0, 0, 0), {0.2f, 0.9f, 0.9f});
    writer.AddNode("Floor", writer.AddMesh(*ground, {floor}), -1);
    auto model = Render::GltfLoader::LoadFromMemory(writer.WriteToMemory(), "bench.glb");
    if (!model)
        return false;
    Scene& scene = TheScene();
    scene.standard = Render::GltfSceneBuilder::Instantiate(*model, "Model", "Standard");
    scene.pbr = Render::GltfSceneBuilder::Instantiate(*model, "Model PBR", Render::GltfSceneBuilder::kPbr);
    if (!scene.standard || !scene.pbr)
        return false;
    // Both copies stand in the same place, so only one may be active, or a frame would draw the
    // model twice.
    scene.pbr->SetActive(false);
    for (Engine::GameObject* model : {scene.standard, scene.pbr}) {
        // The argument true includes inactive objects; without it the floor of the PBR copy, just
        // switched off, would be missed.
        for (Render::MeshRenderer* renderer : model->GetComponentsInChildren<Render::MeshRenderer>(true)) {
            if (renderer->GetGameObject()->GetName() == "Floor")
                renderer->SetCastShadows(false);
        }
    }

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({3.0f, 1.6f, -3.0f});
    cameraObject->GetTransform()->LookAt(glm::vec3(0.0f, 0.7f, 0.0f));
    scene.camera = cameraObject->AddComponent<Render::Camera>();
    scene.camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    scene.camera->SetBackgroundColor(Render::Color(0.2f, 0.22f, 0.25f, 1.0f));
    // Two samples per pixel, which have to be resolved before the pixels can be read back.
    scene.target = Render::RenderTexture::Make(kWidth, kHeight, 24, 2);
    scene.camera->SetTargetTexture(scene.target);
    auto* sun = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
    sun->SetType(Render::LightType::Directional);
    sun->GetTransform()->SetEulerAngles({45.0f, 30.0f, 0.0f});
    scene.sun = sun;
    Render::RenderSettings::SetFog(true);
    // Three bytes per pixel: 1280 × 720 × 3 = 2,764,800 bytes for each read-back.
    scene.image = Render::Texture2D::Create(kWidth, kHeight, Render::TextureFormat::RGB24);
    // Creating the target here makes a failure show before any benchmark starts.
    return scene.target && scene.target->Create() && scene.image;
}

// Selects the model copy and the shadow mode outside the timed loop, so switching costs nothing in
// the result.
void RenderFrames(benchmark::State& aState, bool aPbr, bool aShadows = false)
{
    Scene& scene = TheScene();
    scene.standard->SetActive(!aPbr);
    scene.pbr->SetActive(aPbr);
    scene.sun->SetShadows(aShadows ? Render::LightShadows::Soft : Render::LightShadows::None);
    double seconds = 0.0;
    for (auto _ : aState) {
        const auto start = std::chrono::steady_clock::now();
        scene.camera->Render();
        // Waits until the GPU has finished; without it the clock would mostly measure the
        // submission of commands.
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Frames over the summed seconds: 120 frames in 2 s give 60.
    aState.counters["fps"] = static_cast<double>(aState.iterations()) / seconds;
    // Back to the state BuildScene left, so later benchmarks do not depend on which ones ran
    // before.
    scene.standard->SetActive(true);
    scene.pbr->SetActive(false);
    scene.sun->SetShadows(Render::LightShadows::None);
}

void BM_RenderFrame(benchmark::State& aState)
{
    RenderFrames(aState, false);
}

void BM_RenderFramePbr(benchmark::State& aState)
{
    RenderFrames(aState, true);
}

void BM_RenderFramePbrShadows(benchmark::State& aState)
{
    RenderFrames(aState, true, true);
}

void BM_ReadBack(benchmark::State& aState)
{
    Scene& scene = TheScene();
    scene.camera->Render();
    // Finishes the drawing first, so the first timed read does not also wait for the frame.
    glFinish();
    // ReadPixels takes its pixels from the active render texture, so the target stays active for
    // the whole loop.
    Render::RenderTexture::SetActive(scene.target);
    for (auto _ : aState) {
        // A new frame each time, so the multisample resolve is counted too.
        aState.PauseTiming();
        scene.target->MarkDrawn();
        aState.ResumeTiming();
        scene.image->ReadPixels(0, 0, kWidth, kHeight, 0, 0);
    }
    Render::RenderTexture::SetActive(nullptr);
}

void BM_EncodeJpeg(benchmark::State& aState)
{
    Scene& scene = TheScene();
    scene.camera->Render();
    Render::RenderTexture::SetActive(scene.target);
    // Read once before the loop: each iteration compresses the same pixels, and neither drawing
    // nor read-back enters the time.
    scene.image->ReadPixels(0, 0, kWidth, kHeight, 0, 0);
    Render::RenderTexture::SetActive(nullptr);
    std::size_t bytes = 0;
    double seconds = 0.0;
    for (auto _ : aState) {
        const auto start = std::chrono::steady_clock::now();
        auto jpeg = scene.image->EncodeToJPG(kJpegQuality);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Image and quality stay the same, so the size from the last iteration stands for the run.
        bytes = jpeg.size();
        benchmark::DoNotOptimize(jpeg.data());
    }
    // Mean time per image: 200 images in 1 s give 5 ms.
    aState.counters["ms_per_jpeg"] = seconds * 1000.0 / static_cast<double>(aState.iterations());
    aState.counters["jpeg_bytes"] = static_cast<double>(bytes);
}

// Wall-clock time, since the CPU time of this thread can leave out waiting for the GPU.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFramePbr)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFramePbrShadows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Written out instead of BENCHMARK_MAIN because the device and the scene must exist before the
// first benchmark runs.
int main(int aArgc, char** aArgv)
{
    // Must come before InitHeadless, so that no X display is picked up from the environment; it
    // changes this process only.
    unsetenv("DISPLAY");
    // Drops ordinary log messages so they do not mix with the results; the sinks of the other log
    // types are left as they are.
    Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    if (!Render::GraphicsDevice::InitHeadless()) {
        std::fprintf(stderr, "no headless graphics device\n");
        return 1;
    }
    Engine::Screen::SetSize(kWidth, kHeight);
    if (!BuildScene()) {
        std::fprintf(stderr, "the test scene could not be built\n");
        return 1;
    }
    // Names the renderer beside the results, as timings from different renderers are not
    // comparable.
    std::printf("renderer: %s, %dx%d, JPEG quality %d\n", Render::GraphicsDevice::GetRendererName().c_str(), kWidth,
                kHeight, kJpegQuality);
    benchmark::Initialize(&aArgc, aArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
