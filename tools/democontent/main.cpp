/*
 * Runs one of three jobs, chosen by the command line: updating the main menu's template, rendering
 * a preview of one vehicle style, or generating the whole demo content. The template job is tested
 * first and returns before the runtime starts, since it only edits a file; the other two need the
 * running runtime. If several jobs are asked for, the template wins over the preview and the
 * preview over the generation. Errors go to stderr and give a non-zero exit status.
 */
#include "tools/democontent/ContentGenerator.h"
#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/PreviewSet.h"
#include "tools/democontent/SignInPages.h"
#include "tools/democontent/StudioRenderer.h"
#include "tools/democontent/VehicleParts.h"

#include "platform/engine/SceneManager.h"
#include "platform/os/CommandLine.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Runtime.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#ifndef DEMOCONTENT_FONT_DIR
// Only a fallback: a build that defines the macro itself chooses another font folder.
#define DEMOCONTENT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

constexpr const char* kDescription = R"(Makes the demo range in 3D from the built-in demo catalogue below --content
(the bike mapping, segments feed, camera presets and application data):
  OUT/source/               the bundle builder's source tree
  OUT/assetbundles/v1.2/    bundles, manifest bundle, assetfilesmanifest.json
  OUT/resources/            the generated built-in resources (the fallback
                            asset file manifest of these bundles)
Rendering is headless (EGL, no display).

  democontent --content DIR --out DIR
  democontent --preview STYLE --png FILE [--yaw DEG] [--pitch DEG]
  democontent --main-menu content/Prefabs/Components/MainMenu.prefab)";

constexpr const char* kFooter = R"(--preview renders a complete vehicle of one style to a PNG, for content
authors: classic, cruiser, naked, superbike, tourer, maxiscooter,
urbanscooter, enduro, quad, leisure, utility, rally.)";

// Builds the parts of one style as separate meshes with their materials, then renders them
// together into one image. Needs a started runtime. Returns the process's exit status: 2 for an
// unknown style, 1 for a failed render or file, 0 on success.
int Preview(const std::string& aStyle, const std::string& aFile, float aYaw, float aPitch)
{
    const auto styles = DemoContent::NamedStyles();
    // The match is exact, so the style must be typed in lower case as the footer lists it, if the
    // named styles are spelt that way.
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
        // glm takes columns, so this is a quarter turn about the vertical axis: the shape's front,
        // +X, becomes +Z, and its right side, -Z, becomes +X. A point at (0.7, 0.3, 0) lands on
        // (0, 0.3, 0.7).
        builder.SetTransform(
            glm::mat4(glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0), glm::vec4(0, 0, 0, 1)));
        const auto finishes = DemoContent::BuildPart(DemoContent::RoleOfTemplate(part),
                                                     DemoContent::VariantOfTemplate(part), shape, builder);
        // A part for which nothing was built adds no item, so no empty mesh reaches the renderer.
        if (builder.IsEmpty())
            continue;
        DemoContent::StudioItem item;
        item.Mesh = builder.ToMesh(part);
        // The materials are added in the order of the finishes that BuildPart returned, so
        // material i belongs to finish i. Only the Paint finish gets the fixed red; the others
        // pass no colour and leave it to MaterialOfFinish.
        for (std::size_t slot = 0; slot < finishes.size(); ++slot) {
            const std::optional<Render::Color> paint =
                finishes[slot] == DemoContent::Finish::Paint
                    ? std::optional<Render::Color>(Render::Color(0.66f, 0.07f, 0.07f, 1.0f))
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
    // A file that could not be opened leaves the stream in a failed state, and the write then does
    // nothing, so a bad path also ends here with 1.
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    DemoContent::GeneratorOptions options;
    options.FontDir = DEMOCONTENT_FONT_DIR;
    std::string preview;
    std::string png;
    std::string mainMenu;
    float yaw = 28.0f;
    float pitch = 8.0f;
    Os::CommandLine commandLine("democontent", kDescription);
    CLI::App& app = commandLine.Options();
    app.add_option("--content", options.ContentDir, "the built-in resources holding the demo catalogue")
        ->type_name("DIR");
    app.add_option("--out", options.OutDir, "output folder")->type_name("DIR");
    app.add_option("--preview", preview, "render one vehicle of a style to a PNG")->type_name("STYLE");
    app.add_option("--png", png, "with --preview: the PNG file")->type_name("FILE");
    app.add_option("--yaw", yaw, "with --preview: camera yaw (default 28)")->type_name("DEG");
    app.add_option("--pitch", pitch, "with --preview: camera pitch (default 8)")->type_name("DEG");
    app.add_option("--main-menu", mainMenu, "writes the sign-in pages into the main menu's template")
        ->type_name("FILE");
    app.footer(kFooter);
    // A returned status means that the program ends here with it; an empty one means that the
    // options are filled in and the work can go on.
    if (const std::optional<int> status = commandLine.Parse(argc, argv))
        return *status;
    if (!mainMenu.empty()) {
        std::string error;
        if (!DemoContent::SignInPages::UpdateTemplateFile(mainMenu, error)) {
            std::cerr << "democontent: " << error << "\n";
            return 1;
        }
        return 0;
    }
    // Its tear-down ends the graphics device before the process exits.
    Engine::Runtime runtime;
    if (!runtime.Start()) {
        std::cerr << "democontent: the runtime could not start\n";
        return 1;
    }
    if (!preview.empty()) {
        if (png.empty())
            return commandLine.Fail("--preview needs --png FILE", std::cerr);
        return Preview(preview, png, yaw, pitch);
    }
    // Checked by hand and not marked as required options, because the template and preview jobs
    // run without these two folders.
    if (options.ContentDir.empty() || options.OutDir.empty())
        return commandLine.Fail("--content and --out are required", std::cerr);
    const auto start = std::chrono::steady_clock::now();
    const DemoContent::GeneratorResult result = DemoContent::GenerateDemoContent(options);
    // Errors are printed even when the result is Ok, so a successful run can still report some;
    // only Ok decides the exit status.
    for (const std::string& error : result.Errors)
        std::cerr << "democontent: error: " << error << "\n";
    if (!result.Ok)
        return 1;
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Times are cut, not rounded, to one decimal: 12.37 s becomes 123 tenths and prints as 12.3.
    std::cout << "democontent: " << result.Models << " models, " << result.Bundles << " bundle files in "
              << options.OutDir.string() << " (" << static_cast<int>(seconds * 10.0) / 10.0 << " s:";
    for (const auto& [name, phaseSeconds] : result.Phases)
        std::cout << " " << name << " " << static_cast<int>(phaseSeconds * 10.0) / 10.0;
    std::cout << ")\n";
    return 0;
}
