#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Render {
class Cubemap;
class Texture2D;
} // namespace Render

// A content author's check of a model before it goes into a bundle: the
// model rendered with the metallic-roughness shaders, framed from its bounds.
class ModelPreview {
public:
    struct Options {
        std::string input;
        std::string output;
        int width = 800;
        int height = 600;
        // Degrees: yaw turns the camera from the model's right side (+X)
        // towards its front (+Z), pitch raises it.
        float yaw = 35.0f;
        float pitch = 15.0f;
        // Camera distance from the bounds' centre; 0 frames the bounds.
        float distance = 0.0f;
        // An image of six square faces side by side: +X, -X, +Y, -Y, +Z, -Z.
        std::string environment;
        std::string variant;
    };

    // The command line (without the program name); 0 on success, 1 when the
    // model or an option cannot be used (the reason on aErrors), 2 on bad usage.
    static int Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErrors);

    // Renders aOptions.input; null with aError on failure. The graphics
    // device must be running.
    static std::shared_ptr<Render::Texture2D> RenderModel(const Options& aOptions, std::string& aError);

    // Six faces side by side; null when the image is not 6:1.
    static std::shared_ptr<Render::Cubemap> LoadStrip(const std::string& aPath, std::string& aError);
    // A soft studio environment: bright above, darker below.
    static std::shared_ptr<Render::Cubemap> StudioEnvironment();
};
