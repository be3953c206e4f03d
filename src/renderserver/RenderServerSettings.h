#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the operator chooses for one run of the render server (command line,
// environment); the request channel's defaults come from the catalogue's
// SocketIOConfigVO.
struct RenderServerSettings {
    static constexpr const char* TOKEN_SETTING = "BIKELOFT_SERVER_TOKEN";
    static constexpr const char* INSTANCE_SETTING = "BIKELOFT_SERVER_INSTANCE";

    // Replace the feed root and the assets root that the build environment chooses.
    std::optional<std::string> FeedBase;
    std::optional<std::string> AssetBase;
    // Whether the HTTP channel listens; the one-shot mode and most tests run without it.
    bool ChannelEnabled = true;
    // Replace the catalogue's host and port when set; port 0 picks a free one.
    std::optional<std::string> Host;
    std::optional<int> Port;
    // Required from requesters when set; the channel does not listen beyond the
    // loopback interface without one. Never logged.
    std::string Token;
    // Where images are written; empty: the app data folder / the default image path name.
    std::filesystem::path OutputFolder;
    // A render that takes longer fails with the code of the step it is stuck in.
    double RenderTimeoutSeconds = 60.0;
    // How long an HTTP reply waits for the main thread.
    int ReplyTimeoutMilliseconds = 5000;
    // Requests waiting at most; beyond it a submission is refused (and can be
    // retried), so nothing accepted is ever dropped.
    std::size_t QueueLimit = 1000;
    // Finished jobs (and their images) the channel keeps for status and image
    // queries: at most this many, none longer than the age (0: no age limit).
    // A job still rendering is never forgotten.
    std::size_t FinishedJobsKept = 1000;
    double FinishedJobsMaxAgeSeconds = 3600.0;
    // This instance's name among several behind one load balancer: its job ids
    // start with "<name>-", so a status or image query can be routed back to it.
    // Empty: ids without a prefix.
    std::string InstanceName;
    // Set for a one-shot render: only this bike's bundles and the scene of its
    // environment (else of its segment) are preloaded, and readiness waits for
    // them alone. Empty: everything.
    std::string OnlyBikeId;
    // How captures are anti-aliased: EDGE_FILTER (a post-process pass, a
    // fraction of the cost of multisampling on a CPU rasteriser), 1 none, or
    // 2, 4 or 8 multisample samples.
    static constexpr int EDGE_FILTER = 0;
    int CaptureAntiAliasing = EDGE_FILTER;
    std::string OnlyEnvironmentId;

    // The token from the environment setting, when set.
    static std::string TokenFromEnvironment();
    // The instance name from the environment setting, when set.
    static std::string InstanceNameFromEnvironment();
    // Letters, digits and '_' only, 1 to 32 of them: the name goes into ids,
    // URLs and the load balancer's routing rules.
    static bool IsValidInstanceName(const std::string& aName);
};
