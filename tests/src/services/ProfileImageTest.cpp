/*
 * Runs UserProfileProxy's picture download against a local ContentStub that serves files from a
 * folder inside the test's data folder. A successful answer must replace the image on disk, store
 * the address and send one notification; a failed one must do none of the visible part. Frames
 * have to be stepped by hand for an answer to be handled, which Settle does.
 */
#include "ServicesTestSupport.h"

#include "src/services/UserProfileProxy.h"
#include "tests/support/NotificationRecorder.h"
#include "tools/contentstub/ContentStub.h"

namespace ServicesTest {
namespace {

class ProfileImageTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        Write(_data / "served" / "me.jpg", "new picture");
        _stub = std::make_unique<ContentStub>(_data / "served");
        ASSERT_TRUE(_stub->Start());
        auto proxy = std::make_shared<UserProfileProxy>();
        _facade->RegisterProxy(proxy);
        _proxy = proxy.get();
    }

    void TearDown() override
    {
        // The client is shut down while the stub still exists, so no request is left talking to a
        // server that has been destroyed.
        Net::WebClient::Shutdown();
        _stub.reset();
        ApplicationTest::TearDown();
    }

    // Frames until the picture request has been answered and handled.
    void Settle()
    {
        // The stub counts a request when it arrives, which is before the client has handled the
        // answer. The 30 further frames give the answer time to come through.
        StepUntil([this] { return _stub->GetRequestCount("me.jpg") > 0; });
        for (int frame = 0; frame < 30; ++frame) {
            Engine::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::unique_ptr<ContentStub> _stub;
    UserProfileProxy* _proxy = nullptr;
};

TEST_F(ProfileImageTest, ADownloadedPictureReplacesTheImageAndIsAnnounced)
{
    NotificationRecorder recorder(*_facade);
    Write(_data / "profileImage.jpg", "old picture");
    _proxy->UpdateProfileImage(_stub->BaseUrl() + "me.jpg");
    Settle();
    EXPECT_EQ(Read(_data / "profileImage.jpg"), "new picture");
    EXPECT_EQ(recorder.Count(UserProfileProxy::USER_PROFILE_IMAGE_UPDATED), 1);
    EXPECT_EQ(ReadJson(_data / "settings.json")["profileImageUrl"], _stub->BaseUrl() + "me.jpg");
}

TEST_F(ProfileImageTest, APictureThatIsNotThereLeavesTheOldImage)
{
    for (auto mode : {ContentStub::FailMode::NotFound, ContentStub::FailMode::CloseEarly}) {
        NotificationRecorder recorder(*_facade);
        Write(_data / "profileImage.jpg", "old picture");
        _stub->ResetRequests();
        _stub->FailPath("me.jpg", mode);
        // A stored address that equals the new one, with the image in place, makes the update do
        // nothing. Clearing it ensures that both failure modes really send a request.
        _proxy->UserSettings->ProfileImageUrl.reset();
        _proxy->UpdateProfileImage(_stub->BaseUrl() + "me.jpg");
        Settle();
        EXPECT_EQ(Read(_data / "profileImage.jpg"), "old picture");
        EXPECT_EQ(recorder.Count(UserProfileProxy::USER_PROFILE_IMAGE_UPDATED), 0);
    }
}

} // namespace
} // namespace ServicesTest
