/*
 * Runs the plug-in's update offer against a loopback server in this process. The rig points the
 * editor's update session at that server and registers the answer to the version query; a test
 * that goes on to download adds a "/get/" reply. A test ticks the editor until a view changes,
 * clicks through icon, question box and progress meter, then looks at the desktop folder and the
 * stored check time. Ticks drive the editor while the network takes real time, so waits go through
 * runUntil and not through a fixed number of ticks. Two further tests cover a build without an
 * update host and the support report.
 */
#include "CORE/BuildSettings.h"
#include "CORE/Files.h"
#include "CORE/Registry.h"
#include "CORE/Shell.h"
#include "editor/CFXEditorWrapper.h"
#include "editor/FrameLayout.h"
#include "services/UpdateViews.h"
#include "support/loopback/LoopbackServer.h"
#include "support/native/CORE/FakeSystem.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

namespace Moxel {
namespace {

using Plinx::CUpdateMessageBox;

/// The editor of YOX Distortion, whose update check asks a server on this computer.
struct UpdateRig : PluginRig {
    // Declared in the derived rig, so it is destroyed before the PluginRig base and the editor in
    // it.
    LoopbackServer server;

    explicit UpdateRig(const std::string& installerUrl = "http://127.0.0.1/get/YOX Setup.exe") {
        // The server's own port is used, so the query goes to this rig's server.
        session().setServer({"127.0.0.1", server.port()});
        server.serve(
            "/update_available.php",
            {LoopbackServer::reply(200, "PRODUCT_PAGE=http://example.invalid/\nUPDATE=1\nURL=" + installerUrl + "\n")});
    }
    // Runs before the server member is destroyed, also when an ASSERT has left the test early
    // while a reply was still held back. The first test has released the server by then, so a
    // second call has to be harmless.
    ~UpdateRig() { server.release(); }

    // The cast is to a reference, so an editor of another type throws std::bad_cast here and no
    // null pointer reaches the caller.
    Plinx::CPlinxSession& session() { return dynamic_cast<CFXEditorWrapper&>(editor()).getUpdateSession(); }
    template <class View>
    View& only() {
        // EXPECT_EQ records a wrong count but goes on. With no view at(0) then throws, which ends
        // the test; with two, the first is returned and the test is already marked as failed.
        const std::vector<View*> views = find<View>();
        EXPECT_EQ(views.size(), 1u);
        return *views.at(0);
    }
    /// Lets the editor run until `done`, for at most five seconds of real time.
    bool runUntil(const std::function<bool()>& done) {
        // `done` is asked before the first tick, so a condition that holds already costs no time,
        // and once more after the loop, so it must bear being called again after it was true.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            tick();
            // Real time has to pass for the server and the transfer to get on. At 5 ms a pass,
            // five seconds allow at most 1000 ticks.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    /// With YOX_UPDATE_SHOTS naming a folder, keeps a picture of the window there.
    void shoot(const char* name) {
        // Ticks whether or not a picture is wanted, so a run with the variable set takes the
        // editor through the same steps as one without.
        tick(2);
        if (const char* folder = std::getenv("YOX_UPDATE_SHOTS"))
            window().savePng((std::string(folder) + "/" + name + ".png").c_str());
    }
    // The tests compare the result with "0", which is what they expect after a failed or refused
    // download.
    static std::string lastCheck() {
        std::string value;
        readRegistryString(makeRegistryKeyName("DRUMLOCKE", "YOX OKJ").c_str(), "LastUpdateCheck", value, nullptr);
        return value;
    }
};

}  // namespace

TEST(UpdateViews, TheOfferLeadsToTheInstallerOnTheDesktop) {
    UpdateRig rig;
    const std::string body(200000, 'x');
    // The header promises 200000 bytes but 120000 are sent, so the download stops at 0.6 of its
    // length. That is past the 0.5 the test waits for on the meter, and it leaves the transfer
    // unfinished until the server is released.
    rig.server.serve("/get/", {"HTTP/1.1 200 OK\r\nContent-Length: 200000\r\n\r\n" + body.substr(0, 120000), true});
    auto& icon = rig.only<Plinx::CUpdateInfoIcon>();
    auto& box = rig.only<CUpdateMessageBox>();
    auto& meter = rig.only<Plinx::CProgressMeter>();
    EXPECT_FALSE(icon.isVisible() || box.isVisible() || meter.isVisible());

    rig.tick(30);  // within the first second nothing is asked
    EXPECT_TRUE(rig.server.requests().empty());
    ASSERT_TRUE(rig.runUntil([&] { return icon.isVisible(); }));
    rig.move({50, 20});
    rig.shoot("icon-hovered");
    rig.move({200, 200});
    rig.shoot("icon");

    rig.click(UpdateRig::centerOf(icon));
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(icon.isVisible());
    EXPECT_EQ(box.getMode(), CUpdateMessageBox::kQuestion);
    rig.move(box.getOkRect().getCenter());
    rig.tick(20);
    rig.shoot("question");

    rig.click({5, 5});  // outside the dialog: only the veil flashes
    // Cancelling must bring the icon back, because the second click on it below is what starts the
    // download.
    rig.click(box.getCancelRect().getCenter());
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(icon.isVisible());
    rig.click(UpdateRig::centerOf(icon));
    rig.click(box.getOkRect().getCenter());
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(meter.isVisible());
    ASSERT_TRUE(rig.runUntil([&] { return meter.getDisplayed() > 0.5f; }));
    rig.shoot("progress");

    rig.server.release();  // the rest of the body never comes: the server closes
    ASSERT_TRUE(rig.runUntil([&] { return box.isVisible(); }));
    EXPECT_EQ(box.getMode(), CUpdateMessageBox::kFailed);
    EXPECT_FALSE(meter.isVisible());
    rig.tick(20);
    rig.shoot("failed");
    // The 120000 bytes that did arrive must not be left behind under the installer's name.
    EXPECT_FALSE(fileExists((getSpecialFolderPath(SpecialFolder::kDesktop) + "YOX Setup.exe").c_str()));
    EXPECT_EQ(UpdateRig::lastCheck(), "0");
    rig.click(box.getSingleRect().getCenter());
    EXPECT_FALSE(box.isVisible());
}

TEST(UpdateViews, AnInstallerNameThatWindowsTreatsSpeciallyIsRefusedAsAFailure) {
    const std::string desktop = getSpecialFolderPath(SpecialFolder::kDesktop);
    const auto desktopFiles = [&] {
        std::set<std::string> names;
        // With an error code the iterator does not throw when the desktop folder cannot be opened;
        // it is simply empty, and so is the set.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(desktop, missing))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> before = desktopFiles();
    // "Update<RLO>fdp.exe" would show as "Updateexe.pdf".
    for (const char* name : {"Update\xE2\x80\xAE"
                             "fdp.exe",
                             "desktop.ini", "Setup.lnk", "COM0", "Setup\x1B.exe"}) {
        // The first name is written as two literals because a hex escape takes in as many hex
        // digits as follow: "\xAEfd" would be read as one escape. "\x1B." needs no split, as a dot
        // is no hex digit.
        SCOPED_TRACE(name);
        UpdateRig rig(std::string("http://127.0.0.1/get/") + name);
        // The server would deliver a proper installer, so a name that got through would end in
        // kFinished. A failure here comes from the name and not from the transfer.
        rig.server.serve("/get/", {LoopbackServer::reply(200, "installer")});
        auto& icon = rig.only<Plinx::CUpdateInfoIcon>();
        auto& box = rig.only<CUpdateMessageBox>();
        ASSERT_TRUE(rig.runUntil([&] { return icon.isVisible(); }));
        rig.click(UpdateRig::centerOf(icon));
        rig.click(box.getOkRect().getCenter());
        ASSERT_TRUE(rig.runUntil([&] { return box.isVisible(); }));
        EXPECT_EQ(box.getMode(), CUpdateMessageBox::kFailed);
        rig.tick(20);
        rig.shoot("refused");
        EXPECT_EQ(rig.server.requests().size(), 1u);  // the query alone: nothing was downloaded
        EXPECT_EQ(desktopFiles(), before);
        EXPECT_EQ(UpdateRig::lastCheck(), "0");
    }
}

TEST(UpdateViews, AFinishedDownloadIsAnnouncedAndStoresTheTime) {
    UpdateRig rig;
    rig.server.serve("/get/", {LoopbackServer::reply(200, "installer")});
    auto& icon = rig.only<Plinx::CUpdateInfoIcon>();
    auto& box = rig.only<CUpdateMessageBox>();
    ASSERT_TRUE(rig.runUntil([&] { return icon.isVisible(); }));
    // Closing and reopening the editor offers it again, in the new views.
    rig.reopen();
    // Looked up anew, since `icon` and `box` belong to the editor that was closed. `only` also
    // shows that the old views are no longer found beside the new ones.
    auto& again = rig.only<Plinx::CUpdateInfoIcon>();
    ASSERT_TRUE(rig.runUntil([&] { return again.isVisible(); }));
    auto& newBox = rig.only<CUpdateMessageBox>();
    rig.click(UpdateRig::centerOf(again));
    rig.click(newBox.getOkRect().getCenter());
    ASSERT_TRUE(rig.runUntil([&] { return newBox.isVisible(); }));
    EXPECT_EQ(newBox.getMode(), CUpdateMessageBox::kFinished);
    rig.tick(20);
    rig.shoot("finished");
    // A missing file counts as empty bytes, so it shows up as a failed comparison and not as an
    // exception.
    EXPECT_EQ(Core::readFile(getSpecialFolderPath(SpecialFolder::kDesktop) + "YOX Setup.exe").value_or(Core::Bytes{}),
              Core::Bytes(std::begin("installer"), std::end("installer") - 1));
    EXPECT_NE(UpdateRig::lastCheck(), "0");
    (void)box;
}

TEST(UpdateViews, TheDefaultBuildAsksNobody) {
    // The first character tells whether a host is named. With one, the expectations below would
    // not hold, and the test could ask a real server.
    if (*BuildSettings::kUpdateHost)
        GTEST_SKIP() << "this build names an update host";
    // The plain rig, because UpdateRig would set a server and so hide what the build itself does.
    PluginRig rig;
    auto& session = dynamic_cast<CFXEditorWrapper&>(rig.editor()).getUpdateSession();
    EXPECT_EQ(session.getServer().host, "");
    rig.tick(60);
    EXPECT_TRUE(session.isFinished());
    const std::string key = makeRegistryKeyName("DRUMLOCKE", "YOX OKJ");
    // Asks whether the value exists at all, which is stricter than the comparison with "0" in the
    // tests above.
    EXPECT_FALSE(FakeSystem::registryValue(FakeSystem::Hive::kUser, key, "LastUpdateCheck"));
}

TEST(SupportButton, WritesTheReportToTheDesktop) {
    PluginRig rig;
    rig.toggleSysPage();
    // The button's rectangle is relative to the system page, so the page's top is added to get a
    // point in the window. The page must be open before the click.
    rig.click(PluginRig::centerOf(Layout::kSupportButtonRect) +
              CPoint{0, static_cast<double>(Layout::kSysPageRect.top)});
    const std::string desktop = getSpecialFolderPath(SpecialFolder::kDesktop);
    std::string text;
    // The file name goes on after this prefix with a part the test does not know, hence the search
    // through the folder.
    for (const auto& entry : std::filesystem::directory_iterator(desktop))
        if (entry.path().filename().string().starts_with("YOX Distortion_support_"))
            text = std::string(Core::asText(Core::readFile(entry.path().string()).value()));
    ASSERT_FALSE(text.empty());
    // The expected text stops right after "Cont.Locat.: " because the path that follows depends on
    // the computer.
    EXPECT_NE(text.find("Product    : YOX Distortion\nVersion    : 1.0.10\nPlatform   : WIN_64\n\n"
                        "\n-\n- Product specific\n-\n\nCont.Locat.: "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Interface  : VST3\n"), std::string::npos);
}

}  // namespace Moxel
