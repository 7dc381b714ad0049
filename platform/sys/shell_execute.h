#pragma once
// Opening a file with the desktop's default program for its type.

namespace platform {

using HWND = void*; // as the form classes declare it

constexpr int SW_RESTORE = 9;

// Results above 32 mean success, as on Windows.
constexpr int SE_ERR_FNF = 2;      // the file is not there
constexpr int SE_ERR_NOASSOC = 31; // nothing could open it
constexpr int SE_OK = 42;

// Asks the desktop to open the file (a program path) with the program it
// associates with the file's type, and does not wait for that program.
// Windows: ShellExecuteW with the same arguments, the texts converted from
// code page 1251. Linux: the file, mapped to its native path, goes to the
// desktop's opener, xdg-open, as a single argument: no command line is
// built, so no caption can inject anything; it waits a moment only for the
// opener's own verdict, so that a missing association is reported, and
// the verb, parameters, folder and show command are accepted for their
// Windows meaning and do not change that.
int ShellExecuteA(HWND parent, const char* verb, const char* file, const char* parameters, const char* directory,
                  int showCommand);

// The program that opens files in place of the desktop's choice; tests
// point it at a recorder, null restores the desktop's. It gets the file's
// path as its one argument.
void SetShellOpener(const char* program);

} // namespace platform
