// The message-box offer, which would wait for a real user under Windows.

#include "services/SessionRig.h"
#include "support/native/CORE/FakeSystem.h"

#include <gtest/gtest.h>

// Runs the offer twice, first with "No" and then with "Yes". Each round resets the fake system and
// builds its own rig, so the count of boxes starts afresh. The answer has to be queued before the
// session ticks, because nobody is there to click.
TEST(UpdateSession, WithoutAnUpdateViewTheOfferIsAMessageBox) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        FakeSystem::reset();
        SessionRig rig;
        rig.offer("http://127.0.0.1/files/boxed.exe", LoopbackServer::reply(200, "abc"));
        rig.listener.ownView = false;
        FakeSystem::answerNextBox(yes ? FakeSystem::Answer::kYes : FakeSystem::Answer::kNo);
        auto session = rig.makeSession();
        ASSERT_TRUE(rig.tickUntil(*session, [&] { return session->isFinished(); }));
        ASSERT_EQ(FakeSystem::shownBoxes().size(), 1u);
        EXPECT_EQ(FakeSystem::shownBoxes()[0].caption, "Update Available");
        EXPECT_EQ(FakeSystem::shownBoxes()[0].text,
                  "A update for YOX SessionTest is available, should it be downloaded to your desktop?");
        if (yes) {
            // The session may finish before the download does, so this waits for the listener
            // separately. The file must hold the 3 bytes of "abc"; a missing one counts as 0
            // bytes.
            ASSERT_TRUE(rig.waitUntil([&] { return rig.listener.finished > 0; }));
            EXPECT_EQ(Core::readFile(SessionRig::desktop("boxed.exe")).value_or(Core::Bytes{}).size(), 3u);
        }
        EXPECT_NE(SessionRig::lastCheck(), "0");  // declined or downloaded: checked for today
    }
}
