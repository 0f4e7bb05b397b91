/*
 * Runs the generator from the command line: it parses the arguments, reads a JSON record from a
 * file or standard input, hands it to CodeGenerator and turns the outcome into an exit code.
 * ParseArguments fills Options first, and a --help or --version request skips everything else. The
 * generated text goes to a ".txt" file or to standard output, and the record as generation left it
 * can follow as JSON. Messages go to err, so standard output carries only the generated text, the
 * record or a help or version answer.
 */
#include "viruveza/generators/cli/gen_command.h"

#include "common/platform/cli_options.h"
#include "viruveza/generators/cli/record_json.h"
#include "viruveza/generators/code_generator.h"
#include "viruveza/generators/output_path.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace doz::generators {

namespace {

using platform::CliRequest;

// The usage-error path returns what the platform helper returns, so the header's ExitUsage and the
// platform's usage code must agree.
static_assert(ExitUsage == platform::kExitUsage);

// Name and usage text given to the platform helpers for --help, --version and usage errors.
constexpr platform::CliTool Tool{
    "ruzidavidez-gen",
    "usage: ruzidavidez-gen RECORD.json -o OUT [--print-record]\n"
    "       ruzidavidez-gen RECORD.json --print-record\n"
    "       ruzidavidez-gen --help | --version\n"
    "  RECORD.json     the generation record as JSON; - reads standard input\n"
    "  -o OUT          write the generated C file to OUT, with \".txt\" appended unless the\n"
    "                  name holds \".txt\"; -o - writes it to standard output\n"
    "  --print-record  print the record, as generation left it, as JSON on standard output\n"
    "exit codes: 0 written, 1 bad input, 2 the record generates nothing or a wrong command line\n"};

struct Options {
    std::string recordPath;
    std::optional<std::string> output;
    bool printRecord = false;
    std::optional<CliRequest> request; // --help or --version, which leave the rest unread
};

// Fills `options`, or returns what is wrong with the arguments.
std::optional<std::string> ParseArguments(std::span<const std::string> args, Options& options) {
    std::optional<std::string> record;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // value_or keeps the first request, so in "--version --help" the version is answered.
        if (const std::optional<CliRequest> request = platform::cliRequestOf(arg)) {
            options.request = options.request.value_or(*request);
        } else if (arg == "--print-record") {
            options.printRecord = true;
        } else if (arg == "-o") {
            // A trailing "-o" has no path to take.
            if (i + 1 == args.size())
                return "-o needs an output path";
            if (options.output)
                return "-o is given twice";
            // ++i consumes the path, so "-o -" takes "-" as the path and not as an option.
            options.output = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else if (record) {
            return "more than one record file: " + *record + " and " + arg;
        } else {
            record = arg;
        }
    }
    // A help or version request skips the remaining checks, so "--help" alone needs no record.
    if (options.request)
        return std::nullopt;
    if (!record)
        return "no record file given";
    if (!options.output && !options.printRecord)
        return "nothing to do: give -o OUT or --print-record";
    // With no -o the optional compares unequal to "-", so --print-record alone passes.
    if (options.output == "-" && options.printRecord)
        return "-o - and --print-record would both write to standard output";
    options.recordPath = *record;
    return std::nullopt;
}

// The whole record text, or nothing with errno telling why.
std::optional<std::string> ReadAll(const std::string& path, std::istream& in) {
    // "-" reads the whole of `in` up to its end.
    if (path == "-")
        return std::string(std::istreambuf_iterator<char>(in), {});
    std::error_code error;
    // A failed check counts as not a directory, and the open below then fails instead; EISDIR
    // gives the caller's strerror a reason for a directory path.
    if (std::filesystem::is_directory(path, error)) {
        errno = EISDIR;
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int RunGenCommand(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options options;
    if (const std::optional<std::string> problem = ParseArguments(args, options))
        return platform::reportUsageError(Tool, err, *problem);
    if (options.request)
        return platform::answerCliRequest(Tool, *options.request, out);

    const std::optional<std::string> json = ReadAll(options.recordPath, in);
    if (!json) {
        // strerror(errno) relies on ReadAll having left errno set by the failure.
        err << "ruzidavidez-gen: cannot read " << options.recordPath << ": " << std::strerror(errno) << "\n";
        return ExitBadInput;
    }
    GenerationRequest request;
    try {
        request = ParseRecordJson(*json);
    } catch (const RecordError& error) {
        err << "ruzidavidez-gen: " << options.recordPath << ": " << error.what() << "\n";
        return ExitBadInput;
    }

    CodeGenerator generator(request.record);
    // Only a real file path goes through generate(), which writes `path`; for "-" or for
    // --print-record alone, build() fills `text` in memory, so generation still runs and the
    // printed record shows what it left.
    const bool toFile = options.output && *options.output != "-";
    const std::filesystem::path path = toFile ? WithTxtExtension(*options.output) : std::filesystem::path();
    std::string text;
    const GenerateResult result =
        toFile ? generator.generate(request.line, path) : generator.build(request.line, text);
    if (result.ok() && options.output == "-")
        out << text;
    // The record is printed even when generation failed.
    if (options.printRecord)
        out << RecordToJson(request.line, request.record) << "\n";
    // One flush check covers both writes above; a failure ends with bad input whatever generation
    // returned.
    if (!out.flush()) {
        err << "ruzidavidez-gen: cannot write standard output\n";
        return ExitBadInput;
    }

    // Generated gives 0 and NothingGenerated 2; WriteFailed, like any status not listed, drops to
    // the message below and exit 1.
    switch (result.status) {
    case GenerateStatus::Generated:
        if (toFile)
            err << "ruzidavidez-gen: wrote " << path.string() << "\n";
        return ExitWritten;
    case GenerateStatus::NothingGenerated:
        err << "ruzidavidez-gen: nothing generated: " << result.message << "\n";
        return ExitNothingGenerated;
    case GenerateStatus::WriteFailed:
        break;
    }
    err << "ruzidavidez-gen: " << result.message << "\n";
    return ExitBadInput;
}

} // namespace doz::generators
