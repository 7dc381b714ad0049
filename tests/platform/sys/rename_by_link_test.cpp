// The Linux rename's fallback for file systems without an atomic
// no-replace rename keeps an existing file as well.

#include "platform/sys/posix/rename_by_link.h"
#include "rename_cases.h"

namespace {

TEST(RenameFile, LinkFallbackNeverReplacesEither) {
    CheckRenameCases([](const TempDrive& d) {
        return platform::detail::RenameByLink(d.path("KORDALN/r.rtf").c_str(), d.path("KORDALN/e.rtf").c_str());
    });
}

}  // namespace
