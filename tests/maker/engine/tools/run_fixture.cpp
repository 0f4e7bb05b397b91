/*
 * Runs radezuvi-run inside the test process, with string streams in place of standard output and
 * error. Writes task files into a test folder and takes printed lines apart with regular
 * expressions. valueLine and blockLine return nullopt for any line that does not match in full.
 */
#include "run_fixture.h"

#include "maker/engine/tools/radezuvi_run.h"
#include "tests/support/files.h"

#include <regex>
#include <sstream>

namespace doz::enginetools::test {

std::vector<std::string> ToolRun::lines() const {
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

ToolRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    // The output text is captured only after runRadezuviRun returns.
    run.exitCode = runRadezuviRun(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::filesystem::path writeTask(const doz::test::TempFolder& folder, const std::string& name,
                                const doz::test::TaskRecord& task) {
    return folder.write(name, doz::test::taskFileText(task));
}

std::optional<ValueLine> valueLine(const std::string& line) {
    // The channel is matched lazily up to the first space that lets the rest match. The value may
    // carry " (90)". The unit, if present, is V, mA or events, and an optional "written" may
    // follow. The time must have exactly three decimals.
    static const std::regex form(
        R"(^(.+?) (\S+(?: \([0-9]+\))?)(?: (V|mA|events))?(?: written)? at ([0-9]+\.[0-9]{3}) s$)");
    std::smatch match;
    if (!std::regex_match(line, match, form))
        return std::nullopt;
    // An unmatched unit group gives an empty string.
    return ValueLine{match[1], match[2], match[3], std::stod(match[4])};
}

std::optional<BlockLine> blockLine(const std::string& line) {
    static const std::regex form(
        R"(^(.+?) min (-?[0-9.]+) mean (-?[0-9.]+) max (-?[0-9.]+)(?: ([A-Za-z]+))? \(([0-9]+) samples\) at ([0-9]+\.[0-9]{3}) s$)");
    std::smatch match;
    if (!std::regex_match(line, match, form))
        return std::nullopt;
    return BlockLine{match[1], std::stod(match[2]),  std::stod(match[3]), std::stod(match[4]),
                     match[5], std::stoul(match[6]), std::stod(match[7])};
}

} // namespace doz::enginetools::test
