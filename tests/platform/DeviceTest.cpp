/*
 * Exercises the desktop device's choice of language, its filter on links and the launch of an
 * external opener, then the scripted device's calendar. The opener is a constructor argument, so
 * the tests can pass a harmless command, a script that records its argument, or a path that does
 * not exist. Results are read from return values, the log and that recorded file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/DesktopDevice.h"
#include "platform/ScriptedDevice.h"

namespace zel {
namespace {

// The first value is tried before the second, and one that is unset, empty, C or POSIX gives way
// to the next. Only a two-letter code counts, in lower case, so "PT_br" gives pt while "fil" and
// "p" fall back to pl.
TEST(DesktopDeviceTest, LanguageComesFromTheLocale) {
  struct Case {
    const char* lc_all;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "pl"},        {nullptr, "pt_BR.UTF-8", "pt"},
      {"ru_RU.UTF-8", "pl_PL", "ru"},  {"", "hr_HR.UTF-8", "hr"},
      {"C", "C.UTF-8", "pl"},          {"POSIX", "PT_br", "pt"},
      {nullptr, "fil_PH.UTF-8", "pl"}, {"en", nullptr, "en"},
      {"sr@latin", nullptr, "sr"},     {nullptr, "p", "pl"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopDevice::LanguageFromLocale(c.lc_all, c.lang), c.expected)
        << (c.lc_all ? c.lc_all : "(unset)") << " / " << (c.lang ? c.lang : "(unset)");
}

// The scheme is matched without regard to case, something must follow the slashes, and a space or
// line break anywhere refuses the link.
TEST(DesktopDeviceTest, OnlyWebLinksAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.org/store?id=1&x=2", true},
      {"http://example.org", true},
      {"HTTPS://example.org", true},
      {"http://", false},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopDevice::IsWebLink(c.url), c.ok) << c.url;

  Logger log;
  // This opener would succeed if started, so the false below comes from the link check.
  DesktopDevice device(&log, "true");
  EXPECT_FALSE(device.OpenLink("file:///etc/secret-token"));
  ASSERT_EQ(log.Lines().size(), 1u);
  // The refusal is logged, but without the link's text, which may hold private data.
  EXPECT_EQ(log.Lines()[0].find("secret-token"), std::string::npos);
}

TEST(DesktopDeviceTest, OpenerGetsTheLinkVerbatimWithoutAShell) {
  test::TempDir dir;
  const auto opener = dir.path() / "opener.sh";
  const auto out = dir.path() / "arg.txt";
  // The script writes to a .part file and renames it, so the wait below cannot find a half-written
  // argument.
  test::TempDir::Put(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + out.string() +
                                 ".part\" && mv \"" + out.string() + ".part\" \"" + out.string() +
                                 "\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  Logger log;
  DesktopDevice device(&log, opener.string());
  // A shell would expand or split these characters, so an exact match shows that none was
  // involved.
  const std::string url = "https://example.org/?a=1&b=$(touch${IFS}x);`id`|y'\"*";
  ASSERT_TRUE(device.OpenLink(url)) << (log.Lines().empty() ? "" : log.Lines().back());
  // The opener is no child of ours: nothing is left to reap, so no zombie can linger.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  // OpenLink does not wait for the opener to finish, so the file is polled for up to 500 times 10
  // ms, about 5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(test::TempDir::Slurp(out), url);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(DesktopDeviceTest, MissingOpenerIsReported) {
  Logger log;
  DesktopDevice device(&log, "/nonexistent/zel-opener");
  // A failed start must reach the caller as false, even though the opener is no child of this
  // process.
  EXPECT_FALSE(device.OpenLink("https://example.org"));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
}

TEST(ScriptedDeviceTest, DatesAreWholeCalendarDays) {
  ScriptedDevice device;
  std::tm t = device.LocalNow();
  EXPECT_EQ(t.tm_year + 1900, 2026);
  EXPECT_EQ(t.tm_mon + 1, 12);
  EXPECT_EQ(t.tm_mday, 27);
  EXPECT_EQ(t.tm_hour, 12);
  EXPECT_EQ(t.tm_wday, 0);  // a Sunday
  // tm_yday counts from 0, so 27 December, day 361 of a common year, is 360.
  EXPECT_EQ(t.tm_yday, 360);

  device.SetNow(2027, 3, 1, 8, 30);  // the day after 28 February
  t = device.LocalNow();
  // January's 31 days plus February's 28 put 1 March at 59.
  EXPECT_EQ(t.tm_yday, 59);
  EXPECT_EQ(t.tm_wday, 1);
  EXPECT_EQ(t.tm_min, 30);
}

}  // namespace
}  // namespace zel
