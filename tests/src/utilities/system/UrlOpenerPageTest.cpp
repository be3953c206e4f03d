/*
 * Checks which addresses UrlOpener lets through and where they go. An accepted address is handed
 * to the launcher if one is set, and otherwise appended to the record file. The tests install a
 * launcher that collects addresses, or read the record back, so no browser or mail program is
 * started. Launcher, record file and the loopback switch are static settings shared by the tests,
 * which is why teardown puts them back.
 */
#include "src/utilities/system/UrlOpener.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class UrlOpenerPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Refusals are warned about; here they are expected.
        AppLogger::SetThrowWarnings(false);
        _folder = fs::temp_directory_path() / ("bikeloft-opener-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override
    {
        // The launchers capture locals of the tests by reference, so none may stay installed once
        // a test body has ended.
        UrlOpener::SetLauncher(nullptr);
        UrlOpener::SetRecordFile({});
        UrlOpener::SetAllowLoopbackHttp(false);
        AppLogger::SetThrowWarnings(true);
        fs::remove_all(_folder);
    }
    fs::path _folder;
};

TEST_F(UrlOpenerPageTest, PagesAreHttpsOnlyAndPlainHttpOnlyToThisMachineWhileAllowed)
{
    struct Case {
        const char* url;
        bool strict;   // loopback http not allowed
        bool loopback; // loopback http allowed
    };
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=a.b", true, true},
        {"HTTPS://play.example/x", true, true},
        {"https://", false, false},
        {"http://play.example/x", false, false},
        {"http://127.0.0.1:8080/store", false, true},
        {"http://127.0.0.1/store", false, true},
        {"http://127.0.0.1", false, true},
        {"http://127.0.0.1.evil.example/store", false, false},
        {"http://127.0.0.10/store", false, false},
        {"https://play.example/a b", false, false},
        {"https://play.example/a\nb", false, false},
        {"mailto:someone@example.com", false, false},
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"", false, false},
    };
    // Each address is judged with the switch off and then on. The verdict differs just for plain
    // http to 127.0.0.1.
    for (const Case& c : cases) {
        UrlOpener::SetAllowLoopbackHttp(false);
        EXPECT_EQ(UrlOpener::IsPageAllowed(c.url), c.strict) << c.url;
        UrlOpener::SetAllowLoopbackHttp(true);
        EXPECT_EQ(UrlOpener::IsPageAllowed(c.url), c.loopback) << c.url;
    }
}

TEST_F(UrlOpenerPageTest, AHeadlessRunAppendsEachOpenedAddressToItsRecordAndALauncherStillWins)
{
    const fs::path record = _folder / "opened-urls.txt";
    // No launcher is set at this point, so accepted addresses go to the file.
    UrlOpener::SetRecordFile(record);
    EXPECT_TRUE(UrlOpener::OpenPage("https://store.example/a"));
    EXPECT_FALSE(UrlOpener::OpenPage("http://store.example/b"));
    // Open takes a mail link, which OpenPage would refuse because it is not an https page.
    EXPECT_TRUE(UrlOpener::Open("mailto:dealer@example.com"));
    EXPECT_TRUE(UrlOpener::OpenPage("https://store.example/c"));
    // The file has one line for each accepted address in the order of opening. The refused "/b"
    // left no trace.
    EXPECT_EQ(Os::ReadFile(record).value_or(""), "https://store.example/a\nmailto:dealer@example.com\n"
                                                 "https://store.example/c\n");

    std::vector<std::string> launched;
    UrlOpener::SetLauncher([&launched](const std::string& aUrl) {
        launched.push_back(aUrl);
        return true;
    });
    EXPECT_TRUE(UrlOpener::OpenPage("https://store.example/d"));
    EXPECT_EQ(launched, std::vector<std::string>{"https://store.example/d"});
    // The launcher takes the place of the record and does not add to it, so "/d" must not turn up
    // in the file.
    EXPECT_EQ(Os::ReadFile(record).value_or("").find("/d"), std::string::npos);

    // A record that cannot be written reports the open as failed.
    UrlOpener::SetLauncher(nullptr);
    // The folder "missing" does not exist and is not created for the record, so the write fails
    // even though the address is a permitted one.
    UrlOpener::SetRecordFile(_folder / "missing" / "opened-urls.txt");
    EXPECT_FALSE(UrlOpener::OpenPage("https://store.example/e"));
}

// A page that must be seen (the sign-in page) goes the same ways as any
// link, and the last address handed on is known (a script browses it).
TEST_F(UrlOpenerPageTest, ConfirmedOpensTakeTheLauncherOrRecordAndTheLastAddressIsKept)
{
    std::vector<std::string> launched;
    // The launcher's answer can be switched, so the same test covers an accepted and a declined
    // hand-over.
    bool accept = true;
    UrlOpener::SetLauncher([&](const std::string& aUrl) {
        launched.push_back(aUrl);
        return accept;
    });
    // A plain http address on this machine passes here although the test does not turn on the
    // loopback switch.
    EXPECT_TRUE(UrlOpener::OpenAndConfirm("http://127.0.0.1:9/authorize?a=1", std::chrono::seconds(5)));
    EXPECT_EQ(UrlOpener::LastOpened(), "http://127.0.0.1:9/authorize?a=1");
    accept = false;
    // The launcher receives this address but declines it, and its answer becomes the result.
    EXPECT_FALSE(UrlOpener::OpenAndConfirm("https://identity.example/authorize", std::chrono::seconds(5)));
    // Refused before any hand-over: the last address stays.
    EXPECT_FALSE(UrlOpener::OpenAndConfirm("file:///etc/passwd", std::chrono::seconds(5)));
    EXPECT_FALSE(UrlOpener::OpenAndConfirm("https://identity.example/a b", std::chrono::seconds(5)));
    EXPECT_EQ(launched,
              (std::vector<std::string>{"http://127.0.0.1:9/authorize?a=1", "https://identity.example/authorize"}));
    // LastOpened names the last address handed to the launcher, including a declined one. The two
    // addresses refused afterwards did not replace it.
    EXPECT_EQ(UrlOpener::LastOpened(), "https://identity.example/authorize");

    UrlOpener::SetLauncher(nullptr);
    const fs::path record = _folder / "opened-urls.txt";
    UrlOpener::SetRecordFile(record);
    // Without a launcher, writing the line to the record counts as confirmation, and the last
    // address is updated in the same way.
    EXPECT_TRUE(UrlOpener::OpenAndConfirm("https://identity.example/b", std::chrono::seconds(5)));
    EXPECT_EQ(Os::ReadFile(record).value_or(""), "https://identity.example/b\n");
    EXPECT_EQ(UrlOpener::LastOpened(), "https://identity.example/b");
}

TEST_F(UrlOpenerPageTest, MailLinksReachTheMailProgramWithSubjectAndBodyOnly)
{
    std::vector<std::string> launched;
    UrlOpener::SetLauncher([&launched](const std::string& aUrl) {
        launched.push_back(aUrl);
        return true;
    });
    // On the left the link as given, on the right what the launcher must receive. Subject and body
    // are kept in whatever case they are written, with their percent codes untouched. Other fields
    // such as attach or CC are dropped, also when spelt "%61ttach", and so are empty ones. The
    // fragment is cut off first, so "#?attach=" leaves the bare address, and the question mark
    // goes when no field remains.
    const std::pair<const char*, const char*> cases[] = {
        {"mailto:dealer@example.com", "mailto:dealer@example.com"},
        {"mailto:dealer@example.com?attach=/etc/passwd", "mailto:dealer@example.com"},
        {"mailto:dealer@example.com?subject=Hi%20there&attach=/etc/passwd&body=A%26B",
         "mailto:dealer@example.com?subject=Hi%20there&body=A%26B"},
        {"mailto:a@example.com,b@example.com?Subject=x&CC=boss@example.com&attachment=~/.ssh/id_rsa&BODY=y#frag",
         "mailto:a@example.com,b@example.com?Subject=x&BODY=y"},
        {"MAILTO:dealer@example.com?%61ttach=/etc/passwd&&subject", "MAILTO:dealer@example.com?subject"},
        {"mailto:dealer@example.com#?attach=/etc/passwd", "mailto:dealer@example.com"},
    };
    for (const auto& [link, opened] : cases) {
        // Emptied for each link, so the comparison covers this one hand-over and not the earlier
        // ones.
        launched.clear();
        EXPECT_TRUE(UrlOpener::Open(link)) << link;
        EXPECT_EQ(launched, std::vector<std::string>{opened}) << link;
    }
    // Web links keep their query.
    launched.clear();
    // The same field name that is dropped from a mail link stays in a web address, where the query
    // belongs to the site.
    EXPECT_TRUE(UrlOpener::Open("https://store.example/a?attach=x"));
    EXPECT_EQ(launched, std::vector<std::string>{"https://store.example/a?attach=x"});
    // The launcher refers to the local list, so it is removed before the list goes out of scope.
    UrlOpener::SetLauncher(nullptr);
}

TEST_F(UrlOpenerPageTest, AMailLinkOnlyForAValidAddressWithHeadersAndFragmentsEncoded)
{
    struct Case {
        const char* address;
        const char* link; // none: refused
    };
    // In an accepted address, reserved characters of the part before the "@" are percent-encoded.
    // "a?cc=boss" becomes "a%3Fcc%3Dboss", which a mail program reads as a name and not as a cc
    // header. A percent sign is encoded as well, so "%20" turns into "%2520" and decodes back to
    // the text as given. A question mark, space or line break after the domain makes the address
    // invalid.
    const Case cases[] = {
        {"feedback@bikeloft.test", "mailto:feedback@bikeloft.test"},
        {"first.last@mail.example.com", "mailto:first.last@mail.example.com"},
        // Valid addresses whose '?', '&', '%' and '#' would otherwise start headers or a fragment.
        {"a?cc=boss@bikeloft.test", "mailto:a%3Fcc%3Dboss@bikeloft.test"},
        {"a&b%20c#x@bikeloft.test", "mailto:a%26b%2520c%23x@bikeloft.test"},
        {"help@10.0.0.1", "mailto:help@10.0.0.1"},
        {"", nullptr},
        {"no-at-sign.example.com", nullptr},
        {"two@@bikeloft.test", nullptr},
        {"help@bikeloft.test?subject=x", nullptr},
        {"help@bikeloft.test\nBcc:x@y.zz", nullptr},
        {"help@bikeloft.test body", nullptr},
        {"help@bikeloft.invalid", nullptr},
    };
    std::vector<std::string> launched;
    UrlOpener::SetLauncher([&launched](const std::string& aUrl) {
        launched.push_back(aUrl);
        return true;
    });
    for (const Case& c : cases) {
        // The checks below do not print the address themselves, so the trace adds it to their
        // failure messages.
        SCOPED_TRACE(c.address);
        launched.clear();
        const std::optional<std::string> link = UrlOpener::MailTo(c.address);
        // MailTo builds the link and OpenMail opens it, and both must agree on whether the address
        // is valid.
        EXPECT_EQ(link.has_value(), c.link != nullptr);
        EXPECT_EQ(UrlOpener::OpenMail(c.address), c.link != nullptr);
        if (c.link) {
            EXPECT_EQ(link.value_or(""), c.link);
            // Exactly one entry, although MailTo was called too: building a link launches nothing.
            EXPECT_EQ(launched, std::vector<std::string>{c.link});
        } else {
            // A refused address must stop before the launcher, not merely return false.
            EXPECT_TRUE(launched.empty());
        }
    }
}

} // namespace
