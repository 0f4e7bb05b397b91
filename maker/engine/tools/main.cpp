// radezuvi-run: runs a saved task file on the Radezuvi engine without a window.

#include "maker/engine/tools/radezuvi_run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return doz::enginetools::runRadezuviRun(args, std::cout, std::cerr);
}
