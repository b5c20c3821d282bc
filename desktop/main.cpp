#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "desktop/Program.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with an error the save handles (the old file is
    // kept) instead of the signal killing the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = parseOptions(args);
    if (parsed.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quorvel: %s\n%s", parsed.error.c_str(), usageText().c_str());
        return 2;
    }
    return runProgram(parsed.options, std::cout);
}
