#include "src/shared/frame/CacheBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/render/Shader.h"
#include "src/utilities/logging/AppLogger.h"

Engine::Ref<CacheBehavior> CacheBehavior::_Instance;

void CacheBehavior::OnAwake()
{
    Render::Shader::WarmupAllShaders();
    _Instance = this;
    if (_lowMemoryListener == 0) {
        _lowMemoryListener =
            Engine::Application::LowMemory().AddListener([this] { ReceivedMemoryWarning("low memory"); });
    }
}

void CacheBehavior::OnDestroy()
{
    if (_lowMemoryListener != 0) {
        Engine::Application::LowMemory().RemoveListener(_lowMemoryListener);
        _lowMemoryListener = 0;
    }
    if (_Instance.Get() == this) {
        _Instance.Reset();
    }
}

void CacheBehavior::ReceivedMemoryWarning([[maybe_unused]] const std::string& aMessage)
{
    AppLogger::Log(LOW_MEMORY_MESSAGE);
    // There is no collector to run: releasing the unused resources (and with
    // them the bundle assets only the cache held) is what frees memory here.
    Engine::Resources::UnloadUnusedAssets();
}
