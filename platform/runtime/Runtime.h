#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// One layer of process-wide state. Start sets it up and may fail; Reset
// clears what it holds (between tests), after which Start runs again; Stop
// tears it down. Any of them may be empty.
struct RuntimeLayer {
    std::string Name;
    std::function<bool()> Start;
    std::function<void()> Reset;
    std::function<void()> Stop;
};

// The process's state in one place. Layers start in the order they were
// added and are reset and stopped in reverse order (a reset then starts them
// again in order). The platform's layers
// come first (engine, os, render, content, physics, input, ui, net, mvc); an
// application adds its own after them with AddLayer. One runtime runs at a
// time; the thread that starts it is the main thread.
class Runtime {
public:
    enum class Graphics { None, Headless, Window };

    struct Options {
        // None leaves the device to whoever needs one; Stop shuts it down
        // either way.
        Graphics GraphicsMode = Graphics::None;
        std::string WindowTitle = "Bikeloft";
        int WindowWidth = 1280;
        int WindowHeight = 720;
        // The renderer's hook in the player loop.
        bool InstallRenderer = false;
        // The UI's hooks (input, layout, overlay), again after every Reset.
        bool InstallUi = false;
    };

    Runtime();
    explicit Runtime(Options aOptions);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Adds a layer above the ones there; on a started runtime it starts at
    // once. False when a layer of that name is there already (it is kept)
    // or the new layer failed to start.
    bool AddLayer(RuntimeLayer aLayer);
    bool HasLayer(const std::string& aName) const;
    std::vector<std::string> GetLayerNames() const;

    // Starts every layer; when one fails, the ones started are stopped again
    // and the runtime stays stopped.
    bool Start();
    void Reset();
    void Stop();
    bool IsStarted() const;
    const Options& GetOptions() const;

    // The started runtime, or null.
    static Runtime* GetCurrent();

private:
    void AddPlatformLayers();

    Options _options;
    std::vector<RuntimeLayer> _layers;
    std::size_t _started = 0;
    bool _running = false;
};

} // namespace Engine
