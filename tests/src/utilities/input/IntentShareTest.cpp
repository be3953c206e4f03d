/*
 * Runs IntentShare and FileProvider against a throwaway data folder that holds a small image and a
 * settings file. The sharing tests install a lambda in place of the share sheet, so an intent can
 * be captured, or its absence noticed, without a real chooser. The provider test works on
 * FileProvider alone and asks which paths get a content address. The sheet and the persistent data
 * path are set through static calls, so they reach beyond a single test.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "src/utilities/system/FileProvider.h"
#include "src/utilities/system/IOUtils.h"
#include "src/utilities/system/IntentShare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class IntentShareTest : public Engine::Testing::RuntimeTest {
protected:
    IntentShareTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    fs::path data;

    void SetUp() override
    {
        data = fs::temp_directory_path() / ("bikeloft-share-" + std::to_string(::getpid()));
        // The process id keeps parallel runs apart, but tests within one process use the same
        // path, so leftovers are removed before the folder is filled.
        fs::remove_all(data);
        fs::create_directories(data / "configs");
        Engine::Application::SetPersistentDataPath(data.string());
        std::ofstream(data / "shared.png") << "png";
        std::ofstream(data / "settings.json") << "{\"secret\": 1}";
    }
    void TearDown() override
    {
        // The installed lambdas capture locals of the test body by reference, and those are gone
        // by now. Leaving the sheet set would let a later share call into dead variables.
        IntentShare::SetShareSheet(nullptr);
        fs::remove_all(data);
        RuntimeTest::TearDown();
    }
};

TEST_F(IntentShareTest, SharesACopyFromAFolderThatHoldsOnlyIt)
{
    ASSERT_EQ(fs::path(IOUtils::GetAppDataPath()), data);
    std::ofstream(data / "share").close(); // even a stray file in its place is replaced
    fs::remove(data / "share");
    fs::create_directories(data / "share");
    // An earlier copy lies in the share folder, so the count of one at the end shows that sharing
    // clears the folder instead of adding to it.
    std::ofstream(data / "share" / "old.png") << "old";

    std::optional<IntentShare::Intent> seen;
    IntentShare::SetShareSheet([&](const IntentShare::Intent& aIntent) {
        seen = aIntent;
        return std::string();
    });
    IntentShare::StartIntentActivity((data / "shared.png").string(), "", std::string("Look"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Action, "android.intent.action.SEND");
    EXPECT_EQ(seen->Type, "image/*");
    EXPECT_TRUE(seen->GrantReadUriPermission);
    EXPECT_EQ(seen->ChooserTitle, "Share using:");
    EXPECT_EQ(seen->Text, std::optional<std::string>("Look"));
    EXPECT_FALSE(seen->Subject);
    EXPECT_EQ(seen->Stream, std::optional<std::string>("content://com.korvani.bikeloft.provider/shared.png"));
    // The receiver gets the content address, while StreamFile names the copy in the share folder
    // and not the original beside the settings file.
    EXPECT_EQ(seen->StreamFile, data / "share" / "shared.png");
    // The share folder holds the copy and nothing else.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(data / "share")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "shared.png");
    }
    EXPECT_EQ(files, 1);
}

TEST_F(IntentShareTest, TheProviderRefusesFilesOutsideItsFolder)
{
    fs::create_directories(data / "share");
    std::ofstream(data / "share" / "a.png") << "a";
    const FileProvider provider("app.provider", data / "share");
    EXPECT_EQ(provider.GetUriForFile(data / "share" / "a.png"),
              std::optional<std::string>("content://app.provider/a.png"));
    EXPECT_FALSE(provider.GetUriForFile(data / "settings.json"));
    // As text this path starts with the share folder, but ".." leads back to data/settings.json. A
    // plain prefix comparison would accept it.
    EXPECT_FALSE(provider.GetUriForFile(data / "share" / ".." / "settings.json"));
    fs::create_symlink(data / "settings.json", data / "share" / "link.json");
    // The link itself lies inside the folder and its target outside, so the decision has to follow
    // links before comparing folders.
    EXPECT_FALSE(provider.GetUriForFile(data / "share" / "link.json"));
    EXPECT_FALSE(provider.GetUriForFile(data / "share" / "missing.png"));
}

TEST_F(IntentShareTest, NothingIsSharedWhenTheImageIsMissing)
{
    bool called = false;
    IntentShare::SetShareSheet([&](const IntentShare::Intent&) {
        called = true;
        return std::string();
    });
    // An image that is named but does not exist ends the share before the sheet is asked, hence
    // called stays false.
    EXPECT_FALSE(IntentShare::StartIntentActivity((data / "nothing.png").string(), "Title").HandedOver);
    EXPECT_FALSE(called);
    // Giving no image at all is different from naming a missing one: the share goes ahead and
    // reaches the sheet.
    EXPECT_TRUE(IntentShare::StartIntentActivity("", "Title", std::nullopt, std::string("Subject")).HandedOver);
    EXPECT_TRUE(called);
    // Without a sheet nothing takes it, and the caller learns so.
    IntentShare::SetShareSheet(nullptr);
    EXPECT_FALSE(IntentShare::StartIntentActivity("", "Title").HandedOver);
}

} // namespace
