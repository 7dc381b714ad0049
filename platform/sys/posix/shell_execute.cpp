#include "platform/sys/shell_execute.h"

#include "platform/core/native_path.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <cerrno>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

// The opener usually hands the file on and exits at once; with no desktop
// it may run the program itself and stay. Waiting this long tells a refusal
// apart from a start without keeping the window unresponsive.
constexpr int kVerdictMilliseconds = 1500;

} // namespace

void SetShellOpener(const char* program) { opener() = program ? program : "xdg-open"; }

int ShellExecuteA(HWND /*parent*/, const char* /*verb*/, const char* file, const char* /*parameters*/,
                  const char* /*directory*/, int /*showCommand*/) {
    if (file == nullptr) return SE_ERR_FNF;
    const auto path = NativePath(file);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return SE_ERR_FNF;

    // Everything the children need is prepared before fork: after it only
    // calls that are safe in a forked child of a threaded process are made.
    const std::string program = opener();
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};

    // Two generations: the middle child reports the opener's verdict (or
    // "still running" after the wait) and exits, so the opener and the
    // program it starts belong to init, never to us as zombies.
    const pid_t middle = ::fork();
    if (middle < 0) return SE_ERR_NOASSOC;
    if (middle == 0) {
        ::setsid();
        const pid_t child = ::fork();
        if (child < 0) ::_exit(3);
        if (child == 0) {
            // The program started must not inherit our windows' connection
            // or open files; only the standard streams go along.
            if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0)
                for (int fd = 3; fd < 1024; ++fd) ::close(fd);
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        const timespec step{0, 20 * 1000 * 1000};
        for (int waited = 0; waited < kVerdictMilliseconds; waited += 20) {
            int status = 0;
            const pid_t done = ::waitpid(child, &status, WNOHANG);
            if (done == child) ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 4);
            ::nanosleep(&step, nullptr);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR) return SE_ERR_NOASSOC;
    }
    if (!WIFEXITED(status)) return SE_ERR_NOASSOC;
    switch (WEXITSTATUS(status)) {
    case 0: return SE_OK;
    case 127: return SE_ERR_FNF;
    default: return SE_ERR_NOASSOC;
    }
}

} // namespace platform
