// Pictures from disk decoded off the main thread: a routine awaits the
// request, the texture keeps every pixel, and a missing, damaged or empty
// file ends as done without a texture.

#include "RenderFixture.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Routine.h"
#include "platform/render/ImageFile.h"
#include "platform/render/ImageFileRequest.h"
#include "platform/render/Texture2D.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace RenderTest {
namespace {

namespace fs = std::filesystem;

// Awaits one request in a routine, as a view fills its list.
class PictureWaiter : public Engine::ComponentT<PictureWaiter> {
public:
    // Has to be set before Start runs, since the routine awaits it straight away; the test assigns
    // it before the first Step.
    std::shared_ptr<Render::ImageFileRequest> request;
    std::shared_ptr<Render::Texture2D> texture;
    // Tells a finished wait from a pending one, which a null texture alone could not do.
    bool resumed = false;

    void Start() override { StartCoroutine(Await()); }

    Engine::Routine Await()
    {
        // The routine is suspended here until the request is done, so the lines below run in a
        // later frame.
        co_await request;
        resumed = true;
        texture = request->GetTexture();
    }
};

class ImageFileRequestTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        _folder = fs::temp_directory_path() / ("bikeloft-imagerequest-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
    }
    void TearDown() override
    {
        // Removes the files while the base fixture is still up, the reverse of SetUp.
        fs::remove_all(_folder);
        RenderFixture::TearDown();
    }

    // Returns the full path, ready for Start. A failed write is recorded but does not stop the
    // test.
    std::string Write(const std::string& aName, const std::vector<std::uint8_t>& aBytes)
    {
        const fs::path path = _folder / aName;
        EXPECT_TRUE(Render::ImageFile::WriteBytes(path.string(), aBytes));
        return path.string();
    }

    fs::path _folder;
};

TEST_F(ImageFileRequestTest, ARoutineAwaitsTheDecodeAndGetsEveryPixel)
{
    // 3 x 2, every pixel its own colour.
    Render::ImageData image;
    image.width = 3;
    image.height = 2;
    image.channels = 4;
    // Red runs 0, 40, up to 200, which still fits a byte and gives each pixel its own value.
    for (int i = 0; i < 6; ++i) {
        image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(40 * i), 10, 200, 255});
    }
    const std::string path = Write("cmp_0.png", Render::ImageFile::EncodePng(image));

    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<PictureWaiter>();
    waiter->request = Render::ImageFileRequest::Start(path);
    // Step drives the routine and the sleep gives the decoder time. The limit of 500 rounds turns
    // a request that never finishes into a failure, not a hang.
    for (int frame = 0; frame < 500 && !waiter->resumed; ++frame) {
        Engine::Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(waiter->resumed);
    ASSERT_TRUE(waiter->texture);
    EXPECT_TRUE(waiter->request->Succeeded());
    EXPECT_EQ(waiter->texture->GetWidth(), 3);
    EXPECT_EQ(waiter->texture->GetHeight(), 2);
    for (int i = 0; i < 6; ++i) {
        // Pixels are numbered row by row, three to a row: i = 4 is x 1, y 1, with red 160.
        const Render::Color32 pixel = waiter->texture->GetPixel32(i % 3, i / 3);
        EXPECT_EQ(pixel.r, 40 * i) << i;
        EXPECT_EQ(pixel.b, 200) << i;
    }
    EXPECT_EQ(waiter->request->GetTexture(), waiter->texture) << "made once";
}

TEST_F(ImageFileRequestTest, AMissingDamagedOrEmptyFileEndsDoneWithoutATexture)
{
    std::vector<std::uint8_t> cut =
        Render::ImageFile::EncodePng(Render::ImageData{2, 2, 4, std::vector<std::uint8_t>(16, 128)});
    // The first half keeps the PNG header, so the file looks like an image but its data breaks
    // off.
    cut.resize(cut.size() / 2);
    const std::pair<const char*, std::string> cases[] = {
        {"missing", (_folder / "none.png").string()},
        {"cut in half", Write("cut.png", cut)},
        {"not an image", Write("text.png", {'h', 'e', 'l', 'l', 'o'})},
        {"empty", Write("empty.png", {})},
    };
    for (const auto& [what, path] : cases) {
        auto request = Render::ImageFileRequest::Start(path);
        // No Step is called here, so the request has to become done without any frames running.
        for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request->IsDone()) << what;
        EXPECT_FALSE(request->Succeeded()) << what;
        EXPECT_FALSE(request->GetTexture()) << what;
        // Progress reaches exactly 1 on failure too, so a progress display does not stick.
        EXPECT_EQ(request->GetProgress(), 1.0f) << what;
    }
}

TEST_F(ImageFileRequestTest, ARequestDroppedBeforeItsDecodeEndsWaitsForItsWorker)
{
    Render::ImageData image{64, 64, 4, std::vector<std::uint8_t>(64 * 64 * 4, 90)};
    const std::string path = Write("big.png", Render::ImageFile::EncodePng(image));
    // The returned pointer is dropped at the end of each statement, usually with the decode still
    // under way. Repeating it varies the timing between the release and the worker.
    for (int i = 0; i < 20; ++i) {
        Render::ImageFileRequest::Start(path);
    }
    SUCCEED() << "no worker outlived its request (the sanitizers watch)";
}

} // namespace
} // namespace RenderTest
