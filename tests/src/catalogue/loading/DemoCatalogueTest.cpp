/*
 * Loads the repository's own content directory through the real catalogue classes and checks the
 * result, with no feed written by the test. SetUp points ResourceLoader at that directory and then
 * boots, so the test bodies start with the load already finished. The checks go from the whole
 * load to segments and models, then to part logic, camera presets and bike mappings, and they
 * compare feeds with one another: a name used in one must exist in the other. The last test leaves
 * the catalogue aside and runs the Python generator in a child process to compare its output with
 * the committed feeds.
 */
#include "tests/src/catalogue/loading/CatalogueFixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sys/wait.h>

#include "platform/text/Ascii.h"

using namespace CatalogueLoadingTest;

namespace {

// The demo catalogue that ships as the built-in feeds.
class DemoCatalogueTest : public CatalogueFixture {
protected:
    // The content root has to be set before Boot, because Boot starts the load and reads from
    // whatever root is current at that moment.
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        ResourceLoader::SetContentRoot(SourceDir() / "content");
        Boot();
    }

    // BIKELOFT_SOURCE_DIR wins when it is set. Otherwise the root is derived from this source
    // file's path: five parent_path calls strip the file name, then loading, catalogue, src and
    // tests.
    static fs::path SourceDir()
    {
        const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
        return source ? fs::path(source)
                      : fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path();
    }

    ProductDataProxy::ModelList AllModels() const { return Catalogue().GetModels(true); }

    // Turns a part ID into the form used in template names: "SEAT-A" becomes "seat_a". Only
    // hyphens are replaced; other characters stay as they are after lower-casing.
    static std::string Slug(const std::string& aPartId)
    {
        std::string slug = Text::ToLowerAscii(aPartId);
        std::replace(slug.begin(), slug.end(), '-', '_');
        return slug;
    }
};

TEST_F(DemoCatalogueTest, LoadsCompletelyAndWithoutComplaints)
{
    ASSERT_EQ(_recorder->Count(CoreNotes::PRODUCT_DATA_COMPLETE), 1) << _recorder->Dump();
    // Completion alone proves little, since the loader can drop or repair a bad record with a
    // warning and still complete. These fragments of warning texts therefore must not occur in the
    // log either.
    for (const char* problem : {"Removing", "Overriding", "Error Parsing", "Skipping", "malformed", "invalid",
                                "not read", "Failed loading", "already exists", "onDataLoadingFailed"}) {
        EXPECT_FALSE(_log.WarnedAbout(problem)) << problem;
    }
    EXPECT_TRUE(_log.Errors.empty());
}

TEST_F(DemoCatalogueTest, EverySegmentHasTwoToFourModelsWithThreeOrFourColours)
{
    const auto& segments = Catalogue().GetSegments();
    ASSERT_EQ(segments.size(), 11u);
    // Walks the enum values 0 to 10, which together with the size check above ties the eleven
    // segments to eleven enum values. The null check is an ASSERT because the pointer is
    // dereferenced right after it.
    for (int value = 0; value <= 10; ++value) {
        const auto segment = Catalogue().GetSegmentByEnum(static_cast<::Segments>(value));
        ASSERT_NE(segment, nullptr) << value;
        // Out-of-stock models live in a list of their own, so both lists count towards the two to
        // four models.
        const std::size_t models = segment->Models.size() + segment->OutOfStockModels.size();
        EXPECT_GE(models, 2u) << segment->Name;
        EXPECT_LE(models, 4u) << segment->Name;
        EXPECT_TRUE(segment->IsLoaded) << segment->Name;
    }
    for (const char* child : {"Dunerig", "Workrig", "Rallyrig"}) {
        EXPECT_EQ(Catalogue().GetSegmentByName(child)->Parent, "Quadruns");
    }
    EXPECT_EQ(AllModels().size(), 27u);
    for (const auto& model : AllModels()) {
        EXPECT_GE(model->ColorDetails.size(), 3u) << model->Code;
        EXPECT_LE(model->ColorDetails.size(), 4u) << model->Code;
        // The default colour is only a key; it must resolve to one of the model's own colour
        // entries.
        EXPECT_NE(model->GetModelColorOfKey(model->DefaultModelColor), nullptr) << model->Code;
        EXPECT_NE(model->GetModelPrice(std::nullopt, false), 0.0f) << model->Code;
        EXPECT_FALSE(model->Specs.empty()) << model->Code;
        EXPECT_FALSE(model->PartsTree.empty()) << model->Code;
        EXPECT_FALSE(model->Bundles.empty()) << model->Code;
        EXPECT_GT(model->Power, 0.0f) << model->Code;
    }
}

TEST_F(DemoCatalogueTest, PartsCarryTheConfigurationLogic)
{
    // Each counter gives the number of parts in the whole catalogue that use a feature, with a
    // part adding 0 or 1 however long its list is. The checks at the end ask only that every
    // feature occurs somewhere, not that each model has it.
    int required = 0, conflicting = 0, streetLegal = 0, optional = 0, coloured = 0, hidden = 0;
    for (const auto& model : AllModels()) {
        for (const auto& part : model->Parts) {
            required += part->Required.empty() ? 0 : 1;
            conflicting += part->Conflicting.empty() ? 0 : 1;
            streetLegal += part->StreetLegal.empty() ? 0 : 1;
            optional += part->Optionals.empty() ? 0 : 1;
            coloured += part->Colors.size() > 1 ? 1 : 0;
            hidden += part->IsNonVisiblePart() ? 1 : 0;
            EXPECT_NE(part->GetPriceFloat(), 0.0f) << part->ID;
        }
        for (const auto& bundle : model->Bundles) {
            // The IDs come from the feed and Parts holds what they were linked to, so equal sizes
            // mean that linking left no listed ID out.
            EXPECT_EQ(bundle->Parts.size(), bundle->PartIDs.size()) << bundle->ID;
            EXPECT_GE(bundle->Parts.size(), 3u) << bundle->ID;
            // The comparison is strict: a bundle sold at exactly its original price fails too.
            EXPECT_LT(bundle->Price, bundle->GetOriginalPriceFloat()) << bundle->ID;
        }
    }
    EXPECT_GT(required, 0);
    EXPECT_GT(conflicting, 0);
    EXPECT_GT(streetLegal, 0);
    EXPECT_GT(optional, 0);
    EXPECT_GT(coloured, 0);
    EXPECT_GT(hidden, 0);
}

TEST_F(DemoCatalogueTest, KeyFeaturesPointAtTheirOwnCameraPresets)
{
    const auto& presets = CameraData().GetCameraData();
    // Kept in a variable because the lambda below takes begin and end from it. AllModels returns
    // by value, so two calls would give iterators into two different lists.
    const auto models = AllModels();
    for (const auto& model : models) {
        ASSERT_FALSE(model->KeyFeatures.empty()) << model->Code;
        for (const auto& feature : model->KeyFeatures) {
            ASSERT_FALSE(feature->CameraPresetID.empty()) << model->Code << " " << feature->ID;
            // A preset entry holds a list of preset IDs, so the feature's ID is searched for in
            // the lists of all entries; one hit is enough.
            const bool listed = std::any_of(presets.begin(), presets.end(), [&feature](const auto& aPreset) {
                return std::find(aPreset->Presets.begin(), aPreset->Presets.end(), feature->CameraPresetID) !=
                       aPreset->Presets.end();
            });
            EXPECT_TRUE(listed) << feature->CameraPresetID;
            // A name is a part of the model or a standard object of a bike of the
            // range ("<code>_frame", "<code>_wheel_front"); the screen skips other bikes' names.
            for (const auto& id : feature->Parts) {
                // The code is lower-cased but the ID is not, so the feed itself must write these
                // names in lower case. For code VN900 the accepted names are "vn900_frame",
                // "vn900_wheel_front" and "vn900_wheel_rear".
                const bool object = std::any_of(models.begin(), models.end(), [&id](const auto& aModel) {
                    const std::string code = Text::ToLowerAscii(aModel->Code);
                    return id == code + "_frame" || id == code + "_wheel_front" || id == code + "_wheel_rear";
                });
                EXPECT_TRUE(object || model->GetPartOfId(id)) << model->Code << " " << id;
            }
        }
    }
    // A result equal to the default target would mean that the view has no camera target of its
    // own.
    for (const char* view : {"bikeSelection", "configurator", "bikeLoft", "bike_overview"}) {
        EXPECT_NE(CameraData().GetTargetByView(view), CameraData().GetDefaultCameraTarget()) << view;
    }
    for (const char* angle : {"top", "leftside", "rightside", "left3q", "right3q"}) {
        EXPECT_TRUE(CameraData().GetTargetByPresetID(angle)->IsLocked) << angle;
    }
    // The keys of PartsTree are part types. Each one this model uses needs its own camera target,
    // looked up here as a list of one type.
    for (const auto& [type, list] : Model("VN900")->PartsTree) {
        EXPECT_NE(CameraData().GetTargetByPartType({type}), CameraData().GetDefaultCameraTarget()) << type;
    }
}

TEST_F(DemoCatalogueTest, BikeMappingsNameTheirOwnTemplatesAndBundles)
{
    const auto& segments = Catalogue().GetSegments();
    for (const auto& segment : segments) {
        for (const auto* list : {&segment->Models, &segment->OutOfStockModels}) {
            for (const auto& model : *list) {
                const auto map = Mapping().GetAssetMapOfBike(model->Code, model->ModelDetails->ProductModelYear);
                ASSERT_NE(map, nullptr) << model->Code;
                // Exactly one bundle is required, and fatally so, because the next line reads
                // element 0.
                ASSERT_EQ(map->AssetBundles.size(), 1u);
                const std::string bundle = map->AssetBundles[0];
                // The bundle path is the segment name and the model code in lower case: a model
                // VN1 in Vintaro would need "vintaro/vn1".
                EXPECT_EQ(bundle, Text::ToLowerAscii(segment->Name + "/" + model->Code));
                // The download status finds a bundle's segment by the first segment name it holds.
                const auto first = std::find_if(segments.begin(), segments.end(), [&bundle](const auto& aSegment) {
                    return bundle.find(Text::ToLowerAscii(aSegment->Name)) != std::string::npos;
                });
                // The search runs in the order of GetSegments, so a segment whose name happens to
                // occur inside another segment's bundle path is caught here when it comes earlier
                // in that order.
                EXPECT_EQ(*first, segment) << bundle;

                std::set<std::string> templates;
                std::set<std::string> colours;
                for (const auto& entry : map->ConfigParts) {
                    ASSERT_TRUE(entry->Prefab.has_value());
                    // insert reports false in second for a name already in the set, so this also
                    // checks that template names are unique within a model.
                    EXPECT_TRUE(templates.insert(*entry->Prefab).second) << *entry->Prefab;
                    EXPECT_EQ(*entry->Prefab, Text::ToLowerAscii(*entry->Prefab));
                    if (entry->ModelColor) {
                        colours.insert(*entry->ModelColor);
                    }
                    if (entry->ID) {
                        EXPECT_NE(model->GetPartOfId(*entry->ID), nullptr) << *entry->ID;
                    }
                }
                // A second pass is needed because an entry may name a template that stands later
                // in the list; only now is the set of templates complete.
                for (const auto& entry : map->ConfigParts) {
                    std::vector<std::string> named = entry->Replaces;
                    // These three are optional, so the loop takes their addresses: *name is the
                    // optional itself and **name the text in it. Replaces is already a list and
                    // seeds the names to check.
                    for (const auto* name : {&entry->Parent, &entry->ShowIf, &entry->HideIf}) {
                        if (*name) {
                            named.push_back(**name);
                        }
                    }
                    for (const auto& name : named) {
                        EXPECT_TRUE(templates.count(name)) << model->Code << " names " << name;
                    }
                }
                for (const auto& colour : model->ColorDetails) {
                    EXPECT_TRUE(colours.count(colour->Key)) << model->Code << " has no template for " << colour->Key;
                }
                for (const auto& part : model->Parts) {
                    // Model code and slug are joined by an underscore: VN1 and "seat-a" give
                    // "vn1_seat_a". A visible part passes with a template of that name or with the
                    // suffix "_front"; a non-visible part needs none.
                    const std::string name = Text::ToLowerAscii(model->Code) + "_" + Slug(part->ID);
                    if (!part->IsNonVisiblePart()) {
                        EXPECT_TRUE(templates.count(name) || templates.count(name + "_front")) << part->ID;
                    }
                }
            }
        }
    }
    // This equals the number of models. The loops above found a mapping with a different bundle
    // for each model, so a mapping that belongs to no model would show up as a surplus.
    EXPECT_EQ(Mapping().GetAssetMaps().size(), 27u);
}

TEST_F(DemoCatalogueTest, TheCommittedFeedsAreWhatTheGeneratorWrites)
{
    const fs::path script = SourceDir() / "tools/democatalogue/generate.py";
    ASSERT_TRUE(fs::exists(script)) << script;
    // The script runs in a child process because execlp replaces the process that calls it.
    const pid_t child = fork();
    if (child == 0) {
        execlp("python3", "python3", script.c_str(), "--check", static_cast<char*>(nullptr));
        // Reached only when execlp fails, for example when python3 is not found. _exit ends the
        // child without running the exit handlers or flushing the stream buffers it copied from
        // the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 127 is the code the child gives when it could not start Python, which skips the test instead
    // of failing it. Other codes reach the check below, where only a normal exit with 0 passes.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        GTEST_SKIP() << "python3 is not installed";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "run tools/democatalogue/generate.py and commit the feeds it writes";
}

} // namespace
