#pragma once

#include "tools/configuratorrun/ConfiguratorScript.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ModelVO;

namespace Engine {
class GameObject;
}
namespace Mvc {
class Facade;
class Notification;
} // namespace Mvc

// The core application headless with the configurator and the message box:
// the catalogue from the feeds (or their built-in copies), the bundles from a
// content network, then one script step at a time, each answered by one JSON
// object of what the step left behind.
class ConfiguratorRun {
public:
    struct Options {
        std::string AssetsUrl;
        std::optional<std::string> FeedsUrl;
        bool FallbackFeeds = false;
        // Seconds a start or a bundle load may take.
        double Timeout = 120.0;
    };

    ConfiguratorRun() = default;
    ~ConfiguratorRun();
    ConfiguratorRun(const ConfiguratorRun&) = delete;
    ConfiguratorRun& operator=(const ConfiguratorRun&) = delete;

    // The core started with its catalogue, texts and bundle manifests; false
    // and aError when one of them does not come.
    bool Start(const Options& aOptions, std::string& aError);
    // One step: "step", "ok" (and "error"), "notes", "box", "config", "shown", "events".
    nlohmann::json Run(const ConfiguratorScript::Step& aStep);
    void Stop();

private:
    bool Execute(const ConfiguratorScript::Step& aStep, std::string& aError);
    bool Load(const std::string& aSku, std::string& aError);
    bool Answer(const std::vector<std::string>& aArgs, std::string& aError);
    std::shared_ptr<ModelVO> CurrentModel() const;
    bool StepUntil(const std::function<bool()>& aDone, double aSeconds);
    void Settle();
    nlohmann::json DescribeBox() const;
    nlohmann::json DescribeConfig() const;
    nlohmann::json DescribeShown() const;
    bool Send(const std::vector<std::string>& aArgs, std::string& aError);
    void RecordFlow(const Mvc::Notification& aNote);
    nlohmann::json DescribeFlow() const;

    Options _options;
    Mvc::Facade* _facade = nullptr;
    Engine::GameObject* _application = nullptr;
    Engine::GameObject* _ui = nullptr;
    int _listener = 0;
    std::vector<std::string> _sent;
    // What the configurator flow did during the step.
    nlohmann::json _flow;
    std::string _lastState;
    std::shared_ptr<std::vector<std::string>> _events = std::make_shared<std::vector<std::string>>();
};
