// What Send to Word does on disk, with the program's own paths: the scratch
// folder, the scratch file, and its move to the caption's name. Prints the
// system's ANSI code page, so the test can tell the locale it ran under.
// Usage: export_name_probe CAPTION_IN_UTF8

#include "platform/core/ansi_string.h"
#include "platform/sys/files.h"

#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const std::wstring wide = argv[1];
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string caption(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), caption.data(), n, nullptr, nullptr);

    std::printf("ANSI code page %u\n", ::GetACP());
    platform::CreateDir("C:\\KORDALN");
    platform::WriteWholeFile("c:\\KORDALN\\r.rtf", "{\\rtf1 probe}");
    const bool moved =
        platform::RenameFile("c:\\KORDALN\\r.rtf", "c:\\KORDALN\\" + platform::Utf8ToAnsi(caption) + ".rtf");
    return moved ? 0 : 1;
}
