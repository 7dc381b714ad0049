// Stands in for the word processor in the tests under Wine: registered in
// the test's own prefix as the program that opens .rtf files, it appends
// the path the shell hands it, in UTF-8, to C:\opened.txt, one line for
// each time it is started.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    int size = WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return 3;
    std::string line(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, line.data(), size, nullptr, nullptr);
    line.back() = '\n';
    HANDLE log = CreateFileW(L"C:\\opened.txt", FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return 4;
    DWORD written = 0;
    BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(log);
    return ok && written == line.size() ? 0 : 5;
}
