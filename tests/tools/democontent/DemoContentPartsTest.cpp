/*
 * Tests the building blocks of the content generator without any bundles: how a template name
 * turns into a list of parts, how meshes are wound, how colours are parsed and how pictures are
 * written. The DemoContentModels tests then put these together, modelling the vehicles of the real
 * catalogue and writing them through a SourceTree into temporary folders. There the order is
 * Prepare, then Write, then the questions about assets and meshes.
 */
#include "DemoContentFixture.h"

#include "tools/democontent/Canvas.h"
#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/ModelContent.h"
#include "tools/democontent/SourceTree.h"
#include "tools/democontent/TemplateRecipe.h"

#include "platform/render/Mesh.h"
#include "platform/text/Ascii.h"

#include "tests/support/TestFolder.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

namespace DemoContentTest {
namespace {

using DemoContent::MeshBuilder;
using DemoContent::PartRole;
using DemoContent::TemplateRecipe;
using DemoContent::VehicleShape;
using DemoContent::VehicleStyle;

// Keeps the order of the steps, so the comparison below fails on a changed order as well as on a
// missing part.
std::vector<PartRole> Roles(const TemplateRecipe& aRecipe)
{
    std::vector<PartRole> roles;
    for (const auto& step : aRecipe.Steps)
        roles.push_back(step.Role);
    return roles;
}

TEST(DemoContentRecipes, CatalogueTemplateNamesGiveTheirParts)
{
    const VehicleShape naked = VehicleShape::Make(VehicleStyle::Naked, "SX890");
    const VehicleShape scooter = VehicleShape::Make(VehicleStyle::UrbanScooter, "CF45E");
    const VehicleShape buggy = VehicleShape::Make(VehicleStyle::Leisure, "DN1000");
    struct Case {
        const char* Name;
        // The case refers to its shape and does not copy it; the three shapes above must outlive
        // the list.
        const VehicleShape& Shape;
        bool Electric;
        std::vector<PartRole> Roles;
    };
    // The same suffix gives different parts by shape and drive. "_frame" gives the naked bike six
    // parts with an Engine, but the electric scooter five, with an ElectricDrive and no
    // NumberPlate; "_tank" gives the bike four parts and the buggy only Body and Doors.
    const std::vector<Case> cases = {
        {"sx890_frame",
         naked,
         false,
         {PartRole::Frame, PartRole::Engine, PartRole::Fork, PartRole::Handlebar, PartRole::Headlight,
          PartRole::NumberPlate}},
        {"cf45e_frame",
         scooter,
         true,
         {PartRole::Frame, PartRole::ElectricDrive, PartRole::Fork, PartRole::Handlebar, PartRole::Headlight}},
        {"sx890_tank", naked, false, {PartRole::Tank, PartRole::FrontFender, PartRole::RearFender, PartRole::Body}},
        {"dn1000_tank", buggy, false, {PartRole::Body, PartRole::Doors}},
        {"dn1000_cage_std", buggy, false, {PartRole::RollCage}},
        {"sx890_wheel_front", naked, false, {PartRole::FrontWheel}},
        {"sx890_passenger_pegs", naked, false, {PartRole::PassengerPegs}},
        {"sx890_decal_org", naked, false, {PartRole::Decal}},
        {"sx890_sx_seat_02", naked, false, {PartRole::Seat}},
        {"sx890_sx_whl_01_rear", naked, false, {PartRole::RearWheel}},
        {"sx890_sx_hld_01", naked, false, {PartRole::BagHolder}},
        {"cf45e_cf_top_01_pad", scooter, true, {PartRole::TopcasePad}},
        {"dn1000_dn_rof_02", buggy, false, {PartRole::Roof}},
        {"dn1000_dn_wmt_01", buggy, false, {PartRole::WinchMount}},
        {"sx890_pannier_left", naked, false, {PartRole::Panniers}}, // any other name goes by its words
        {"sx890_gizmo", naked, false, {PartRole::Generic}},
    };
    for (const Case& test : cases) {
        const TemplateRecipe recipe =
            DemoContent::RecipeOfTemplate(test.Name, test.Shape.Code, test.Shape, test.Electric);
        EXPECT_EQ(Roles(recipe), test.Roles) << test.Name;
    }
    // Returns a copy of the first step's variant, which is needed because the recipe is a
    // temporary that ends with the statement. The recipe must have at least one step.
    const auto variant = [&](const char* aName, const VehicleShape& aShape) {
        return DemoContent::RecipeOfTemplate(aName, aShape.Code, aShape, false).Steps.front().Variant;
    };
    EXPECT_TRUE(variant("sx890_sx_seat_01", naked).Comfort);
    // The number alone does not decide the variant: seat 02 is Solo on the naked bike but Low on
    // the scooter.
    EXPECT_TRUE(variant("sx890_sx_seat_02", naked).Solo);
    EXPECT_TRUE(variant("cf45e_cf_seat_02", scooter).Low) << "a scooter's second seat is the low one";
    EXPECT_TRUE(variant("sx890_sx_exh_02", naked).High);
    EXPECT_TRUE(variant("dn1000_dn_rof_02", buggy).Soft);
    EXPECT_TRUE(DemoContent::RecipeOfTemplate("sx890_decal_org", "SX890", naked, false).IsDecal);
}

// Front faces wind counter-clockwise on screen, which in the engine's
// left-handed space means the right-handed cross product points into the solid.
TEST(DemoContentMeshBuilder, EverySolidFacesOutwards)
{
    // Centre has to lie inside the finished solid, after any transform, because the winding check
    // measures outwards from it.
    struct Solid {
        const char* Name;
        std::function<void(MeshBuilder&)> Build;
        glm::vec3 Centre;
    };
    const std::vector<Solid> solids = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {0.5f, 0.2f, 1.0f}, glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
         },
         {1, 2, 3}},
        {"cone",
         [](MeshBuilder& b) {
             // The cone runs from y 0 to y 1 with radius 0.5 at one end and 0.2 at the other, so
             // its centre is at y 0.5.
             b.Cylinder({0, 0, 0}, {0, 1, 0}, 0.5f, 0.2f);
         },
         {0, 0.5f, 0}},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({0, 1, 0}, {0.3f, 0.5f, 0.2f});
         },
         {0, 1, 0}},
        {"loft",
         [](MeshBuilder& b) {
             b.Loft(
                 {{{-0.5f, 1, 0}, 0.1f, 0.2f, 2.0f}, {{0, 1, 0}, 0.3f, 0.3f, 3.0f}, {{0.5f, 1, 0}, 0.1f, 0.1f, 2.0f}});
         },
         {0, 1, 0}},
        {"mirrored box",
         [](MeshBuilder& b) {
             // Negates x, which moves the box from x 1 to x -1. A mirror also reverses the winding
             // of every triangle, so this case passes only if the builder turns them back.
             b.SetTransform(glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0),
                                      glm::vec4(0, 0, 0, 1)));
             b.Box({1, 0, 0}, {0.4f, 0.4f, 0.4f});
         },
         {-1, 0, 0}},
    };
    for (const Solid& solid : solids) {
        MeshBuilder builder;
        solid.Build(builder);
        auto mesh = builder.ToMesh(solid.Name);
        ASSERT_TRUE(mesh) << solid.Name;
        const auto& vertices = mesh->GetVertices();
        const auto& triangles = mesh->GetTriangles(0);
        int wrong = 0;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const glm::vec3& a = vertices[triangles[i]];
            const glm::vec3& b = vertices[triangles[i + 1]];
            const glm::vec3& c = vertices[triangles[i + 2]];
            const glm::vec3 cross = glm::cross(b - a, c - a);
            // The centroid minus Centre points outwards, so a cross product on the same side is
            // wrong. On a top face at y 1 around the origin, a (0,1,0), b (1,1,0), c (0,1,1) gives
            // the cross product (0,-1,0) and a dot product of -1, which is right; with b and c
            // swapped it is +1 and counted. Triangles with almost no area have no usable direction
            // and are skipped.
            if (glm::length(cross) > 1e-7f && glm::dot(cross, (a + b + c) / 3.0f - solid.Centre) > 0.0f)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << solid.Name;
    }
}

TEST(DemoContentColours, HexColoursOfTheFeeds)
{
    // Each pair of digits is divided by 255: 80 is 128, so green is 128/255. The digits may follow
    // "#", "0x" or nothing, and alpha is 1.
    EXPECT_EQ(DemoContent::ParseHexColour("#FF8000"), Render::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(DemoContent::ParseHexColour("c0c0c0"),
              Render::Color(192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1.0f));
    EXPECT_EQ(DemoContent::ParseHexColour("0x111111"),
              Render::Color(17.0f / 255.0f, 17.0f / 255.0f, 17.0f / 255.0f, 1.0f));
    // Covers empty text, five and seven digits, digits that are not hexadecimal, and a colour
    // word; the result must then be false and not some default colour.
    for (const char* bad : {"", "#12345", "#GG0000", "red", "#1234567"})
        EXPECT_FALSE(DemoContent::ParseHexColour(bad)) << bad;
}

// Every picture writer leaves the folder to the canvas: the folders are made
// on the way, and a folder that cannot be made is named in the error.
TEST(DemoContentCanvas, WritingMakesTheFoldersOrNamesTheOneItCannotMake)
{
    const std::filesystem::path folder = Testing::MakeTestFolder("democontent-canvas");
    const DemoContent::Canvas canvas(4, 4, Render::Color(1.0f));
    std::string error;
    ASSERT_TRUE(canvas.WritePNG(folder / "Icons" / "Menu" / "icon.png", error)) << error;
    EXPECT_GT(std::filesystem::file_size(folder / "Icons" / "Menu" / "icon.png"), 0u);

    // The temporary stream is closed at the end of this statement, so "taken" is already a regular
    // file when the next line needs it as a folder.
    std::ofstream(folder / "taken") << "a file where a folder should be";
    EXPECT_FALSE(canvas.WritePNG(folder / "taken" / "Icons" / "icon.png", error));
    // The message must contain the path of the folder that was to be made, not merely that of the
    // file in its way.
    EXPECT_NE(error.find((folder / "taken" / "Icons").string()), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

// A missing file reads as an empty string, so in the comparison of two runs it differs from any
// file with content.
std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoContentModels : public Fixture {};

// Every template the demo mapping names is modelled: the bare vehicle stands
// on the floor around the origin, facing +Z, its size that of its kind.
TEST_F(DemoContentModels, EveryModelStandsOnTheFloorFacingForward)
{
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("democontent-models-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    DemoContent::SourceTree tree(folder);
    for (const DemoContent::MappingEntry& entry : catalogue.GetMapping()) {
        SCOPED_TRACE(entry.Model);
        DemoContent::ModelContent model(catalogue, entry);
        model.Prepare();
        std::string error;
        ASSERT_TRUE(model.Write(tree, error)) << error;
        for (const DemoContent::MappingPart& part : entry.Parts)
            EXPECT_TRUE(tree.HasAsset(model.GetBundle(), part.Prefab + ".prefab")) << part.Prefab;

        // The start values are far outside any vehicle, so the first item replaces both. A model
        // without items would leave a size of about -2e9 and fail the length check.
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (const DemoContent::StudioItem& item : model.DefaultModel()) {
            low = glm::min(low, item.Mesh->GetBounds().GetMin());
            high = glm::max(high, item.Mesh->GetBounds().GetMax());
        }
        const glm::vec3 size = high - low;
        // The lowest point may lie up to 0.02 above or below zero.
        EXPECT_NEAR(low.y, 0.0f, 0.02f) << "the wheels stand on the floor";
        EXPECT_GT(size.z, size.x) << "longer than wide";
        EXPECT_GT(size.z, 1.2f);
        EXPECT_LT(size.z, 3.8f);
        EXPECT_LT(size.y, 2.2f);
        const std::string code = Text::ToLowerAscii(entry.Model);
        auto front = model.GetMesh(code + "_wheel_front");
        auto rear = model.GetMesh(code + "_wheel_rear");
        ASSERT_TRUE(front && rear);
        // Compares the centres of the two wheels: with the front at z 0.7 and the rear at -0.7 the
        // check is 0.7 > 0.1. A vehicle built facing backwards fails even though its size is
        // right.
        EXPECT_GT(front->GetBounds().center.z, rear->GetBounds().center.z + 0.8f) << "the front is towards +Z";
    }
    std::filesystem::remove_all(folder);
}

TEST_F(DemoContentModels, TheSameCatalogueGivesTheSameFiles)
{
    const DemoContent::MappingEntry& entry = catalogue.GetMapping().front();
    std::vector<std::filesystem::path> folders;
    // Each run has its own folder, tree and model, so nothing is carried over from the first to
    // the second and any difference comes from the generator itself.
    for (int run = 0; run < 2; ++run) {
        folders.push_back(std::filesystem::path(::testing::TempDir()) /
                          ("democontent-run" + std::to_string(run) + "-" + std::to_string(::getpid())));
        std::filesystem::remove_all(folders.back());
        DemoContent::SourceTree tree(folders.back());
        DemoContent::ModelContent model(catalogue, entry);
        model.Prepare();
        std::string error;
        ASSERT_TRUE(model.Write(tree, error)) << error;
        // Finish is called before the comparison, so whatever it writes is compared as well.
        ASSERT_TRUE(tree.Finish(error)) << error;
    }
    int files = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folders[0])) {
        if (!file.is_regular_file())
            continue;
        const auto relative = std::filesystem::relative(file.path(), folders[0]);
        // Looks up each file of the first run at the same relative path in the second and compares
        // the bytes.
        EXPECT_EQ(ReadFile(file.path()), ReadFile(folders[1] / relative)) << relative;
        ++files;
    }
    // Guards against a run that wrote next to nothing, for which the loop above would pass without
    // comparing much.
    EXPECT_GT(files, 10);
    for (const auto& folder : folders) {
        std::filesystem::remove_all(folder);
    }
}

} // namespace
} // namespace DemoContentTest
