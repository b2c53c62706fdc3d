// The program's data for the rating sweep's tests (units, check values, product database and its
// messages) and a message sink that keeps the boxes' texts among the texts shown; nothing is
// written.
#pragma once

#include <gtest/gtest.h>

#include "frame/program_state.h"
#include "program_data.h"
#include "sweep_support.h"

class SweepProgramData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        frame::SetUiSink(&sink_);
        LoadProgramData();
        frame::g.giUnitSystem = 0;
    }
    static void TearDownTestSuite() {
        CloseProgramData();
        frame::SetUiSink(nullptr);
    }
    void SetUp() override { sweep::ShownTexts().clear(); }
    static inline sweep::QuietSink sink_;
};
