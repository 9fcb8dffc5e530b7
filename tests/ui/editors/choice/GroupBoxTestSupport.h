#pragma once
// What the group box tests share: a box of 200 x 120 at (10, 10) on a shown aqua form, and its picture.

#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/TestForms.h"
#include "ui/editors/choice/uiGroupBox.h"
#include "vcl/forms/Form.h"

#include <gtest/gtest.h>
#include <memory>

namespace ui_test {

class GroupBoxOnFormTest : public testing::Test {
protected:
    TFormPtr<vcl::TForm> Form = ShowNewTestForm(320, 220);
    ui::TuiGroupBox* Box = nullptr;

    void SetUp() override {
        Form->SetColor(vcl::clAqua);
        Box = new ui::TuiGroupBox(Form.get());
        Box->SetParent(Form.get());
        Box->SetBounds(10, 10, 200, 120);
    }
    // The box painted into a surface of its size.
    std::unique_ptr<TDibSurface> Paint() {
        auto surface = std::make_unique<TDibSurface>(Box->Width(), Box->Height());
        PaintControl(*Box, *surface);
        return surface;
    }
};

} // namespace ui_test
