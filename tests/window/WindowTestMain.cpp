// The window tests' program: its first argument names the test file to run (tst_game), the rest
// go to Qt Test, under the QApplication QTEST_MAIN would make.
#include "WindowTestMain.h"

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vx::test {
namespace {

std::map<std::string, WindowTestRun>& windowTests() {
    static std::map<std::string, WindowTestRun> tests;
    return tests;
}

} // namespace

bool registerWindowTest(const char* file, WindowTestRun run) {
    std::string name = file;
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    return windowTests().emplace(name, run).second;
}

} // namespace vx::test

int main(int argc, char* argv[]) {
    const auto& tests = vx::test::windowTests();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options]; the tests:\n", argv[0]);
        for (const auto& [name, run] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return test->second(count, args.data());
}
