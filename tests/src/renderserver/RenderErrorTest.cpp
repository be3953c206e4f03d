/*
 * Runs four string and code conversions on fixed tables of input, with no server started: error
 * codes to messages, a format to a size, a bike id to year and code, and a requested file name to
 * a path. Each row of a table pairs an input with its exact result, and a failure prints that
 * input. The rows sit on the edges of the rules, so they also show where a fallback or a refusal
 * begins.
 */
#include "src/renderserver/channel/ImageOutput.h"
#include "src/renderserver/commands/RenderRequestErrorCommand.h"
#include "src/renderserver/flow/RenderFlow.h"
#include "src/renderserver/records/RenderError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The codes are plain integers cast to the enum, so that 42 and -1 can stand for values it does
// not define. Codes 4 and 5 share one message.
TEST(RenderErrorTest, EveryCodeHasItsMessageAndUnknownCodesReadAsInternalErrors)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Bike data is unknown"},
        {1, "Scene load error"},
        {2, "Camera data is unknown"},
        {3, "Screenshot generation error"},
        {4, "Screenshot transfer error"},
        {5, "Screenshot transfer error"},
        {6, "Bike configuration data is unknown"},
        {7, "Requested data is invalid"},
        {8, "Internal error"},
        {42, "Internal error"},
        {-1, "Internal error"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(RenderRequestErrorCommand::HandleRenderRequestError(static_cast<RenderError>(code)),
                  "Unable to render request: " + text)
            << code;
    }
    EXPECT_EQ(RenderErrors::GetName(static_cast<RenderError>(42)), "INTERNAL_ERROR");
}

// A side is kept from 1 to 4096, else it becomes 1280 for the width or 720 for the height:
// "0x2000" gives 1280x2000. Without two numbers both sides fall back, as with "640x"; a third
// number is ignored.
TEST(RenderFormatTest, EachSideOutsideTheRangeFallsBackOnItsOwn)
{
    struct Case {
        std::string Format;
        int Width;
        int Height;
    };
    const std::vector<Case> cases = {
        {"", 1280, 720},     {"800x600", 800, 600}, {"0x2000", 1280, 2000},  {"5000x5000", 1280, 720},
        {"4096x1", 4096, 1}, {"4097x0", 1280, 720}, {"1920", 1280, 720},     {"axb", 1280, 720},
        {"640x", 1280, 720}, {"-5x300", 1280, 300}, {"640x480x3", 640, 480},
    };
    for (const Case& entry : cases) {
        int width = 0;
        int height = 0;
        RenderFlow::ReadFormat(entry.Format, width, height);
        EXPECT_EQ(width, entry.Width) << entry.Format;
        EXPECT_EQ(height, entry.Height) << entry.Format;
    }
}

// Four leading digits make a year only if more text follows. The fifth character is dropped
// whatever it is, so "12345" gives 1234 and an empty code.
TEST(RenderFormatTest, ABikeIdGivesItsYearAndCode)
{
    struct Case {
        std::string BikeId;
        int Year;
        std::string Code;
    };
    for (const Case& entry : std::vector<Case>{{"2024-VN700", 2024, "VN700"},
                                               {"VN700", 0, "VN700"},
                                               {"2024", 0, "2024"},
                                               {"12345", 1234, ""},
                                               {"X024-VN700", 0, "X024-VN700"}}) {
        // No row expects -1, so a year that is never written shows up.
        int year = -1;
        std::string code;
        RenderFlow::ReadBikeId(entry.BikeId, year, code);
        EXPECT_EQ(year, entry.Year) << entry.BikeId;
        EXPECT_EQ(code, entry.Code) << entry.BikeId;
    }
}

TEST(ImageOutputTest, OnlyPlainFileNamesInsideTheOutputFolderAreAccepted)
{
    for (const std::string& accepted :
         std::vector<std::string>{"bike.jpg", "bike", "Bike.JPEG", "two.dots.jpg", "K\xC3\xB6ln"}) {
        const auto path = ImageOutput::PathFor("/srv/out", accepted, "image.jpg");
        ASSERT_TRUE(path) << accepted;
        EXPECT_EQ(path->parent_path(), std::filesystem::path("/srv/out")) << accepted;
    }
    // A name without an extension takes that of the default name; an empty one becomes the default
    // name.
    EXPECT_EQ(ImageOutput::FileNameFor("bike", "image.jpg"), "bike.jpg");
    EXPECT_EQ(ImageOutput::FileNameFor("", "image.jpg"), "image.jpg");

    // The length 8 keeps the bytes after the NUL; without it the string would end at "nul".
    for (const std::string& refused : std::vector<std::string>{
             "../bike.jpg", "..", ".", "/etc/passwd", "sub/bike.jpg", "sub\\bike.jpg", "a/../../b.jpg",
             std::string("nul\0.jpg", 8), std::string("tab\t.jpg"), std::string(300, 'a'), ".jpg", "..jpg", ".hidden",
             "del\x7f", "rtl\xE2\x80\xAEgpj.exe", "c1\xC2\x9B", "bad\xFFutf8"}) {
        std::string why;
        EXPECT_FALSE(ImageOutput::PathFor("/srv/out", refused, "image.jpg", &why)) << refused;
        EXPECT_NE(why.find("ImagePath"), std::string::npos) << refused;
    }
}

} // namespace
