/*
 * Maps an argument to a help or version request through an exact-match table, writes the matching
 * answer and returns the exit code; answerIfCliRequest chains the lookup and the answer so a tool
 * can test each argument in turn.
 */
#include "common/platform/cli_options.h"

#include <algorithm>
#include <iterator>

namespace doz::platform {

namespace {

struct RequestWord {
    std::string_view word;
    CliRequest request;
};

// Matching is exact and case-sensitive: "-H" or "--help=x" asks nothing.
constexpr RequestWord kRequestWords[] = {
    {"--help", CliRequest::Help},
    {"-h", CliRequest::Help},
    {"--version", CliRequest::Version},
};

} // namespace

std::string_view suiteVersion() {
    return DOZ_PROJECT_VERSION;
}

std::optional<CliRequest> cliRequestOf(std::string_view argument) {
    const auto* found = std::find_if(std::begin(kRequestWords), std::end(kRequestWords),
                                     [&](const RequestWord& entry) { return entry.word == argument; });
    if (found == std::end(kRequestWords))
        return std::nullopt;
    return found->request;
}

int answerCliRequest(const CliTool& tool, CliRequest request, std::ostream& out) {
    // Every request other than Help gets the one-line version text.
    if (request == CliRequest::Help)
        out << tool.usage;
    else
        out << tool.name << " (Dozazar) " << suiteVersion() << '\n';
    return kExitHelpOrVersion;
}

std::optional<int> answerIfCliRequest(const CliTool& tool, std::string_view argument, std::ostream& out) {
    const std::optional<CliRequest> request = cliRequestOf(argument);
    // nullopt tells the caller to go on handling the argument itself.
    if (!request)
        return std::nullopt;
    return answerCliRequest(tool, *request, out);
}

int reportUsageError(const CliTool& tool, std::ostream& err, std::string_view problem) {
    if (!problem.empty())
        err << tool.name << ": " << problem << '\n';
    err << tool.usage;
    return kExitUsage;
}

} // namespace doz::platform
