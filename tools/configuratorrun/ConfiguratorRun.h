#pragma once

#include "platform/mvc/Notifier.h"
#include "platform/runtime/ScriptRunner.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AudioStandIn;
class ModelVO;
class SegmentVO;

namespace Engine {
class GameObject;
}
namespace Mvc {
class Facade;
class Notification;
} // namespace Mvc

// The core application headless with the configurator, its accessory bundle
// screen and the message box, the main camera and the segment's showroom:
// the catalogue from the feeds (or their built-in copies), the bundles from
// a content network, then the steps of a script on the one script runner,
// each answered by one JSON object of what the step left behind.
class ConfiguratorRun {
public:
    struct Options {
        std::string AssetsUrl;
        std::optional<std::string> FeedsUrl;
        bool FallbackFeeds = false;
        // Seconds a start or a bundle load may take.
        double Timeout = 120.0;
        // The account the main screen sees: a dealer's or a user's, signed in or not.
        bool Dealer = false;
        bool SignedIn = false;
        // The user settings' publication (the contact-a-dealer country, the dealer-info path).
        std::optional<std::string> Publication;
        // The dealer locator's root: a dealer-info request is a GET of
        // root + "/" + publication + "/dealer/" + vicinity; none fails it.
        std::string DealerUrl;
        // The audio stand-in answers every part sound request MUTED.
        bool Muted = false;
    };

    // The steps this tool adds to the runner's own, with the arguments each takes.
    struct StepSpec {
        const char* Name;
        int MinArgs;
        int MaxArgs;
        // The arguments are the rest of the line, blanks kept (a bundle title).
        bool WholeRest;
    };
    static const std::vector<StepSpec>& Steps();

    ConfiguratorRun() = default;
    ~ConfiguratorRun();
    ConfiguratorRun(const ConfiguratorRun&) = delete;
    ConfiguratorRun& operator=(const ConfiguratorRun&) = delete;

    // The core started with its catalogue, texts and bundle manifests; false
    // and aError when one of them does not come.
    bool Start(const Options& aOptions, std::string& aError);
    // Adds Steps() to the runner.
    void AddSteps(Engine::ScriptRunner& aRunner);
    // Around each step of the runner: clears the record, then describes the
    // step: "step", "ok" (and "error"), "notes", "box", "config", "shown",
    // "events", "flow".
    void BeginStep(const Engine::ScriptRunner::Line& aLine);
    nlohmann::json EndStep(const Engine::ScriptRunner::Line& aLine, bool aOk, const std::string& aError);
    // The last state granted, "state/sub".
    const std::string& GetState() const { return _lastState; }
    void Stop();

private:
    bool Execute(const std::string& aVerb, const std::vector<std::string>& aArgs, std::string& aError);
    bool Load(const std::string& aSku, std::string& aError);
    bool LoadShowroom(const std::shared_ptr<SegmentVO>& aSegment, std::string& aError);
    bool Answer(const std::vector<std::string>& aArgs, std::string& aError);
    std::shared_ptr<ModelVO> CurrentModel() const;
    bool StepUntil(const std::function<bool()>& aDone, double aSeconds);
    void Settle();
    nlohmann::json DescribeBox() const;
    nlohmann::json DescribeConfig() const;
    nlohmann::json DescribeShown() const;
    bool Send(const std::vector<std::string>& aArgs, std::string& aError);
    void RecordFlow(const Mvc::Notification& aNote);
    void ApplyGhosting(const Mvc::Notification& aNote);
    nlohmann::json DescribeFlow() const;
    nlohmann::json DescribeBundleScreen() const;
    nlohmann::json DescribeMainScreen() const;
    nlohmann::json DescribeColorWheel() const;
    nlohmann::json DescribePartConfigurator() const;
    bool SetOwner(const std::string& aVerb, const std::vector<std::string>& aArgs, std::string& aError);
    bool UntilNote(Engine::ScriptRunner& aScript, const std::vector<std::string>& aArgs, std::string& aError);

    Options _options;
    Mvc::Facade* _facade = nullptr;
    Engine::GameObject* _application = nullptr;
    Engine::GameObject* _ui = nullptr;
    Engine::GameObject* _camera = nullptr;
    Engine::GameObject* _input = nullptr;
    // Sends the showroom's requests on the core's facade.
    std::unique_ptr<Mvc::Notifier> _scenes;
    std::string _showroom;
    bool _showroomLoaded = false;
    int _listener = 0;
    std::vector<std::string> _sent;
    // The notes of the step before and of this one (from _stepBegin), and per
    // name where until-note looks next: each note is taken once.
    std::vector<std::string> _recent;
    std::size_t _stepBegin = 0;
    std::map<std::string, std::size_t> _nextUnseen;
    // What the configurator flow did during the step.
    nlohmann::json _flow;
    std::string _lastState;
    std::shared_ptr<AudioStandIn> _audio;
    std::shared_ptr<std::vector<std::string>> _events = std::make_shared<std::vector<std::string>>();
};
