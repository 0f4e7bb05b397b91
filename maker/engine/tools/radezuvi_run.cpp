/*
 * runRadezuviRun parses the command line and hands usage mistakes and --help or --version to the
 * platform helpers. Otherwise runWithOptions checks the CSV target first and picks a line or CSV
 * writer. It then runs the task with StopSignals::requested as its stop check while the handlers
 * are installed. After a successful run it replaces the CSV file in one step and flushes standard
 * output.
 */
#include "maker/engine/tools/radezuvi_run.h"

#include "common/platform/file_io.h"
#include "maker/engine/tools/readings.h"
#include "maker/engine/tools/run_options.h"
#include "maker/engine/tools/stop_signals.h"
#include "maker/engine/tools/task_run.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace doz::enginetools {

namespace {

constexpr int kFailed = 1;

// Why `path` cannot take the CSV file, asked before the task runs rather than after it.
std::optional<std::string> csvTargetProblem(const std::filesystem::path& path) {
    std::error_code error;
    // A directory is reported with the EISDIR text before anything runs.
    if (std::filesystem::is_directory(path, error))
        return "cannot write " + path.string() + ": " + std::strerror(EISDIR);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A bare file name is checked against the current folder. Creating the file needs write and
    // search permission on that folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

int runWithOptions(const RunOptions& options, std::ostream& out, std::ostream& err) {
    // "-" sends the CSV to standard output instead of to a file.
    const bool toFile = options.csvPath && *options.csvPath != "-";
    if (toFile)
        if (const std::optional<std::string> problem = csvTargetProblem(*options.csvPath)) {
            err << kRunTool.name << ": " << *problem << '\n';
            return kFailed;
        }
    // The CSV file is written whole when the run ends, through the suite's atomic replace.
    std::ostringstream csv;
    std::unique_ptr<ReadingWriter> writer;
    if (options.csvPath)
        writer = std::make_unique<CsvWriter>(toFile ? csv : out);
    else
        writer = std::make_unique<LineWriter>(out);

    // The handlers stay installed only until this function returns.
    const StopSignals signals;
    const int code = runTask(options, *writer, err, &StopSignals::requested);
    // The file is written only after a run that returned 0, so a failed run does not replace an
    // existing CSV file.
    if (code == 0 && toFile)
        if (const std::optional<std::string> problem =
                platform::replaceFileAtomically(*options.csvPath, csv.str())) {
            err << kRunTool.name << ": " << *problem << '\n';
            return kFailed;
        }
    // A failed flush turns even a successful run into exit code 1.
    if (!out.flush()) {
        err << kRunTool.name << ": cannot write standard output\n";
        return kFailed;
    }
    return code;
}

} // namespace

int runRadezuviRun(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const ParsedCommandLine parsed = parseRunOptions(args);
    if (const auto* problem = std::get_if<UsageProblem>(&parsed))
        return platform::reportUsageError(kRunTool, err, problem->text);
    if (const auto* request = std::get_if<platform::CliRequest>(&parsed))
        return platform::answerCliRequest(kRunTool, *request, out);
    return runWithOptions(std::get<RunOptions>(parsed), out, err);
}

} // namespace doz::enginetools
