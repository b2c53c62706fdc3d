// A test of module routines that reach the mathematics library: the library's object made before
// each test and released after it.
#pragma once

#include <gtest/gtest.h>

#include "automation/create_object.h"
#include "declare.h"

namespace folquin_test {

class MathLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folquin::gMath = automation::CreateObjectFromDll(PROGRAM_DIR "libquantor.so", "cQuantorrary");
    }
    void TearDown() override { folquin::gMath = automation::Object(); }
};

}  // namespace folquin_test
