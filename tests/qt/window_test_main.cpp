/*
 * Maps test names to their main functions, filled by registrations during static initialisation;
 * main then runs the one named, or lists them all and returns 2.
 */
#include "window_test_main.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace verolune::testing {

namespace {

std::map<std::string, WindowTestMain>& windowTests()
{
    // Built on first call, as registrations in other source files may run before this file's own
    // globals exist.
    static std::map<std::string, WindowTestMain> tests;
    return tests;
}

} // namespace

bool addWindowTest(const char* sourceFile, WindowTestMain main)
{
    std::string name = sourceFile;
    // Without a separator, npos + 1 wraps to 0 and nothing is cut; "qt/a_test.cpp" becomes
    // "a_test.cpp", then "a_test".
    name.erase(0, name.find_last_of("/\\") + 1);
    name.erase(name.find('.'));
    windowTests().emplace(name, main);
    return true;
}

} // namespace verolune::testing

// verolune_qt_window_tests TEST [Qt Test's options and test functions]
int main(int argc, char* argv[])
{
    const auto& tests = verolune::testing::windowTests();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test's options and test functions]\nTEST is one of:\n", argv[0]);
        for (const auto& [name, main] : tests) {
            std::fprintf(stderr, "  %s\n", name.c_str());
        }
        return 2;
    }
    // Qt Test reads the rest as its own command line.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    // The count leaves out TEST and the closing null: argc 3 gives 2.
    return test->second(argc - 1, arguments.data());
}
