#pragma once
// Each test gets its own drive C: and builds the two forms the way the
// entry point does; they are destroyed after it.

#include "message_recorder.h"
#include "temp_drive.h"

#include "platform/vcl/testing/form_driver.h"
#include "shell/about.h"
#include "shell/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
namespace driver = platform::driver;

class ShellTest : public ::testing::Test {
protected:
    // An earlier test's Exit ended the application's loop.
    void SetUp() override { Application->Initialize(); }
    void TearDown() override {
        Application->DestroyComponents();
        Form1 = nullptr;
        AboutBox = nullptr;
    }

    // Start-up steps 2 and 3, and the main window shown as Run shows it.
    void startProgram() {
        Application->CreateForm(Form1);
        Application->CreateForm(AboutBox);
        Form1->Show();
        driver::ProcessEvents();
    }

    fs::path scratchFolder() const { return drive_.path("KORDALN"); }
    fs::path scratchFile() const { return drive_.path("KORDALN/r.rtf"); }

    TempDrive drive_;
    MessageRecorder messages_;
};
