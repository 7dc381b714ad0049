# Settings of the Windows build (a mingw-w64 cross-build, see
# mingw-w64-x86_64.cmake).

# Unicode builds: the program passes its paths to the wide calls, so the
# generic names (CreateFile, ...) mean the wide forms wherever they appear.
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00)

# Programs that the build runs (tests, test discovery) run under Wine in a
# prefix of the build's own, made once, quietly and without asking for a
# display.
set(KORDALEN_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${KORDALEN_WINEPREFIX})

# The program, kordalen.exe, and the test programs at the build folder's
# top, where the installer is made too.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

enable_language(RC)
