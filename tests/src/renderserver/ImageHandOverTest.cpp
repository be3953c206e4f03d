/*
 * Checks the path of a captured frame from the main thread to an image file written in the
 * background, and the state of its job on the way. The tests submit requests, hand over pixels in
 * place of a real capture, and step frames until the result has been taken. A job stays in
 * RENDERING until its file is written, while the queue already moves on to the next request.
 * Cancelling, a failed write, a server stop and a forgotten job are each tried while an image is
 * in flight.
 */
#include "tests/src/renderserver/ServerTestFixture.h"

#include "platform/render/ImageFile.h"

#include <fstream>
#include <iterator>

namespace {

using namespace ServerTesting;

// A small frame with a left half red and a right half blue, so a decode shows
// the pixels that crossed threads are the captured ones.
Render::ImageData TwoColourFrame(int aWidth = 64, int aHeight = 32)
{
    Render::ImageData image;
    image.width = aWidth;
    image.height = aHeight;
    image.channels = 4;
    image.pixels.resize(static_cast<std::size_t>(aWidth * aHeight * 4));
    for (int y = 0; y < aHeight; ++y) {
        for (int x = 0; x < aWidth; ++x) {
            // Rows follow each other without padding, four bytes per pixel: in a frame 64 wide,
            // pixel (1, 1) starts at byte (64 + 1) * 4 = 260.
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * aWidth + x) * 4)];
            const bool left = x < aWidth / 2;
            p[0] = left ? 220 : 10;
            p[1] = 20;
            p[2] = left ? 10 : 230;
            p[3] = 255;
        }
    }
    return image;
}

class ImageHandOverTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        CreateQueueServer();
        Step();
        // The channel is there only after the server has run a frame, so the Step above has to
        // come before this check and before MakeReady.
        ASSERT_NE(Channel(), nullptr);
        MakeReady();
    }

    std::string SubmitBike(const std::string& aImagePath = "")
    {
        auto request = std::make_shared<RenderRequestVO>();
        request->BikeId = "VN700";
        request->ImagePath = aImagePath;
        const WebSocketProxy::SubmitResult result = Channel()->Submit(request);
        EXPECT_TRUE(result.Accepted) << result.Message;
        return result.Id;
    }

    RenderJob::State StateOf(const std::string& aId) const
    {
        const std::optional<RenderJobStatus> status = Channel()->GetStatus(aId);
        // An unknown id reads as FAILED, so Ended becomes true for it and StepUntil does not wait
        // for a job that has no record.
        return status ? status->State : RenderJob::State::FAILED;
    }

    bool Ended(const std::string& aId) const
    {
        const RenderJob::State state = StateOf(aId);
        return state == RenderJob::State::DONE || state == RenderJob::State::FAILED ||
               state == RenderJob::State::CANCELLED;
    }
};

TEST_F(ImageHandOverTest, TheQueueGoesOnWhileTheImageIsWrittenAndTheJobEndsWithIt)
{
    const std::string first = SubmitBike("first");
    const std::string second = SubmitBike();
    // The pixels belong to the request being rendered, here the first; handing them over frees the
    // queue for the second.
    Channel()->HandleScreenshotPixels(TwoColourFrame(), 90);

    // The next request renders at once; the first is not done before its file
    // is (results are taken on the main thread, in a later frame).
    EXPECT_EQ(StateOf(second), RenderJob::State::RENDERING);
    EXPECT_EQ(StateOf(first), RenderJob::State::RENDERING);
    EXPECT_EQ(Channel()->GetImage(first), std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return Ended(first); }));
    const std::optional<RenderJobStatus> done = Channel()->GetStatus(first);
    ASSERT_EQ(done->State, RenderJob::State::DONE) << done->ErrorText << " " << done->ErrorDetail;
    EXPECT_EQ(done->ImageFile, "first.jpg");
    EXPECT_GE(done->RenderSeconds, 0.0);

    std::ifstream file(_dataFolder / "renders" / "first.jpg", std::ios::binary);
    // Reads the file back as raw bytes, so the channel's image must match what is on disk byte for
    // byte.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(Channel()->GetImage(first), bytes);
    Render::ImageData decoded;
    ASSERT_TRUE(Render::ImageFile::Decode(bytes, decoded, 3));
    ASSERT_EQ(decoded.width, 64);
    ASSERT_EQ(decoded.height, 32);
    // Looks at the top row only, which is enough because all rows of the frame are alike.
    const auto pixel = [&](int aX) { return &decoded.pixels[static_cast<std::size_t>(aX * decoded.channels)]; };
    // JPEG is lossy, so the limits leave room: red 220 has to stay above 180 and blue 10 below 60.
    // Columns 4 and 60 lie well away from the colour edge at 32, where the encoder blends.
    EXPECT_GT(pixel(4)[0], 180);
    EXPECT_LT(pixel(4)[2], 60);
    EXPECT_LT(pixel(60)[0], 60);
    EXPECT_GT(pixel(60)[2], 180);
}

TEST_F(ImageHandOverTest, ACancelWhileWritingDropsTheImage)
{
    const std::string id = SubmitBike("dropped");
    Channel()->HandleScreenshotPixels(TwoColourFrame(), 80);
    // Before any frame: the writer may have written the file, its result is not taken yet.
    EXPECT_EQ(Channel()->Cancel(id), WebSocketProxy::CancelOutcome::CANCELLED);
    // Waits for the writer to finish even though the job has already ended; checking for the file
    // earlier could pass merely because it was not written yet.
    ASSERT_TRUE(StepUntil([&] { return Channel()->GetPendingImages() == 0; }));
    Step();
    EXPECT_EQ(StateOf(id), RenderJob::State::CANCELLED);
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "renders" / "dropped.jpg"));
}

TEST_F(ImageHandOverTest, AFailedWriteFailsThatJobOnlyWithTheWriteError)
{
    // A file where the output folder should be: nothing can be written below it.
    std::ofstream(_dataFolder / "renders") << "in the way";
    const std::string failed = SubmitBike("lost");
    const std::string next = SubmitBike();
    Channel()->HandleScreenshotPixels(TwoColourFrame(), 80);
    ASSERT_TRUE(StepUntil([&] { return Ended(failed); }));
    const std::optional<RenderJobStatus> status = Channel()->GetStatus(failed);
    EXPECT_EQ(status->State, RenderJob::State::FAILED);
    EXPECT_EQ(status->Error, RenderError::SCREENSHOT_WRITE_ERROR);
    EXPECT_EQ(status->ErrorText, "Unable to render request: Screenshot transfer error");
    // The text is the general message for the error code, while the detail carries the cause of
    // this one failure.
    EXPECT_FALSE(status->ErrorDetail.empty());
    EXPECT_EQ(StateOf(next), RenderJob::State::RENDERING) << "the next request is not touched";
}

TEST_F(ImageHandOverTest, ImagesInFlightAreWrittenBeforeTheServerStops)
{
    // No frame is stepped in this loop, so no result is taken and all three images are still
    // pending when the server stops. At 320 by 200 each holds 256000 bytes of pixels.
    for (int i = 0; i < 3; ++i) {
        SubmitBike("last" + std::to_string(i));
        Channel()->HandleScreenshotPixels(TwoColourFrame(320, 200), 95);
    }
    StopServer();
    for (int i = 0; i < 3; ++i) {
        // Nothing is stepped after the stop either, so StopServer itself has to wait for the
        // writes.
        EXPECT_TRUE(std::filesystem::exists(_dataFolder / "renders" / ("last" + std::to_string(i) + ".jpg"))) << i;
    }
}

// Has no SetUp of its own because the number of kept jobs must be set between creating the server
// and its first frame, while ImageHandOverTest does both in SetUp.
class ImageHandOverKeepingOneTest : public ServerTest {};

TEST_F(ImageHandOverKeepingOneTest, AnImageWhoseJobIsForgottenAsItEndsIsStillWritten)
{
    // One finished job kept, and the cancelled render in progress is never
    // forgotten: the written job's record goes the moment it ends.
    CreateQueueServer()->Settings.FinishedJobsKept = 1;
    Step();
    MakeReady();
    auto first = std::make_shared<RenderRequestVO>();
    first->BikeId = "VN700";
    first->ImagePath = "kept";
    // A copy, so that emptying its path leaves the first request unchanged.
    auto second = std::make_shared<RenderRequestVO>(*first);
    second->ImagePath = "";
    ASSERT_TRUE(Channel()->Submit(first).Accepted);
    const WebSocketProxy::SubmitResult rendering = Channel()->Submit(second);
    ASSERT_TRUE(rendering.Accepted);
    Channel()->HandleScreenshotPixels(TwoColourFrame(), 80);
    // The second request is rendering by now, as the first gave up its place when its pixels were
    // handed over.
    EXPECT_EQ(Channel()->Cancel(rendering.Id), WebSocketProxy::CancelOutcome::CANCELLED);
    ASSERT_TRUE(StepUntil([&] { return Channel()->GetPendingImages() == 0; }));
    Step();
    EXPECT_TRUE(std::filesystem::exists(_dataFolder / "renders" / "kept.jpg"));
    // The cancelled job still has a record here, although only one finished job is kept.
    EXPECT_EQ(Channel()->GetStatus(rendering.Id)->State, RenderJob::State::CANCELLED);
}

} // namespace
