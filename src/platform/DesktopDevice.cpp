#include "platform/DesktopDevice.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/LinkCheck.h"

namespace zel {

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "pt_BR.UTF-8", "pl", "ru_RU@x" name a language; "C", "POSIX", "fil_PH" do not.
std::string TwoLetterLanguage(const char* value) {
  if (!value || !IsAsciiLetter(value[0]) || !IsAsciiLetter(value[1])) return {};
  const char next = value[2];
  if (next != '\0' && next != '_' && next != '.' && next != '@' && next != '-') return {};
  std::string code{value[0], value[1]};
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return code;
}

}  // namespace

DesktopDevice::DesktopDevice(Logger* log, std::string opener)
    : log_(log),
      opener_(std::move(opener)),
      language_(LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LANG"))) {}

std::string DesktopDevice::LanguageFromLocale(const char* lc_all, const char* lang) {
  std::string code = TwoLetterLanguage(lc_all);
  if (code.empty()) code = TwoLetterLanguage(lang);
  return code.empty() ? "pl" : code;
}

bool DesktopDevice::IsWebLink(const std::string& url) {
  return IsLinkWithScheme(url, {"https://", "http://"});
}

std::tm DesktopDevice::LocalNow() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

bool DesktopDevice::OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    // Not the link itself: it came from outside and may carry anything.
    if (log_) log_->Warn("device: refused to open a link that is not http or https");
    return false;
  }

  // Everything the child needs is made before fork: SDL may run threads of its own, and
  // after fork only async-signal-safe calls are allowed.
  std::string program = opener_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};

  // The grandchild reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    if (log_) log_->Warn("device: cannot open a link: pipe failed");
    return false;
  }

  const pid_t child = ::fork();
  if (child < 0) {
    int e = errno;
    ::close(report[0]);
    ::close(report[1]);
    if (log_)
      log_->Warn("device: cannot open a link: " +
                 std::error_code(e, std::generic_category()).message());
    return false;
  }
  if (child == 0) {
    // The child forks once more and leaves at once: the opener is then nobody's child of
    // ours, so it can never linger as a zombie of the game.
    ::close(report[0]);
    const pid_t grandchild = ::fork();
    if (grandchild != 0) {
      if (grandchild < 0) {
        int e = errno;
        (void)!::write(report[1], &e, sizeof e);
      }
      ::_exit(0);
    }
    ::setsid();
    ::execvp(argv[0], argv);
    int e = errno;
    (void)!::write(report[1], &e, sizeof e);
    ::_exit(127);
  }

  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int failure = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    if (log_)
      log_->Warn("device: cannot start " + opener_ + ": " +
                 std::error_code(failure, std::generic_category()).message());
    return false;
  }
  return true;
}

}  // namespace zel
