/*
 * Runs the model preview through its command entry point and judges the images, exit statuses and
 * error texts it leaves. A small glTF model is written for each test, so no content build is
 * needed, though a built bike mesh joins in when there is one. Rendered pictures are reduced to a
 * few statistics, so the checks hold for framing and shading without a reference image.
 */
#include "tools/modelpreview/ModelPreview.h"

#include "platform/engine/Log.h"
#include "platform/render/GltfWriter.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Statistics {
    // Share of pixels that differ from the background, their centre of mass
    // (0..1 of the picture) and the spread of their brightness.
    double coverage = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;
    // Standard deviation on the 0 to 255 scale; a flat, unshaded silhouette would give about 0.
    double deviation = 0.0;
};

// Reads an image back and gathers its statistics in one pass. An image without pixels gives zeros
// throughout, which the callers' coverage limits reject.
Statistics Measure(const std::string& aPath, int& aWidth, int& aHeight)
{
    Render::ImageData image;
    EXPECT_TRUE(Render::ImageFile::Load(aPath, image, 4));
    aWidth = image.width;
    aHeight = image.height;
    Statistics result;
    if (image.pixels.empty())
        return result;
    // The first pixel serves as the background, so the model must not reach that corner of the
    // picture.
    const std::uint8_t* background = image.pixels.data();
    double count = 0.0;
    double sum = 0.0;
    double squares = 0.0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            // The three channel differences are added up, which leaves room for JPEG noise: 3
            // levels off in each channel makes 9 and still counts as background.
            if (std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) < 12)
                continue;
            count += 1.0;
            result.centreX += x;
            result.centreY += y;
            const double brightness = (p[0] + p[1] + p[2]) / 3.0;
            sum += brightness;
            squares += brightness * brightness;
        }
    }
    if (count > 0.0) {
        result.coverage = count / (static_cast<double>(image.width) * image.height);
        // The sum of columns is divided by count and width together: pixels at columns 40 and 120
        // of a 160 wide image give 160 / (2 * 160) = 0.5.
        result.centreX /= count * image.width;
        result.centreY /= count * image.height;
        const double mean = sum / count;
        // Mean of the squares minus square of the mean. Brightnesses 100 and 120 give 12200 -
        // 12100 = 100, so a deviation of 10. The floor at zero catches a rounding error that would
        // otherwise put a negative number under the root.
        result.deviation = std::sqrt(std::max(squares / count - mean * mean, 0.0));
    }
    return result;
}

class ModelPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's files.
        _folder = fs::path(::testing::TempDir()) / ("model-preview-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
    }
    // The sink is set through a static call and outlives the test object, so it has to be put back
    // here.
    void TearDown() override { Engine::Log::ResetSinks(); }

    int Run(const std::vector<std::string>& aArguments)
    {
        // Both streams are emptied first, so a test that runs the tool several times sees the
        // texts of the latest run alone.
        out.str("");
        errors.str("");
        return ModelPreview::Run(aArguments, out, errors);
    }

    std::string Path(const std::string& aName) const { return (_folder / aName).string(); }

    std::ostringstream out;
    std::ostringstream errors;

private:
    fs::path _folder;
};

// A hand-made model of the features the shaders use: a metal sphere, a
// rough textured cube.
std::string WriteFeatureModel(const std::string& aPath)
{
    Render::GltfWriter writer;
    auto checker = Render::Texture2D::Create(2, 2);
    checker->SetPixels32({Render::Color32(230, 40, 40, 255), Render::Color32(240, 240, 240, 255),
                          Render::Color32(240, 240, 240, 255), Render::Color32(230, 40, 40, 255)});
    const int chrome = writer.AddMaterial("chrome", Render::Color(0.9f, 0.9f, 0.9f, 1.0f), nullptr, 1.0f, 0.1f);
    const int paint = writer.AddMaterial("paint", Render::Color(1.0f), checker, 0.0f, 0.6f);
    const int body = writer.AddNode("Body", writer.AddMesh(*Render::Mesh::CreateCube(1.0f), {paint}));
    // The ball hangs to one side of the body, so the model's middle is not its origin. A picture
    // framed on the origin instead of the bounds would be off centre.
    writer.AddNode("Ball", writer.AddMesh(*Render::Mesh::CreateSphere(0.5f, 32, 24), {chrome}), body,
                   glm::vec3(1.2f, 0.0f, 0.0f));
    // A fatal assertion cannot be used in a function that returns a value, so a failed write is
    // reported and the callers carry on.
    EXPECT_TRUE(writer.WriteToFile(aPath));
    return aPath;
}

TEST_F(ModelPreviewTest, RendersModelsFramedFromTheirBounds)
{
    std::vector<std::string> models = {WriteFeatureModel(Path("features.glb"))};
    if (const char* binary = std::getenv("BIKELOFT_BINARY_DIR")) {
        const fs::path bike = fs::path(binary) / "content/source/sx/sx125/sx125_frame_mesh.glb";
        if (fs::exists(bike))
            models.push_back(bike.string());
    }
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        // The same view goes through both image formats, chosen by the file's extension.
        for (const char* image : {"preview.png", "preview.jpg"}) {
            ASSERT_EQ(Run({model, Path(image), "--size", "160x120", "--yaw", "30", "--pitch", "10"}), 0)
                << errors.str();
            int width = 0;
            int height = 0;
            const Statistics stats = Measure(Path(image), width, height);
            EXPECT_EQ(width, 160);
            EXPECT_EQ(height, 120);
            EXPECT_GT(stats.coverage, 0.08) << "the model fills the picture";
            EXPECT_LT(stats.coverage, 0.9);
            EXPECT_NEAR(stats.centreX, 0.5, 0.15) << "and is centred";
            EXPECT_NEAR(stats.centreY, 0.5, 0.15);
            EXPECT_GT(stats.deviation, 8.0) << "and shaded";
        }
    }
    // Farther away, the model covers less.
    int width = 0;
    int height = 0;
    ASSERT_EQ(Run({models.front(), Path("near.png"), "--size", "160x120"}), 0) << errors.str();
    const double near = Measure(Path("near.png"), width, height).coverage;
    ASSERT_EQ(Run({models.front(), Path("far.png"), "--size", "160x120", "--distance", "30"}), 0) << errors.str();
    // Coverage shrinks with the square of the distance, so the far picture has to cover less than
    // a quarter of the near one.
    EXPECT_LT(Measure(Path("far.png"), width, height).coverage * 4, near);
}

TEST_F(ModelPreviewTest, BadInputGivesAReasonAndNoImage)
{
    const std::string model = WriteFeatureModel(Path("features.glb"));
    const std::vector<uint8_t> garbage = {'n', 'o', 'p', 'e'};
    Render::ImageFile::WriteBytes(Path("garbage.glb"), garbage);
    // An 8 by 4 image is a valid picture, but cannot be split into six square faces; the
    // environment case below uses it.
    Render::ImageFile::WriteBytes(Path("wide.png"), Render::Texture2D::Create(8, 4)->EncodeToPNG());
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* reason;
    };
    // In these cases status 2 goes with arguments that are missing or cannot be understood, and 1
    // with well-formed ones that fail afterwards. So the size "12" gives 2, while "0x10" has the
    // right form and gives 1 for its range.
    const Case cases[] = {
        {{}, 2, "model is required"},
        {{model, Path("out.bmp")}, 2, ".png, .jpg or .jpeg"},
        {{model, Path("out.png"), "--size", "12"}, 2, "WIDTHxHEIGHT"},
        {{model, Path("out.png"), "--size", "0x10"}, 1, "between 1x1"},
        {{model, Path("out.png"), "--yaw", "east"}, 2, "yaw"},
        {{Path("garbage.glb"), Path("out.png")}, 1, "could not be read"},
        {{Path("missing.glb"), Path("out.png")}, 1, "could not be read"},
        {{model, Path("out.png"), "--environment", Path("wide.png")}, 1, "six square faces"},
        {{model, Path("out.png"), "--variant", "Racing"}, 1, "no material variant named Racing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A picture left by an earlier case would make the last check fail for the wrong reason.
        fs::remove(Path("out.png"));
        EXPECT_EQ(Run(c.arguments), c.status);
        EXPECT_NE(errors.str().find(c.reason), std::string::npos) << errors.str();
        EXPECT_FALSE(fs::exists(Path("out.png")));
    }
}

} // namespace
