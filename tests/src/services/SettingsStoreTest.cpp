/*
 * Exercises how UserProfileProxy loads, saves and guards settings.json and the files beside it.
 * Registering the proxy on a facade is what triggers the work: it reads the file or writes a
 * missing one, tidies leftovers and tightens permissions. The tests therefore prepare the disk
 * first, call Register, and then look at UserSettings and at the files. A restart is imitated by
 * registering another proxy over the same data folder.
 */
#include "ServicesTestSupport.h"

#include "src/services/UserProfileProxy.h"

#include "platform/mvc/Facade.h"

#include <chrono>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace ServicesTest {
namespace {

using Settings = UserSettingsVO;

class SettingsStoreTest : public DataFolderTest {
protected:
    // The facade shares ownership of the proxy, which keeps the returned reference valid after the
    // local pointer is gone. The reference must not be used once the proxy has been removed from
    // the facade.
    UserProfileProxy& Register()
    {
        auto proxy = std::make_shared<UserProfileProxy>();
        Mvc::Facade::GetInstance("SettingsStoreTest")->RegisterProxy(proxy);
        _proxy = proxy.get();
        return *proxy;
    }

    fs::path SettingsFile() const { return _data / "settings.json"; }

    UserProfileProxy* _proxy = nullptr;
};

TEST_F(SettingsStoreTest, AFirstStartWritesTheDefaultsAndReadsThemBack)
{
    UserProfileProxy& proxy = Register();
    const nlohmann::json stored = ReadJson(SettingsFile());
    // Stops here if the file is missing or unreadable, since the lookups below need an object.
    ASSERT_TRUE(stored.is_object()) << Read(SettingsFile());
    EXPECT_EQ(stored["editMode"], 0);
    EXPECT_EQ(stored["units"], 0);
    // Absent values are stored in two ways: the picture address as an explicit null, the last
    // dealer by leaving its key out.
    EXPECT_TRUE(stored["profileImageUrl"].is_null());
    EXPECT_FALSE(stored.contains("lastUsedDealer"));
    for (const char* key : {"firstConfiguration", "firstStartup", "firstLogin", "firstShare", "FirstContactDealer",
                            "audioOn", "showHints", "receiveNotifications"}) {
        EXPECT_EQ(stored[key], true) << key;
    }
    EXPECT_EQ(stored["migratioTitle"], "");
    EXPECT_FALSE(stored.contains("keyFeaturesMode"));
    ASSERT_EQ(stored["tutorialsShown"].size(), 11u);
    EXPECT_EQ(stored["tutorialsShown"][0], (nlohmann::json{{"name", "TUTORIAL_BIKE_SELECT"}, {"shown", false}}));
    EXPECT_EQ(stored["tutorialsShown"][10]["name"], "TUTORIAL_2D_CAROUSEL");
    EXPECT_TRUE(fs::is_directory(_data / "configs"));
    EXPECT_EQ(proxy.GetUserConfigFolder(), (_data / "configs").string() + "/");
    // The mode has a default in memory although its key is not in the stored file.
    EXPECT_EQ(proxy.UserSettings->KeyFeaturesMode, Settings::KEYFEATURES_MODE::KEY_FEATURES_MODE_LIST);
}

TEST_F(SettingsStoreTest, StoredFilesLoadAsTheirKeysSay)
{
    // One row is a file's text, a check of the settings loaded from it and, optionally, a check of
    // the JSON after a save. A null saved function skips the save.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(const Settings&)> check;
        // The file after a save, when it matters.
        std::function<void(const nlohmann::json&)> saved;
    };
    const Case cases[] = {
        {"any edit mode but 0 is the list", R"({"editMode": 2})",
         [](const Settings& s) { EXPECT_EQ(s.EditMode, Settings::EDIT_MODE::EDIT_MODE_LIST); },
         [](const nlohmann::json& j) { EXPECT_EQ(j["editMode"], 1); }},
        {"units other than 0 are imperial", R"({"units": 7, "editMode": 0})",
         [](const Settings& s) {
             // The stored 7 is read as IMPERIAL and goes back to disk as 1, so a save normalises
             // values outside the known ones.
             EXPECT_EQ(s.Units, Settings::UNITS::IMPERIAL);
             EXPECT_EQ(s.EditMode, Settings::EDIT_MODE::EDIT_MODE_WHEEL);
         },
         [](const nlohmann::json& j) { EXPECT_EQ(j["units"], 1); }},
        {"only audioOn keeps every other default", R"({"audioOn": false})",
         [](const Settings& s) {
             EXPECT_FALSE(s.AudioOn);
             // Keys missing from the file keep their defaults one by one; a partial file does not
             // reset the rest.
             EXPECT_TRUE(s.FirstStartup && s.FirstShare && s.ShowHints && s.FirstContactDealer);
             EXPECT_EQ(s.EditMode, Settings::EDIT_MODE::EDIT_MODE_WHEEL);
             EXPECT_FALSE(s.ProfileImageUrl);
             EXPECT_EQ(s.TutorialsShown.size(), 11u);
         },
         nullptr},
        {"an unknown tutorial stays and is written back",
         R"({"tutorialsShown": [{"name": "TUTORIAL_GARAGE", "shown": true}, {"name": "TUTORIAL_OLD", "shown": true}]})",
         [](const Settings& s) {
             EXPECT_TRUE(s.WasTutorialShown("TUTORIAL_GARAGE"));
             EXPECT_TRUE(s.WasTutorialShown("TUTORIAL_OLD"));
             EXPECT_FALSE(s.WasTutorialShown("TUTORIAL_BIKE_SELECT"));
             // TUTORIAL_GARAGE is one of the 11 built-in entries and is updated in place, while
             // TUTORIAL_OLD is added: 11 + 1 = 12.
             EXPECT_EQ(s.TutorialsShown.size(), 12u);
         },
         [](const nlohmann::json& j) {
             ASSERT_EQ(j["tutorialsShown"].size(), 12u);
             // Index 11 is the first place after the built-in entries 0 to 10, so unknown names go
             // to the end.
             EXPECT_EQ(j["tutorialsShown"][11], (nlohmann::json{{"name", "TUTORIAL_OLD"}, {"shown", true}}));
         }},
        {"migration values as bool, number or text",
         R"({"migrationEnabled": true, "migrationClosed": 1, "migrationBlocking": "True",
             "migrationID": "7", "InAppRatingRequests": 2.0})",
         [](const Settings& s) {
             EXPECT_TRUE(s.MigrationEnabled);
             EXPECT_TRUE(s.MigrationClosed);
             // The text "True" with a capital letter counts as true, and the save turns it into a
             // JSON boolean.
             EXPECT_TRUE(s.MigrationBlocking);
             EXPECT_EQ(s.MigrationID, 7);
             EXPECT_EQ(s.InAppRatingRequests, 2);
         },
         [](const nlohmann::json& j) {
             EXPECT_EQ(j["migrationBlocking"], true);
             EXPECT_EQ(j["migrationID"], 7);
         }},
        {"migration values that convert to nothing keep the defaults",
         R"({"migrationEnabled": "yes", "migrationClosed": "false", "migrationID": "seven", "InAppRatingRequests": 1e12})",
         [](const Settings& s) {
             EXPECT_FALSE(s.MigrationEnabled);
             // The default is false as well, so this line holds whether the text "false" is
             // converted or ignored.
             EXPECT_FALSE(s.MigrationClosed);
             EXPECT_EQ(s.MigrationID, 0);
             // 1e12 is a number but lies beyond the 32-bit range; it leaves the default 0 and is
             // not clipped to a limit.
             EXPECT_EQ(s.InAppRatingRequests, 0);
         },
         nullptr},
        {"first-time flags must be JSON booleans", R"({"firstShare": "false", "firstLogin": false})",
         [](const Settings& s) {
             // The text "false" does not switch the flag off, unlike the migration values above,
             // where text can be converted.
             EXPECT_TRUE(s.FirstShare);
             EXPECT_FALSE(s.FirstLogin);
         },
         nullptr},
        {"event mode is written but not read back", R"({"eventMode": true})",
         [](const Settings& s) { EXPECT_FALSE(s.EventMode); }, nullptr},
        {"texts and the profile address",
         R"({"loginData": "opaque", "publicationID": "114", "selectedLocale": "de-DE",
             "profileImageUrl": "https://pictures.invalid/me.jpg", "migratioTitle": "Moving"})",
         [](const Settings& s) {
             EXPECT_EQ(s.LoginData, "opaque");
             EXPECT_EQ(s.PublicationID, "114");
             EXPECT_EQ(s.SelectedLocale, "de-DE");
             EXPECT_EQ(s.ProfileImageUrl, "https://pictures.invalid/me.jpg");
             EXPECT_EQ(s.MigratioTitle, "Moving");
         },
         nullptr},
        {"the last dealer", R"({"lastUsedDealer": {"vicinityId": "V1", "name": "Moto", "address": "Road 1",
                                "city": "Town", "distance": 2.5}})",
         [](const Settings& s) {
             // The dealer is optional, so the test has to stop here before the pointer is
             // followed.
             ASSERT_TRUE(s.LastUsedDealer);
             EXPECT_EQ(s.LastUsedDealer->vicinityId, "V1");
             EXPECT_EQ(s.LastUsedDealer->city, "Town");
             EXPECT_DOUBLE_EQ(s.LastUsedDealer->distance, 2.5);
         },
         [](const nlohmann::json& j) { EXPECT_EQ(j["lastUsedDealer"]["name"], "Moto"); }},
        {"a dealer whose distance is no number is not taken",
         R"({"lastUsedDealer": {"vicinityId": "V1", "name": "Moto", "distance": "near"}})",
         [](const Settings& s) { EXPECT_FALSE(s.LastUsedDealer); }, nullptr},
        {"a file that is no object leaves the defaults", "[1, 2, 3]",
         [](const Settings& s) { EXPECT_TRUE(s.AudioOn && s.FirstStartup); }, nullptr},
        {"an empty file leaves the defaults", "", [](const Settings& s) { EXPECT_TRUE(s.AudioOn && s.FirstStartup); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file must be in place before Register, because the settings are read during
        // registration.
        Write(SettingsFile(), c.file);
        UserProfileProxy& proxy = Register();
        c.check(*proxy.UserSettings);
        // Registration writes only a missing file.
        EXPECT_EQ(Read(SettingsFile()), c.file);
        if (c.saved) {
            // Saving comes after the check that the file is untouched, since it rewrites the text
            // in normalised form.
            ASSERT_TRUE(proxy.SaveSettings());
            c.saved(ReadJson(SettingsFile()));
        }
        // Frees the name on the shared facade for the next row. Whatever is on disk by then is
        // replaced by that row's Write.
        Mvc::Facade::GetInstance("SettingsStoreTest")->RemoveProxy(UserProfileProxy::NAME);
    }
}

TEST_F(SettingsStoreTest, ASavedFlagSurvivesARestart)
{
    {
        UserProfileProxy& proxy = Register();
        // The flag is set directly on the settings object, before the two setters, so a save made
        // by either of them carries it too. The test itself never calls SaveSettings.
        proxy.UserSettings->FirstShare = false;
        proxy.SetTutorialShown("TUTORIAL_GARAGE", true);
        proxy.SetLastUsedDealer(std::make_shared<DealerInfoVO>("V9", "Dealer", "Street", "City", 1.0));
        Mvc::Facade::GetInstance("SettingsStoreTest")->RemoveProxy(UserProfileProxy::NAME);
    }
    UserProfileProxy& restarted = Register();
    EXPECT_FALSE(restarted.UserSettings->FirstShare);
    EXPECT_TRUE(restarted.WasTutorialShown("TUTORIAL_GARAGE"));
    ASSERT_TRUE(restarted.UserSettings->LastUsedDealer);
    EXPECT_EQ(restarted.UserSettings->LastUsedDealer->vicinityId, "V9");

    restarted.ResetTutorials();
    // Registers a further proxy that has to read the file again, which shows that the reset
    // reached the disk and not just memory.
    EXPECT_FALSE(Register().WasTutorialShown("TUTORIAL_GARAGE"));
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFile)
{
    UserProfileProxy& proxy = Register();
    const std::string before = Read(SettingsFile());
    // 4096 characters make the document far larger than the 64 bytes allowed below, so the save
    // must fail part way.
    proxy.UserSettings->SelectedLocale = std::string(4096, 'x');
    {
        // The limit holds for the whole process, so its scope covers the save and nothing else.
        const FileSizeLimit full(64);
        EXPECT_FALSE(proxy.SaveSettings());
    }
    EXPECT_EQ(Read(SettingsFile()), before);
    EXPECT_TRUE(_log.WarnedAbout("settings.json")) << "the failure is logged";
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(_data)) {
        // The configs folder is not a regular file and does not count, which leaves settings.json
        // as the one expected entry.
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1);
}

// Returns the permission bits alone. If stat fails, the zeroed structure gives 0, which matches
// none of the expected modes.
mode_t ModeOf(const fs::path& aPath)
{
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat info {};
    ::stat(aPath.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(SettingsStoreTest, TheStoredFilesArePrivateFromTheFirstStart)
{
    UserProfileProxy& proxy = Register();
    EXPECT_EQ(ModeOf(SettingsFile()), 0600u);
    EXPECT_EQ(ModeOf(_data / "configs"), 0700u);
    // Folders made for a slot later are private too, parents included.
    ASSERT_TRUE(proxy.AddEmptyConfiguration(2, Segments::VINTARO));
    const fs::path slot = proxy.GetConfigurationFolder(2, Segments::VINTARO);
    EXPECT_EQ(ModeOf(slot), 0700u);
    // The slot path ends in a slash, so the first parent_path just drops the slash and the second
    // reaches the segment folder: ".../Vintaro/config_2/" becomes ".../Vintaro/config_2", then
    // ".../Vintaro".
    EXPECT_EQ(ModeOf(slot.parent_path().parent_path()), 0700u);
}

TEST_F(SettingsStoreTest, AStartTidiesWhatAKilledRunLeftAndTightensOlderFiles)
{
    // A run of an earlier version, killed in the middle of its writes.
    const fs::path slot = _data / "configs" / "Vintaro" / "config_4";
    fs::create_directories(slot);
    // Dated five minutes back so that the files look older than this run.
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    std::ofstream(SettingsFile()) << R"({"selectedLocale": "de"})";
    // The two leftovers end in ".tmp-" and twelve hexadecimal digits and must go. "kept.tmp-xyz"
    // has another ending and must stay, as must the real document.
    for (const fs::path& file : {_data / "settings.json.tmp-0a1b2c3d4e5f", slot / "bike.json.tmp-00112233aabb",
                                 slot / "bike.json", _data / "kept.tmp-xyz"}) {
        std::ofstream(file) << "{}";
        fs::last_write_time(file, earlier);
    }
    // The modes are set with chmod after creation because the umask would otherwise decide what
    // the files and folders start with.
    for (const fs::path& path : {_data, _data / "configs", slot}) {
        ::chmod(path.c_str(), 0755);
    }
    ::chmod(SettingsFile().c_str(), 0644);
    ::chmod((slot / "bike.json").c_str(), 0644);

    UserProfileProxy& proxy = Register();
    EXPECT_FALSE(fs::exists(_data / "settings.json.tmp-0a1b2c3d4e5f"));
    EXPECT_FALSE(fs::exists(slot / "bike.json.tmp-00112233aabb"));
    EXPECT_TRUE(fs::exists(slot / "bike.json"));
    EXPECT_TRUE(fs::exists(_data / "kept.tmp-xyz")) << "not our naming";
    EXPECT_EQ(proxy.UserSettings->SelectedLocale, "de") << "the settings themselves are kept";
    EXPECT_EQ(ModeOf(_data), 0700u);
    EXPECT_EQ(ModeOf(SettingsFile()), 0600u);
    EXPECT_EQ(ModeOf(_data / "configs"), 0700u);
    EXPECT_EQ(ModeOf(slot), 0700u);
    EXPECT_EQ(ModeOf(slot / "bike.json"), 0600u);
}

TEST_F(SettingsStoreTest, TheProfileImageFollowsTheAccountsPicture)
{
    UserProfileProxy& proxy = Register();
    const fs::path image = _data / "profileImage.jpg";
    // With true the path is given only for an image that exists; with false it is given even
    // though there is no file yet.
    EXPECT_FALSE(proxy.GetProfileImagePath(true));
    EXPECT_EQ(proxy.GetProfileImagePath(false), image.string());

    Write(image, "jpeg");
    // Set by hand together with the image, because the update is skipped only if the address
    // matches and the file is there.
    proxy.UserSettings->ProfileImageUrl = "https://pictures.invalid/me.jpg";
    // The stored address with the image in place: nothing to do.
    proxy.UpdateProfileImage("https://pictures.invalid/me.jpg");
    EXPECT_EQ(Read(image), "jpeg");
    EXPECT_FALSE(_log.WarnedAbout("Updating ProfileImageUrl"));

    // No address: the image goes, and with it the stored address.
    proxy.UpdateProfileImage("");
    EXPECT_FALSE(fs::exists(image));
    EXPECT_FALSE(proxy.UserSettings->ProfileImageUrl);
    EXPECT_TRUE(_log.WarnedAbout("Deleting old Profile image: " + image.string()));
}

} // namespace
} // namespace ServicesTest
