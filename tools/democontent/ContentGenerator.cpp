/*
 * Runs the whole content build in one pass: it loads the catalogue, prepares the models, writes
 * their pictures, sounds and views, and hands the source tree to the bundle builder. Two outputs
 * grow side by side: files for bundles go through one SourceTree, while built-in resources are
 * written straight to the resources folder. The models stay in memory to the end because the
 * showroom, attract clip and part picture steps render from them. The source tree has to be
 * finished before the builder reads it, and the fallback manifest can be copied only after the
 * build. The first error that a step reports ends the run.
 */
#include "tools/democontent/ContentGenerator.h"

#include "tools/democontent/AppIcons.h"
#include "tools/democontent/CompareContent.h"
#include "tools/democontent/GarageStudioContent.h"
#include "tools/democontent/GarageViewContent.h"
#include "tools/democontent/MenuIcons.h"
#include "tools/democontent/AttractClip.h"
#include "tools/democontent/OnboardingPictures.h"
#include "tools/democontent/PhotoContent.h"
#include "tools/democontent/ReviewIcons.h"
#include "platform/text/Ascii.h"

#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/ImageContent.h"
#include "tools/democontent/SoundContent.h"
#include "tools/democontent/ModelContent.h"
#include "tools/democontent/ModelExport.h"
#include "tools/democontent/ShowroomContent.h"
#include "tools/democontent/BrowsingContent.h"
#include "tools/democontent/ComparePickerContent.h"
#include "tools/democontent/RangeContent.h"
#include "tools/democontent/CityContent.h"
#include "tools/democontent/DealerBackgrounds.h"
#include "tools/democontent/WorldMapSprites.h"
#include "tools/democontent/SourceTree.h"
#include "tools/democontent/StudioRenderer.h"

#include "tools/bundlebuilder/BundleBuilder.h"

#include "platform/engine/SceneManager.h"
#include "platform/os/Files.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cctype>
#include <memory>
#include <set>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace DemoContent {

namespace {

// Product shots: the right side, a little from the front and above.
constexpr float kShotYaw = 28.0f;
constexpr float kShotPitch = 8.0f;

// The web app's model pictures ("images/models/<code>/side.jpg", "front.jpg"
// of the packaged page), served from the generated resources' WebApp folder.
constexpr const char* kWebAppModelImages = "WebApp/app/images/models";

// A cut-out on the page's light card colour: JPEG keeps no transparency.
bool WriteWebAppPicture(const std::shared_ptr<Render::Texture2D>& aCutout, const fs::path& aFile, std::string& aError)
{
    // A failed render arrives here as a null texture, so callers can pass the renderer's result on
    // without a check of their own.
    if (!aCutout) {
        aError = aFile.filename().string() + " could not be rendered";
        return false;
    }
    std::vector<Render::Color32> pixels = aCutout->GetPixels32();
    const int background[3] = {236, 238, 241};
    // Blends each channel over the card colour by its alpha. A red of 100 at alpha 128 gives (100
    // * 128 + 236 * 127) / 255 = 167; alpha 0 gives the plain background and alpha 255 the
    // untouched pixel. The sum is done in int, and being a weighted mean it fits a byte again
    // after the division.
    for (Render::Color32& pixel : pixels) {
        const int alpha = pixel.a;
        pixel.r = static_cast<std::uint8_t>((pixel.r * alpha + background[0] * (255 - alpha)) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * alpha + background[1] * (255 - alpha)) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * alpha + background[2] * (255 - alpha)) / 255);
        pixel.a = 255;
    }
    auto flat = Render::Texture2D::Create(aCutout->GetWidth(), aCutout->GetHeight());
    if (!flat || !flat->SetPixels32(pixels)) {
        aError = aFile.filename().string() + " could not be composed";
        return false;
    }
    const std::vector<std::uint8_t> jpeg = flat->EncodeToJPG(85);
    // The folder's error code is not looked at: if the folder could not be made, the write below
    // fails and fills aError.
    std::error_code ec;
    fs::create_directories(aFile.parent_path(), ec);
    return !jpeg.empty() &&
           Os::WriteFileAtomic(aFile, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()),
                               &aError);
}

} // namespace

// Ok stays false until the last line, so each early return reports a failure. Models and Phases
// keep what was reached before it, which shows how far the run came.
GeneratorResult GenerateDemoContent(const GeneratorOptions& aOptions)
{
    GeneratorResult result;
    const auto fail = [&](const std::string& aError) {
        result.Errors.push_back(aError);
        return result;
    };
    auto phaseStart = std::chrono::steady_clock::now();
    // Books the time since the previous mark under aName and restarts the clock, so a phase covers
    // all that ran in between. The models phase thus includes loading the catalogue and starting
    // the renderer, and part images includes the icons and views written after the sounds.
    const auto phase = [&](const char* aName) {
        const auto now = std::chrono::steady_clock::now();
        result.Phases.emplace_back(aName, std::chrono::duration<double>(now - phaseStart).count());
        phaseStart = now;
    };
    DemoCatalogue catalogue;
    std::string error;
    // Loaded before anything is deleted, so an unreadable catalogue leaves the previous output in
    // place.
    if (!catalogue.Load(aOptions.ContentDir, error))
        return fail(error);

    const fs::path source = aOptions.OutDir / "source";
    const fs::path bundles = aOptions.OutDir / "assetbundles" / aOptions.StructureVersion;
    const fs::path resources = aOptions.OutDir / "resources";
    std::error_code ec;
    // Old output goes first, so that files of models or parts no longer in the catalogue cannot
    // end up in the new bundles. The whole assetbundles folder is cleared, with the folders of
    // other structure versions; the export folder is not in the list and keeps its files.
    for (const fs::path& folder : {source, aOptions.OutDir / "assetbundles", resources})
        fs::remove_all(folder, ec);

    if (!StudioRenderer::Start(error))
        return fail(error);
    // A scene that is already active is kept; one is made only where there is none.
    if (!Engine::SceneManager::GetActiveScene().IsValid())
        Engine::SceneManager::CreateScene("DemoContent");
    TextPainter bold((fs::path(aOptions.FontDir) / "DejaVuSans-Bold.ttf").string());
    TextPainter regular((fs::path(aOptions.FontDir) / "DejaVuSans.ttf").string());
    if (!bold.IsReady() || !regular.IsReady())
        return fail("the DejaVu fonts are not in " + aOptions.FontDir);
    Fonts fonts{bold, regular};

    SourceTree tree(source);
    // The models keep the order of the mapping, which decides the order of writing and which bike
    // counts as a segment's first.
    std::vector<std::unique_ptr<ModelContent>> models;
    for (const MappingEntry& entry : catalogue.GetMapping())
        models.push_back(std::make_unique<ModelContent>(catalogue, entry));
    // Geometry is plain arithmetic: spread it over the cores, then write in
    // catalogue order so that the output never depends on the timing.
    {
        // The counter hands each index to exactly one worker, and a worker ends once it draws an
        // index past the last model. hardware_concurrency may return 0, hence the lower bound of
        // one thread; 32 cores give 8. Prepare must not write to anything shared between models,
        // and an exception that leaves it would terminate the program.
        std::atomic<std::size_t> next{0};
        const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        std::vector<std::thread> threads;
        for (unsigned i = 0; i < workers; ++i) {
            threads.emplace_back([&] {
                for (std::size_t index = next++; index < models.size(); index = next++)
                    models[index]->Prepare();
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    }
    // Starts after all workers have joined, so each model is prepared and the tree is used by this
    // thread alone.
    for (const auto& model : models) {
        if (!model->Write(tree, error))
            return fail(model->GetCode() + ": " + error);
    }
    result.Models = static_cast<int>(models.size());
    phase("models");

    std::vector<OnboardingPictures::Showroom> onboardingRooms;
    for (const CatalogueSegment& segment : catalogue.GetSegments()) {
        const VehicleKind kind = KindOfStyle(StyleOfSegment(segment.Name));
        const SegmentTheme theme = ThemeOfSegment(segment.Name);
        ShowroomContent showroom(segment, catalogue.DefaultCamera(segment.Short), IsFourWheeler(kind));
        if (!showroom.Write(tree, fonts, error))
            return fail(segment.Name + " showroom: " + error);
        if (!GarageStudioContent::Write(resources, segment.Name, theme, error))
            return fail(segment.Name + " garage studio: " + error);

        // The segment's images: pictures and logos of its models, and the
        // model pictures its showroom shows.
        const std::string assets = ShowroomContent::AssetsBundleName(segment.Name);
        // The bundle is registered even if the segment turns out to have no models.
        tree.AddBundle(assets, "images");
        const std::string key = Text::ToLowerAscii(segment.Name);
        bool roomTaken = false;
        for (const auto& model : models) {
            if (model->GetSegment() != segment.Name)
                continue;
            const std::string code = Text::ToLowerAscii(model->GetCode());
            CatalogueModel facts = model->GetModel() ? *model->GetModel() : CatalogueModel{};
            if (facts.Code.empty()) {
                facts.Code = model->GetCode();
                facts.Name = model->GetCode();
            }
            const std::vector<StudioItem> bike = model->DefaultModel();
            // The same bike for other renderers (bench/renderserver's peers).
            if (!ModelExport::WriteGlb(bike, aOptions.OutDir / "export" / (code + ".glb"), error))
                return fail(model->GetCode() + ": " + error);
            auto image = StudioRenderer::RenderCutout(bike, 512, 320, kShotYaw, kShotPitch);
            if (!image)
                return fail(model->GetCode() + ": the product picture could not be rendered");
            // The onboarding shows each showroom with its first bike.
            if (!roomTaken) {
                // Taken once per segment, from its first model in mapping order; a segment without
                // models adds no room to the onboarding.
                onboardingRooms.push_back({theme, image});
                roomTaken = true;
            }
            // From here ok gathers the results of the tree's writes. After a failure the remaining
            // writes are skipped, and the check at the end of the loop body returns the tree's
            // error. The web pictures do not use the tree, so they report through error and return
            // at once.
            bool ok = tree.WriteBytes(assets, "bikeimage_" + code + ".png", image->EncodeToPNG(), "sprite");
            // The folder keeps the code as the catalogue spells it, unlike the bundle's assets,
            // whose names use the lower-case code.
            const fs::path pictures = resources / kWebAppModelImages / model->GetCode();
            // Yaw 0 looks at the side and yaw 90 at the front. Both are rendered afresh, because
            // the product shot is turned 28 degrees.
            if (!WriteWebAppPicture(StudioRenderer::RenderCutout(bike, 640, 400, 0.0f, 4.0f), pictures / "side.jpg",
                                    error) ||
                !WriteWebAppPicture(StudioRenderer::RenderCutout(bike, 640, 400, 90.0f, 4.0f), pictures / "front.jpg",
                                    error))
                return fail(model->GetCode() + ": " + error);
            for (const char* style : {"left", "centered", "share"})
                ok = ok && tree.WriteBytes(assets, std::string("logo_") + style + "_" + code + ".png",
                                           DrawLogo(fonts, facts, theme, style).ToPNG(), "sprite");
            if (key == "circuita")
                ok = ok && tree.WriteBytes(assets, "bigscreen_" + code + ".png",
                                           DrawSpecsScreen(fonts, facts, theme, image).ToPNG());
            if (key == "longhaul" || key == "dunerig") {
                const float yaws[3] = {kShotYaw, 60.0f, 150.0f};
                // The first painting reuses the 512 x 320 product shot; the second and third are
                // rendered smaller, at yaw 60 and 150.
                for (int n = 1; n <= 3; ++n) {
                    auto shot = n == 1 ? image : StudioRenderer::RenderCutout(bike, 384, 240, yaws[n - 1], 6.0f);
                    ok = ok && tree.WriteBytes(assets, "lh_painting" + std::to_string(n) + "_" + code + ".png",
                                               DrawPainting(theme, n, shot).ToPNG());
                }
            }
            if (!ok)
                return fail(tree.GetError());
        }
    }

    phase("showrooms and images");

    // The in-store attract screen turns the range's first bike.
    if (!models.empty() && !AttractClip::Write(models.front()->DefaultModel(), resources, error))
        return fail(error);
    phase("attract clip");

    std::vector<SoundClip> sounds;
    if (!SoundContent::Write(catalogue, aOptions.ContentDir, resources, tree, sounds, error))
        return fail("sounds: " + error);
    phase("sounds");

    // The writers from here to the photo mode put their files straight into the resources folder.
    // They come after the loop over the segments because the onboarding needs the rooms collected
    // there.
    if (!AppIcons::Write(resources, error))
        return fail("app icons: " + error);
    if (!MenuIcons::Write(resources, error))
        return fail("menu icons: " + error);
    std::vector<std::string> segmentShortNames;
    for (const CatalogueSegment& segment : catalogue.GetSegments()) {
        segmentShortNames.push_back(segment.Short);
    }
    if (!MenuIcons::WriteSegmentIcons(resources, segmentShortNames, error))
        return fail("segment icons: " + error);
    if (!OnboardingPictures::Write(resources, onboardingRooms, error))
        return fail("onboarding pictures: " + error);
    if (!CityContent::Write(aOptions.ContentDir, resources, error))
        return fail("city: " + error);
    if (!DealerBackgrounds::Write(resources, catalogue.GetSegments(), error))
        return fail("dealer backgrounds: " + error);
    if (!WorldMapSprites::Write(resources, error))
        return fail("world-map sprites: " + error);
    if (!BrowsingContent::Write(resources, error))
        return fail("bike select: " + error);
    if (!RangeContent::Write(resources, error))
        return fail("range views: " + error);
    if (!ComparePickerContent::Write(resources, error))
        return fail("compare bike picker: " + error);
    if (!CompareContent::Write(resources, catalogue.GetSegments(), error))
        return fail("comparison view: " + error);
    if (!GarageViewContent::Write(aOptions.ContentDir, resources, error))
        return fail("garage views: " + error);
    if (!PhotoContent::Write(resources, catalogue.GetSegments(), fonts, error))
        return fail("photo mode: " + error);

    // The global part pictures: a render of the part in each of its colours,
    // or a tile for the parts without a 3D object.
    tree.AddBundle(kPartImagesBundle, "images");
    // Holds the lower-case file names already handled, since several parts can share a variant.
    // The first part to name a picture decides its look, and codes that differ only in case count
    // as one.
    std::set<std::string> written;
    for (const CataloguePart& part : catalogue.GetParts()) {
        // Pairs of picture code and colour key. A part P-1 with a red that has no variant and a
        // blue with variant P-2 gives (P-1, red) and (P-2, blue). The part's own code takes its
        // first colour, or an empty key if it has none.
        std::vector<std::pair<std::string, std::string>> pictures = {
            {part.Code, part.Colours.empty() ? std::string() : part.Colours.front().Key}};
        for (const CatalogueColour& colour : part.Colours) {
            if (!colour.Variant.empty() && colour.Variant != part.Code)
                pictures.emplace_back(colour.Variant, colour.Key);
        }
        for (const auto& [code, colourKey] : pictures) {
            const std::string asset = Text::ToLowerAscii(code) + ".png";
            if (!written.insert(asset).second)
                continue;
            std::vector<StudioItem> items;
            std::string segment;
            // The first model that has an object for this part and colour supplies both the
            // geometry and the segment.
            for (const auto& model : models) {
                items = model->PartItems(part.Code, colourKey);
                if (!items.empty()) {
                    segment = model->GetSegment();
                    break;
                }
            }
            // A part without a 3D object takes the colours of the segment
            // whose parts share its code prefix.
            const std::string prefix = part.Code.substr(0, part.Code.find('-') + 1);
            // Code AB-12 gives the prefix AB-. A code without a dash gives an empty one, as npos +
            // 1 wraps round to 0. The first match fills segment and so shuts out later models; a
            // segment found with the 3D object is left alone.
            for (const auto& model : models) {
                if (segment.empty() && model->HasPartPrefix(prefix))
                    segment = model->GetSegment();
            }
            std::vector<std::uint8_t> png;
            if (!items.empty()) {
                auto picture = StudioRenderer::RenderCutout(items, 256, 256, 22.0f, 14.0f, 1.12f);
                if (picture)
                    png = picture->EncodeToPNG();
            }
            // An empty buffer stands for no object, a failed render or a failed encoding alike.
            // Each ends in a tile, so a part that cannot be rendered does not stop the run.
            if (png.empty())
                png = DrawPartTile(fonts, part.Title.empty() ? part.Code : part.Title, code, ThemeOfSegment(segment))
                          .ToPNG();
            if (!tree.WriteBytes(kPartImagesBundle, asset, png, "sprite"))
                return fail(tree.GetError());
        }
    }
    // The last bundle entry is written by now; the builder below reads the finished tree from
    // disk.
    if (!tree.Finish(error))
        return fail(error);
    phase("part images");

    BundleBuilder::Options build;
    build.Source = source;
    build.Out = bundles;
    build.Platform = aOptions.Platform;
    build.StructureVersion = aOptions.StructureVersion;
    build.ManifestVersion = aOptions.ManifestVersion;
    const BundleBuilder::Result built = BundleBuilder::Build(build);
    if (!built.Ok) {
        // The builder can report several errors at once, so its list is taken over whole instead
        // of going through fail.
        result.Errors = built.Errors;
        return result;
    }
    result.Bundles = static_cast<int>(built.Built.size());
    phase("bundles");

    if (!ReviewIcons::Write(resources, error))
        return fail(error);

    // The applications' built-in copy of the manifest is the one just built.
    const fs::path fallback = resources / kFallbackManifestResource;
    fs::create_directories(fallback.parent_path(), ec);
    // This call sets ec anew, so a folder that could not be created shows up here as a failed
    // copy.
    fs::copy_file(bundles / "assetfilesmanifest.json", fallback, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return fail("cannot write " + fallback.string() + ": " + ec.message());
    result.Ok = true;
    return result;
}

} // namespace DemoContent
