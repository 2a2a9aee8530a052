// The Qt face's window tests are one program, so that Qt's headers are compiled and the program is linked
// once rather than for each test. Each test class is named after its source file, and the program
// runs the one its first argument names, as QTEST_MAIN would; ctest still runs each class as a test
// of its own, in a process of its own.
#pragma once

#include <QApplication>
#include <QTest>

namespace verolune::testing {

using WindowTestMain = int (*)(int argc, char* argv[]);

// Adds a test class's main under the name of sourceFile (a path, as __FILE__ gives it) without its
// folders and extension. Returns true, to initialise a variable with.
bool addWindowTest(const char* sourceFile, WindowTestMain main);

} // namespace verolune::testing

// In place of QTEST_MAIN(TestObject), with the same application set-up.
#define VEROLUNE_WINDOW_TEST_MAIN(TestObject)                                                                          \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool TestObject##Added                                                                      \
        = verolune::testing::addWindowTest(__FILE__, [](int argc, char* argv[]) {                                      \
              QTest::Internal::callInitMain<TestObject>();                                                             \
              QApplication app(argc, argv);                                                                            \
              app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
              TestObject test;                                                                                         \
              QTEST_SET_MAIN_SOURCE_PATH                                                                               \
              return QTest::qExec(&test, argc, argv);                                                                  \
          });                                                                                                          \
    }
