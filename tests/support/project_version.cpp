/*
 * Reads the top-level CMake file and takes the version from project(Dozazar VERSION …) with a
 * regex. It returns an empty string when no match is found.
 */
#include "tests/support/project_version.h"

#include "tests/support/files.h"

#include <regex>

namespace doz::test {

std::string ProjectVersion() {
    const std::string text = ReadFile(DOZ_TOP_CMAKELISTS);
    static const std::regex declaration(R"(project\(\s*Dozazar\s+VERSION\s+([0-9][0-9.]*))");
    std::smatch match;
    return std::regex_search(text, match, declaration) ? match[1].str() : std::string();
}

} // namespace doz::test
