#pragma once
// A test's form of its own kind, made by the application and shown before
// each test, and freed with the application's components after it.

#include "platform/vcl/application.h"
#include "platform/vcl/testing/form_driver.h"

#include <gtest/gtest.h>

template <class Form>
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application->CreateForm(form_);
        form_->Show();
        platform::driver::ProcessEvents();
    }
    void TearDown() override { platform::Application->DestroyComponents(); }

    Form* form_ = nullptr;
};
