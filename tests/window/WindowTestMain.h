// Every window test but the pictures' is one test class in a file of its own, built into one
// program (window_tests): each file names its class once with VORNIX_WINDOW_TEST, and ctest runs
// the program with the file's name (window_tests tst_game), one process per file as before.
#pragma once

#include <QTest>

namespace vx::test {

using WindowTestRun = int (*)(int argc, char** argv);
// Files the test class a file runs under its file's name (tst_game for .../tst_game.cpp).
bool registerWindowTest(const char* file, WindowTestRun run);

} // namespace vx::test

// What QTEST_MAIN does with its class once the program has its QApplication.
#define VORNIX_WINDOW_TEST(TestClass)                                                           \
    namespace {                                                                                \
    const bool filed##TestClass = vx::test::registerWindowTest(__FILE__, [](int argc, char** argv) { \
        TestClass test;                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&test, argc, argv);                                                \
    });                                                                                        \
    }
