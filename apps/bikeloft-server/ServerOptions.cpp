#include "apps/bikeloft-server/ServerOptions.h"

#include "src/renderserver/RequestText.h"


namespace {

bool ReadSeconds(const std::string& aText, double& aInto)
{
    const std::optional<float> value = RequestText::ParseFloat(aText);
    if (!value || *value <= 0.0f) {
        return false;
    }
    aInto = *value;
    return true;
}

} // namespace

bool ServerOptions::Parse(int aArgc, char** aArgv, std::string& aError)
{
    for (int i = 1; i < aArgc; ++i) {
        const std::string argument = aArgv[i];
        std::string text;
        auto value = [&](std::string& aTarget) {
            if (i + 1 >= aArgc) {
                aError = argument + " needs a value";
                return false;
            }
            aTarget = aArgv[++i];
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            Help = true;
        } else if (argument == "--fallback-feeds") {
            FallbackFeeds = true;
        } else if (argument == "--quiet") {
            Quiet = true;
        } else if (argument == "--render-once") {
            RenderOnce = true;
        } else if (argument == "--data-dir") {
            if (!value(DataDir)) {
                return false;
            }
        } else if (argument == "--content") {
            if (!value(ContentDir)) {
                return false;
            }
        } else if (argument == "--output") {
            if (!value(OutputDir)) {
                return false;
            }
        } else if (argument == "--host") {
            if (!value(text)) {
                return false;
            }
            Host = text;
        } else if (argument == "--assets-url") {
            if (!value(text)) {
                return false;
            }
            AssetsUrl = text;
        } else if (argument == "--feeds-url") {
            if (!value(text)) {
                return false;
            }
            FeedsUrl = text;
        } else if (argument == "--port") {
            if (!value(text)) {
                return false;
            }
            const std::optional<int> port = RequestText::ParseInt(text);
            if (!port || *port < 0 || *port > 65535) {
                aError = "--port needs a number from 0 to 65535, not \"" + text + "\"";
                return false;
            }
            Port = *port;
        } else if (argument == "--render-timeout" || argument == "--ready-timeout") {
            if (!value(text)) {
                return false;
            }
            if (!ReadSeconds(text, argument == "--render-timeout" ? RenderTimeout : ReadyTimeout)) {
                aError = argument + " needs a positive number of seconds, not \"" + text + "\"";
                return false;
            }
        } else if (argument == "--bike") {
            if (!value(Request.BikeId)) return false;
        } else if (argument == "--color") {
            if (!value(Request.BikeColor)) return false;
        } else if (argument == "--camera") {
            if (!value(Request.Camera)) return false;
        } else if (argument == "--format") {
            if (!value(Request.Format)) return false;
        } else if (argument == "--environment") {
            if (!value(Request.EnvironmentId)) return false;
        } else if (argument == "--parts") {
            if (!value(text)) {
                return false;
            }
            for (const std::string& part : RequestText::Split(text, ',')) {
                if (!RequestText::Trim(part).empty()) {
                    Request.PartIds.push_back(part);
                }
            }
        } else if (argument == "--out") {
            if (!value(text)) {
                return false;
            }
            OutFile = text;
        } else {
            aError = "unknown option \"" + argument + "\"";
            return false;
        }
    }
    if (Help) {
        return true;
    }
    if (RenderOnce) {
        if (RequestText::Trim(Request.BikeId).empty()) {
            aError = "--render-once needs --bike ID";
            return false;
        }
        if (OutFile.empty() || OutFile.filename().empty()) {
            aError = "--render-once needs --out FILE.jpg";
            return false;
        }
    } else if (!Request.BikeId.empty() || !OutFile.empty()) {
        aError = "--bike and --out belong to --render-once";
        return false;
    }
    return true;
}
