#pragma once
// The message loop, as the program's one thread runs it: the application's
// loop, a form's modal loop nested in it, and the turns of the loop that
// tests take. Keyboard navigation between the controls of a form (Tab,
// Enter on the default button, the arrow keys) is the dialog manager's:
// each message passes IsDialogMessage for its top-level window first.

#include <windows.h>

#include <functional>

namespace platform::win32 {

// Runs until done() answers true; it is asked after each message.
// WM_QUIT ends the loop too (and stays posted for the loops outside).
void RunUntil(const std::function<bool()>& done);

// Handles the messages waiting now, without blocking. False when WM_QUIT
// came.
bool ProcessWaiting();

// A modal loop for the window: every other visible window of the program
// takes no input until done() answers true, then all get it back.
void RunModal(HWND modalWindow, const std::function<bool()>& done);

// Runs action from the message loop when it next turns, whichever loop that
// is (a modal loop started in between, a message box's).
void PostToLoop(std::function<void()> action);

// Makes a loop that waits for messages look at done() again.
void WakeLoop();

// Whether the window is one of the program's forms, whose keyboard
// navigation the dialog manager does.
using FormTest = bool (*)(HWND topLevel);
void SetFormTest(FormTest test);

} // namespace platform::win32
