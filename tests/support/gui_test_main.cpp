// main() of every suite that shows forms or lays out text: the toolkit
// starts once, headless unless QT_QPA_PLATFORM says otherwise, and the
// application is initialised as the program's entry point does it.

#include "platform/vcl/application.h"
#include "platform/vcl/testing/form_driver.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::driver::StartToolkit();
    platform::Application->Initialize();
    return RUN_ALL_TESTS();
}
