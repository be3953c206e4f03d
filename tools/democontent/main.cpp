#include "tools/democontent/ContentGenerator.h"
#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/PreviewSet.h"
#include "tools/democontent/StudioRenderer.h"
#include "tools/democontent/VehicleParts.h"

#include "platform/engine/SceneManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Runtime.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#ifndef DEMOCONTENT_FONT_DIR
#define DEMOCONTENT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

constexpr const char* kUsage = R"(usage: democontent --content DIR --out DIR
       democontent --preview STYLE --png FILE [--yaw DEG] [--pitch DEG]

Makes the demo range in 3D from the built-in demo catalogue below --content
(the bike mapping, segments feed, camera presets and application data):
  OUT/source/               the bundle builder's source tree
  OUT/assetbundles/v1.2/    bundles, manifest bundle, assetfilesmanifest.json
  OUT/resources/            the generated built-in resources (the fallback
                            asset file manifest of these bundles)
Rendering is headless (EGL, no display).

--preview renders a complete vehicle of one style to a PNG, for content
authors: classic, cruiser, naked, superbike, tourer, maxiscooter,
urbanscooter, enduro, quad, leisure, utility, rally.
)";

int Preview(const std::string& aStyle, const std::string& aFile, float aYaw, float aPitch)
{
    const auto styles = DemoContent::NamedStyles();
    auto it = std::find_if(styles.begin(), styles.end(), [&](const auto& aNamed) { return aNamed.first == aStyle; });
    if (it == styles.end()) {
        std::cerr << "democontent: unknown style " << aStyle << "\n";
        return 2;
    }
    std::string error;
    if (!DemoContent::StudioRenderer::Start(error)) {
        std::cerr << "democontent: " << error << "\n";
        return 1;
    }
    Engine::SceneManager::CreateScene("Preview");
    const DemoContent::VehicleShape shape = DemoContent::VehicleShape::Make(it->second, aStyle);
    std::vector<DemoContent::StudioItem> items;
    for (const std::string& part : DemoContent::PreviewParts(it->second)) {
        DemoContent::MeshBuilder builder;
        builder.SetTransform(glm::mat4(glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0), glm::vec4(0, 0, 0, 1)));
        const auto finishes = DemoContent::BuildPart(DemoContent::RoleOfTemplate(part), DemoContent::VariantOfTemplate(part),
                                                     shape, builder);
        if (builder.IsEmpty())
            continue;
        DemoContent::StudioItem item;
        item.Mesh = builder.ToMesh(part);
        for (std::size_t slot = 0; slot < finishes.size(); ++slot) {
            const std::optional<Render::Color> paint =
                finishes[slot] == DemoContent::Finish::Paint ? std::optional<Render::Color>(Render::Color(0.66f, 0.07f, 0.07f, 1.0f))
                                                             : std::nullopt;
            item.Materials.push_back(DemoContent::MaterialOfFinish(part, finishes[slot], paint).ToMaterial());
        }
        items.push_back(item);
    }
    auto image = DemoContent::StudioRenderer::RenderCutout(items, 800, 500, aYaw, aPitch);
    if (!image) {
        std::cerr << "democontent: nothing rendered\n";
        return 1;
    }
    const auto png = image->EncodeToPNG();
    std::ofstream out(aFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    DemoContent::GeneratorOptions options;
    options.FontDir = DEMOCONTENT_FONT_DIR;
    std::string preview;
    std::string png;
    float yaw = 28.0f;
    float pitch = 8.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--content" && hasValue) {
            options.ContentDir = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.OutDir = argv[++i];
        } else if (arg == "--preview" && hasValue) {
            preview = argv[++i];
        } else if (arg == "--png" && hasValue) {
            png = argv[++i];
        } else if (arg == "--yaw" && hasValue) {
            yaw = std::stof(argv[++i]);
        } else if (arg == "--pitch" && hasValue) {
            pitch = std::stof(argv[++i]);
        } else {
            std::cerr << "democontent: unknown or incomplete argument " << arg << "\n" << kUsage;
            return 2;
        }
    }
    // Its tear-down ends the graphics device before the process exits.
    Engine::Runtime runtime;
    if (!runtime.Start()) {
        std::cerr << "democontent: the runtime could not start\n";
        return 1;
    }
    if (!preview.empty()) {
        if (png.empty()) {
            std::cerr << "democontent: --preview needs --png FILE\n";
            return 2;
        }
        return Preview(preview, png, yaw, pitch);
    }
    if (options.ContentDir.empty() || options.OutDir.empty()) {
        std::cerr << "democontent: --content and --out are required\n" << kUsage;
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const DemoContent::GeneratorResult result = DemoContent::GenerateDemoContent(options);
    for (const std::string& error : result.Errors)
        std::cerr << "democontent: error: " << error << "\n";
    if (!result.Ok)
        return 1;
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "democontent: " << result.Models << " models, " << result.Bundles << " bundle files in "
              << options.OutDir.string() << " (" << static_cast<int>(seconds * 10.0) / 10.0 << " s:";
    for (const auto& [name, phaseSeconds] : result.Phases)
        std::cout << " " << name << " " << static_cast<int>(phaseSeconds * 10.0) / 10.0;
    std::cout << ")\n";
    return 0;
}
