// The library's tests are a program of their own: one that ends early names
// the test it was in, as the other test programs do.
#include "tests/support/runningtest.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    NameTheRunningTestAtAnEarlyEnd();
    return RUN_ALL_TESTS();
}
