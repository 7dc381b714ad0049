#pragma once
// Each test gets its own drive C: (a temporary folder) and builds the two
// forms the way the entry point does; they are destroyed after it.

#include "message_recorder.h"

#include "platform/core/native_path.h"
#include "platform/vcl/testing/form_driver.h"
#include "shell/about.h"
#include "shell/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
namespace driver = platform::driver;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        driveC_ = fs::temp_directory_path() / (std::string("kordalen-shell-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(driveC_);
        fs::create_directories(driveC_);
        platform::SetDriveCRoot(driveC_.string());
        // An earlier test's Exit ended the application's loop.
        Application->Initialize();
    }
    void TearDown() override {
        Application->DestroyComponents();
        Form1 = nullptr;
        AboutBox = nullptr;
        platform::SetDriveCRoot("");
        fs::remove_all(driveC_);
    }

    // Start-up steps 2 and 3, and the main window shown as Run shows it.
    void startProgram() {
        Application->CreateForm(Form1);
        Application->CreateForm(AboutBox);
        Form1->Show();
        driver::ProcessEvents();
    }

    fs::path scratchFolder() const { return driveC_ / "KORDALN"; }
    fs::path scratchFile() const { return scratchFolder() / "r.rtf"; }
    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path driveC_;
    MessageRecorder messages_;
};
