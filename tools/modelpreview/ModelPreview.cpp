/*
 * Turns a glTF file into a picture from the command line. Run parses and checks the arguments,
 * starts the engine headless, has RenderModel draw the scene and writes the encoded image.
 * RenderModel loads the reflections and the model, measures the model's bounds, places lights and
 * a camera around them and removes the objects it made. Failures travel back as a null result with
 * a text in aError, which Run prints.
 */
#include "tools/modelpreview/ModelPreview.h"

#include "tools/studio/StudioLights.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Cubemap.h"
#include "platform/render/CubemapFilter.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Ascii.h"

#include <CLI/CLI.hpp>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Largest width or height in pixels, checked for each side on its own.
constexpr int kMaxSide = 4096;

// Ignores ASCII case, so "bike.PNG" ends with ".png". The length check keeps the subtraction from
// wrapping around on short names.
bool EndsWith(const std::string& aText, const std::string& aEnd)
{
    if (aText.size() < aEnd.size())
        return false;
    return Text::EqualsIgnoringAsciiCase(std::string_view(aText).substr(aText.size() - aEnd.size()), aEnd);
}

bool IsJpeg(const std::string& aPath)
{
    return EndsWith(aPath, ".jpg") || EndsWith(aPath, ".jpeg");
}

} // namespace

std::shared_ptr<Render::Cubemap> ModelPreview::StudioEnvironment()
{
    // A bright softbox overhead, a grey horizon and a dark floor: chrome and
    // paint show their reflections as in a photo studio.
    auto cube = Render::Cubemap::CreateGradient(16, Render::Color(0.96f, 0.96f, 0.98f, 1.0f),
                                                Render::Color(0.45f, 0.46f, 0.48f, 1.0f),
                                                Render::Color(0.2f, 0.19f, 0.18f, 1.0f));
    cube->SetName("studio");
    return cube;
}

// The strip's height sets the face size: an image 256 high must be 1536 wide. Returns null with
// aError set on failure.
std::shared_ptr<Render::Cubemap> ModelPreview::LoadStrip(const std::string& aPath, std::string& aError)
{
    auto strip = Render::Texture2D::LoadFromFile(aPath);
    if (!strip) {
        aError = "the environment " + aPath + " could not be read";
        return nullptr;
    }
    const int side = strip->GetHeight();
    if (strip->GetWidth() != side * 6) {
        aError = "the environment " + aPath + " is not six square faces side by side";
        return nullptr;
    }
    auto cube = Render::Cubemap::Create(side);
    if (!cube) {
        aError = "the environment " + aPath + " is too large";
        return nullptr;
    }
    const auto& pixels = strip->GetPixels32();
    for (int face = 0; face < 6; ++face) {
        std::vector<Render::Color32> facePixels;
        facePixels.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
        for (int y = 0; y < side; ++y) {
            // Skips y whole strip rows and then the faces to the left. With side 2 the strip is 12
            // wide, so row 1 of face 3 starts at 12 + 6 = 18 and takes pixels 18 and 19.
            const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * strip->GetWidth() + face * side;
            facePixels.insert(facePixels.end(), row, row + side);
        }
        cube->SetPixels32(static_cast<Render::CubemapFace>(face), facePixels);
    }
    cube->SetName(aPath);
    return cube;
}

// Needs the engine started, which Run does first. Inputs are checked before scene objects are
// created, so the early returns have nothing to destroy.
std::shared_ptr<Render::Texture2D> ModelPreview::RenderModel(const Options& aOptions, std::string& aError)
{
    if (aOptions.width < 1 || aOptions.height < 1 || aOptions.width > kMaxSide || aOptions.height > kMaxSide) {
        aError = "the size must lie between 1x1 and 4096x4096";
        return nullptr;
    }
    std::shared_ptr<Render::Cubemap> environment;
    if (aOptions.environment.empty())
        environment = StudioEnvironment();
    else if (!(environment = LoadStrip(aOptions.environment, aError)))
        return nullptr;

    auto model = Render::GltfLoader::LoadFromFile(aOptions.input);
    if (!model) {
        aError = "the model " + aOptions.input + " could not be read";
        return nullptr;
    }
    if (!aOptions.variant.empty() && !model->SelectVariant(aOptions.variant)) {
        aError = "the model has no material variant named " + aOptions.variant;
        return nullptr;
    }
    // From here on the model is in the scene, and each later way out has to destroy root.
    Engine::GameObject* root = Render::GltfSceneBuilder::Instantiate(*model, "Model", Render::GltfSceneBuilder::kPbr);
    if (!root) {
        aError = "the model " + aOptions.input + " has nothing to show";
        return nullptr;
    }
    Render::Bounds bounds;
    // The first renderer's bounds replace the default ones instead of being merged with them,
    // which could stretch the box to a place where the model is not. Still true after the loop, it
    // means that no renderer was found.
    bool first = true;
    // A set, because several renderers can share one material.
    std::set<Render::Material*> materials;
    for (Render::MeshRenderer* renderer : root->GetComponentsInChildren<Render::MeshRenderer>()) {
        if (first)
            bounds = renderer->GetBounds();
        else
            bounds.Encapsulate(renderer->GetBounds());
        first = false;
        for (const auto& material : renderer->GetSharedMaterials()) {
            if (material)
                materials.insert(material.get());
        }
    }
    // The filtered cube replaces the plain one before it is handed to the materials, so they all
    // share a single filtered copy.
    environment = Render::CubemapFilter::Prefiltered(environment);
    for (Render::Material* material : materials)
        material->SetTexture("_Cube", environment);
    if (first) {
        Engine::DestroyImmediate(root);
        aError = "the model " + aOptions.input + " has no mesh to show";
        return nullptr;
    }

    // Held in a local so that the lights last through the render below.
    const Studio::StudioLights lights({0.05f, 0.05f, 0.06f, 1.0f}, 0.4f);
    // The key light shadows the model's parts on one another.
    lights.Key()->SetShadows(Render::LightShadows::Soft);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Preview Camera");
    auto* camera = cameraObject->AddComponent<Render::Camera>();
    camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.33f, 0.34f, 0.36f, 1.0f});
    const float fov = 30.0f;
    camera->SetFieldOfView(fov);
    // Half the box's diagonal, the radius of the sphere around it. The lower limit keeps the
    // distance and the clip planes above zero for a model shrunk to a point.
    const float radius = std::max(glm::length(bounds.extents), 1e-4f);
    const float yaw = glm::radians(aOptions.yaw);
    const float pitch = glm::radians(aOptions.pitch);
    // A unit vector from the centre to the camera. Yaw 0 and pitch 0 give (1, 0, 0), and yaw 90
    // gives (0, 0, 1).
    const glm::vec3 toCamera(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
    // The bounding sphere fits the narrower of the two angles of view.
    const float aspect = static_cast<float>(aOptions.width) / static_cast<float>(aOptions.height);
    // The 30 degrees are the vertical angle, so half is 15. At 800x600 the horizontal half is
    // about 19.7 and 15 wins; at 300x600 it is about 7.6 and the width decides.
    const float halfAngle = std::min(glm::radians(fov * 0.5f), std::atan(std::tan(glm::radians(fov * 0.5f)) * aspect));
    // Sine rather than tangent, because the edge of the view touches the sphere's side and not its
    // middle. Radius 1 at 15 degrees gives 1 / 0.259 * 1.02, about 3.94. A distance of zero or
    // less means framed automatically.
    const float distance = aOptions.distance > 0.0f ? aOptions.distance : radius / std::sin(halfAngle) * 1.02f;
    // With radius 1 and distance 3.94 the planes lie at 2.44 and 5.44, close around the model for
    // good depth precision. When the camera is within 1.5 radii the difference is no longer
    // positive, and a hundredth of the distance is used: 0.01 at distance 1.
    camera->SetNearClipPlane(std::max(distance - radius * 1.5f, distance * 0.01f));
    camera->SetFarClipPlane(distance + radius * 1.5f);
    cameraObject->GetTransform()->SetPosition(bounds.center + toCamera * distance);
    cameraObject->GetTransform()->LookAt(bounds.center);

    std::shared_ptr<Render::Texture2D> image = Render::RenderToImage(*camera, aOptions.width, aOptions.height);
    // Destroyed before the image is checked, so a failed render leaves no objects behind either.
    Engine::DestroyImmediate(cameraObject);
    Engine::DestroyImmediate(root);
    if (!image)
        aError = "the picture could not be rendered";
    return image;
}

// Returns 0 on success or help, 2 for bad arguments and 1 when starting, rendering or writing
// fails. Only help and the final line go to aOut.
int ModelPreview::Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErrors)
{
    Options options;
    std::string size = "800x600";
    CLI::App app("Renders a glTF 2.0 model (.glb or .gltf) headless to a PNG or JPEG image.", "model-preview");
    app.add_option("model", options.input, "The .glb or .gltf file")->required();
    app.add_option("image", options.output, "The picture to write: .png, .jpg or .jpeg")->required();
    app.add_option("--size", size, "WIDTHxHEIGHT in pixels")->capture_default_str();
    app.add_option("--yaw", options.yaw, "Degrees from the model's right side towards its front")
        ->capture_default_str();
    app.add_option("--pitch", options.pitch, "Degrees above the model's centre")->capture_default_str();
    app.add_option("--distance", options.distance, "Camera distance from the model's centre (default: framed)");
    app.add_option("--environment", options.environment,
                   "Cube map for reflections: an image of six faces side by side (+X -X +Y -Y +Z -Z)");
    app.add_option("--variant", options.variant, "Material variant to show");
    // CLI11 takes the arguments of a vector from its back, so they are passed in reverse order.
    // The program name is not expected among them.
    std::vector<std::string> reversed(aArguments.rbegin(), aArguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        aOut << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        aErrors << "model-preview: " << e.what() << "\n" << app.help();
        return 2;
    }
    const auto x = size.find_first_of("xX");
    try {
        std::size_t used = 0;
        if (x == std::string::npos)
            throw std::invalid_argument(size);
        // stoi stops quietly at the first character that is no digit, so the count it used is
        // compared with the length. "80ax600" uses 2 of 3 characters and is refused, as is
        // "800x600px". An empty or overflowing number throws and lands in the same catch. "0x600"
        // passes here and is turned down by RenderModel, with status 1.
        options.width = std::stoi(size.substr(0, x), &used);
        if (used != x)
            throw std::invalid_argument(size);
        options.height = std::stoi(size.substr(x + 1), &used);
        if (used != size.size() - x - 1)
            throw std::invalid_argument(size);
    } catch (const std::exception&) {
        aErrors << "model-preview: --size must be WIDTHxHEIGHT, not " << size << "\n";
        return 2;
    }
    // Checked before the engine starts, so a wrong ending costs no rendering.
    if (!EndsWith(options.output, ".png") && !IsJpeg(options.output)) {
        aErrors << "model-preview: the image must end in .png, .jpg or .jpeg\n";
        return 2;
    }

    std::string error;
    if (!Studio::StartHeadless(error)) {
        aErrors << "model-preview: " << error << "\n";
        return 1;
    }
    auto image = RenderModel(options, error);
    if (!image) {
        aErrors << "model-preview: " << error << "\n";
        return 1;
    }
    // Anything that is not JPEG must be PNG here, because other endings were refused above.
    const auto bytes = IsJpeg(options.output) ? image->EncodeToJPG(92) : image->EncodeToPNG();
    if (bytes.empty() || !Render::ImageFile::WriteBytes(options.output, bytes)) {
        aErrors << "model-preview: " << options.output << " could not be written\n";
        return 1;
    }
    aOut << options.output << ": " << options.width << "x" << options.height << "\n";
    return 0;
}
