#pragma once
// The system's headers for the Win32 backend. Inside namespace platform the
// name HWND is the class library's opaque handle (types.h); in this
// backend it is the system's.
//
// Include after the platform's headers: <windows.h> defines macros named
// like the platform's MB_ and ID constants.

#include <windows.h>

namespace platform::win32 {
using ::HWND;
}
