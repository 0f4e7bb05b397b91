// The suite's version as the top-level CMakeLists.txt declares it in project(), read from the
// source, so a test of a --version answer does not take the program's word for it.
#pragma once

#include <string>

namespace doz::test {

// "1.52" for project(Dozazar VERSION 1.52 ...); empty when the declaration cannot be found.
std::string ProjectVersion();

} // namespace doz::test
