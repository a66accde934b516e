#include "engine/core/Debug.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through captures; the console only shows what went badly wrong.
    bw::Debug::SetConsoleLevel(bw::LogLevel::Error);
    return RUN_ALL_TESTS();
}
