/*
 * Checks how a login that hands over to a browser ends: with a forwarded reply, an "exit", or a
 * cancel some time after the application resumes. Tests move a fake clock and step frames together
 * through Wait, then compare the messages gathered in the fixture's sent list, written as
 * "object.method|argument".
 */
#include "PlayerFixture.h"

#include "src/toolkit/input/EngineMessageReceiver.h"

namespace {

class EngineMessageReceiverTest : public PlayerFixture {
protected:
    EngineMessageReceiver* receiver = nullptr;
    double seconds = 0.0;

    // The fake clock is in place before the first frame runs, and sent is emptied last, so that
    // messages from start-up don't count in a test. The clock lambda reads seconds through this,
    // so later changes to it are seen.
    void SetUp() override
    {
        PlayerFixture::SetUp();
        receiver =
            Engine::GameObject::Create(EngineMessageReceiver::OBJECT_NAME)->AddComponent<EngineMessageReceiver>();
        const DateTime start(2026, 5, 1, 12, 0, 0, 0, DateTime::Kind::Local);
        receiver->SetClock([this, start] { return start.AddSeconds(seconds); });
        Step();
        sent.clear();
    }

    void Resume()
    {
        Engine::Player::SetPaused(true);
        Engine::Player::SetPaused(false);
    }

    // Frames of 0.1 s wall-clock time.
    void Wait(double aSeconds)
    {
        // A hundred additions of 0.1 give slightly less than 10, so without the 1e-9 tolerance
        // Wait(10) would run a 101st frame and shift the time limits under test.
        for (double waited = 0.0; waited < aSeconds - 1e-9; waited += 0.1) {
            seconds += 0.1;
            Step();
        }
    }

    int Cancels() const { return static_cast<int>(std::count(sent.begin(), sent.end(), "Bikeloft.LoginCancel|")); }
};

TEST_F(EngineMessageReceiverTest, ExitCancelsTheSignIn)
{
    receiver->StartWatchForReply();
    receiver->OnAuthReply("exit");
    EXPECT_EQ(sent, (std::vector<std::string>{"Bikeloft.LoginCancel|"}));
}

TEST_F(EngineMessageReceiverTest, AReplyIsForwarded)
{
    receiver->StartWatchForReply();
    receiver->OnAuthReply("com.korvani.bikeloft://callback?code=abc");
    EXPECT_EQ(sent,
              (std::vector<std::string>{"CoreNotes.EngineMessageReceived|com.korvani.bikeloft://callback?code=abc"}));
    EXPECT_FALSE(receiver->IsWatchingForReply());
}

TEST_F(EngineMessageReceiverTest, ResumeWithoutReplyCancelsOnceAfterThreeSeconds)
{
    receiver->StartWatchForReply();
    Wait(10); // waiting in the browser counts for nothing
    Resume();
    Wait(3.0);
    EXPECT_EQ(Cancels(), 0); // not strictly more than 3 s yet
    Wait(0.1);
    EXPECT_EQ(Cancels(), 1);
    Wait(5);
    Resume();
    Wait(5);
    // The first cancel ended the watch, so a second resume starts no new countdown.
    EXPECT_EQ(Cancels(), 1);
}

TEST_F(EngineMessageReceiverTest, AReplyTwoSecondsAfterResumeEndsTheWait)
{
    receiver->StartWatchForReply();
    Resume();
    Wait(2);
    receiver->OnAuthReply("reply");
    Wait(5);
    EXPECT_EQ(Cancels(), 0);
    EXPECT_EQ(sent, (std::vector<std::string>{"CoreNotes.EngineMessageReceived|reply"}));
}

TEST_F(EngineMessageReceiverTest, ResumeWithoutAWatchDoesNothing)
{
    Resume();
    Wait(5);
    EXPECT_TRUE(sent.empty());
}

} // namespace
