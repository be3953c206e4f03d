/*
 * Boots the core application once with a temporary data folder, reads the loaded catalogue through
 * its proxies and writes a text summary of it. Run parses the arguments, sets process-wide paths,
 * starts the application object and steps one frame; when the catalogue completed and holds
 * models, Write prints the totals and then WriteModel prints one block per model. The log capture
 * must exist before that frame to hold the load's warnings. The paths are put back only after the
 * application object is destroyed.
 */
#include "tools/cataloguesummary/CatalogueSummary.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/os/CommandLine.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/OfflineToolBehaviour.h"
#include "src/core/ToolLogCapture.h"
#include "src/utilities/resources/ResourceLoader.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <unistd.h>

namespace {

// A scratch app data folder, so that the tool leaves no cache behind.
class ScratchFolder {
public:
    // The process id keeps two runs at the same time apart, e.g. catalogue-summary-4711. A failed
    // creation is not reported here.
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() / ("catalogue-summary-" + std::to_string(::getpid())))
    {
        std::error_code ignored;
        std::filesystem::create_directories(_path, ignored);
    }
    // Takes the error code overload of remove_all, since an exception leaving a destructor would
    // end the process.
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder at the end of its scope while the original still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
};

std::string Join(const std::vector<std::string>& aTexts, const char* aSeparator)
{
    std::string joined;
    for (const auto& text : aTexts) {
        // The separator depends on what is already joined, not on the position: "red*" and "blue"
        // with ", " give "red*, blue", while an empty first text leaves no leading separator.
        joined += (joined.empty() ? "" : aSeparator) + text;
    }
    return joined;
}

void WriteModel(const ModelVO& aModel, const AssetMappingProxy& aMapping, std::ostream& aOut)
{
    // A model without details counts as year 0, also for the mapping lookup below, and prints an
    // empty name.
    const int year = aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
    std::vector<std::string> colours;
    for (const auto& colour : aModel.ColorDetails) {
        // A star marks the default colour.
        colours.push_back(colour->Key + (colour->Key == aModel.DefaultModelColor ? "*" : ""));
    }
    int hidden = 0;
    for (const auto& part : aModel.Parts) {
        hidden += part->IsNonVisiblePart() ? 1 : 0;
    }
    const auto map = aMapping.GetAssetMapOfBike(aModel.Code, year);
    aOut << "  " << aModel.Code << " " << year << " " << (aModel.ModelDetails ? aModel.ModelDetails->ProductName : "")
         << (aModel.OutOfStock ? " (out of stock)" : "") << "\n"
         << "    colours " << colours.size() << ": " << Join(colours, ", ") << "\n"
         << "    parts " << aModel.Parts.size() << " (" << hidden << " without 3D), types " << aModel.PartsTree.size()
         << ", categories " << aModel.CategoryTree.size() << ", bundles " << aModel.Bundles.size() << ", key features "
         << aModel.KeyFeatures.size() << ", price " << aModel.GetPriceString(std::nullopt, false) << "\n";
    // A model without a mapping just lacks this line.
    if (map) {
        aOut << "    mapping " << Join(map->AssetBundles, ", ") << ": " << map->ConfigParts.size() << " entries\n";
    }
}

} // namespace

void CatalogueSummary::Write(const ProductDataProxy& aCatalogue, const AssetMappingProxy& aMapping,
                             const CameraDataProxy& aCameras, std::ostream& aOut)
{
    std::size_t models = 0;
    std::size_t outOfStock = 0;
    std::size_t colours = 0;
    std::size_t bundles = 0;
    for (const auto& segment : aCatalogue.GetSegments()) {
        // The first counter takes both lists, the second one list alone: 5 models in stock and 2
        // out of stock print as 7 models (2 out of stock).
        models += segment->Models.size() + segment->OutOfStockModels.size();
        outOfStock += segment->OutOfStockModels.size();
        for (const auto* list : {&segment->Models, &segment->OutOfStockModels}) {
            for (const auto& model : *list) {
                colours += model->ColorDetails.size();
                bundles += model->Bundles.size();
            }
        }
    }
    std::size_t mappingEntries = 0;
    for (const auto& map : aMapping.GetAssetMaps()) {
        mappingEntries += map->ConfigParts.size();
    }
    aOut << "Catalogue: " << aCatalogue.GetSegments().size() << " segments, " << models << " models (" << outOfStock
         << " out of stock), " << aCatalogue.GetParts().size() << " parts, " << colours << " model colours, " << bundles
         << " bundles\n"
         << "Mapping: " << aMapping.GetAssetMaps().size() << " bike mappings with " << mappingEntries << " entries, "
         << aMapping.GetAssetAudioMaps().size() << " sounds, " << aMapping.GetAssetSupersededMaps().size()
         << " superseded codes\n"
         << "Camera presets: " << aCameras.GetCameraData().size() << ", key-feature mappings "
         << aCatalogue.KeyFeatureMapping.size() << ", range filters " << aCatalogue.GetModelFilters().size() << "\n";
    for (const auto& segment : aCatalogue.GetSegments()) {
        aOut << "\nSegment " << segment->Name << " (" << segment->Key << ", " << segment->ShortName
             << (segment->Parent.empty() ? "" : ", in " + segment->Parent) << "): " << segment->Title << ", "
             << segment->Models.size() + segment->OutOfStockModels.size() << " models\n";
        for (const auto* list : {&segment->Models, &segment->OutOfStockModels}) {
            for (const auto& model : *list) {
                WriteModel(*model, aMapping, aOut);
            }
        }
    }
}

int CatalogueSummary::Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr)
{
    std::filesystem::path content;
    bool warnings = false;
    Os::CommandLine commandLine("catalogue-summary",
                                "Loads the product catalogue from the built-in feed copies (no network)\n"
                                "and prints its segments, models, parts, colours and mapping entries.");
    CLI::App& app = commandLine.Options();
    app.add_option("--content", content, "folder of the built-in resources (default: the installed content)")
        ->type_name("DIR")
        ->check(Os::CommandLine::ExistingFolder());
    app.add_flag("--warnings", warnings, "also print the warnings of the load");
    if (const std::optional<int> status = commandLine.Parse(aArguments, aOut, aErr)) {
        return *status;
    }

    ToolLogCapture log(false);

    const ScratchFolder appData;
    // Kept to be put back below: the path belongs to the whole process, not to this run.
    const std::string previousData = Engine::Application::GetPersistentDataPath();
    Engine::Application::SetPersistentDataPath(appData.GetPath().string());
    if (!content.empty()) {
        ResourceLoader::SetContentRoot(std::filesystem::absolute(content));
    }

    Engine::GameObject* root = Engine::GameObject::Create("Application");
    root->AddComponent<OfflineToolBehaviour>();
    // The catalogue is examined right after this one frame, with no loop that waits for it.
    Engine::Player::Step();

    // Stays 1 unless a summary was written.
    int status = 1;
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    auto* mapping = facade->Retrieve<AssetMappingProxy>();
    auto* cameras = facade->Retrieve<CameraDataProxy>();
    // The pointers are tested first, so the flag is read only when all three proxies exist.
    const bool complete = catalogue && mapping && cameras && catalogue->isProductDataComplete;
    // After an incomplete load the conditional gives an empty temporary, whose life the reference
    // extends, so the search below needs no case of its own.
    const auto& segments = complete ? catalogue->GetSegments() : ProductDataProxy::SegmentList();
    const bool anyModel = std::any_of(segments.begin(), segments.end(),
                                      [](const auto& aSegment) { return aSegment && !aSegment->Models.empty(); });
    if (complete && !anyModel) {
        // The load completes without a catalogue when its segments feed was
        // refused: nothing was read.
        aErr << "catalogue-summary: the catalogue holds no models (its feeds could not be read); run with "
                "--warnings to see why\n";
    } else if (complete) {
        Write(*catalogue, *mapping, *cameras, aOut);
        status = 0;
    } else {
        aErr << "catalogue-summary: the catalogue did not complete; run with --warnings to see why\n";
    }
    if (warnings) {
        // Sent to the error stream, so that the summary on aOut can be piped on its own.
        for (const auto& line : log.Lines) {
            aErr << line << "\n";
        }
    }

    // The application object goes first and gets one more frame, then the old data path returns;
    // the scratch folder is removed last, when appData leaves its scope.
    Engine::Destroy(root);
    Engine::Player::Step();
    Engine::Application::SetPersistentDataPath(previousData);
    if (!content.empty()) {
        ResourceLoader::SetContentRoot({});
    }
    return status;
}
