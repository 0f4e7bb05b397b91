/*
 * kRunTool carries the tool's name and help text. parseRunOptions walks the words once: non-option
 * words name the task file, "--" ends options, help and version requests are recorded, and every
 * other option is looked up in kValueOptions, whose take function checks and stores the value. The
 * first mistake found is returned as a UsageProblem. A help or version request is answered even
 * without a task file; otherwise the result is RunOptions with taskPath set.
 */
#include "maker/engine/tools/run_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace doz::enginetools {

const platform::CliTool kRunTool{
    "radezuvi-run",
    "usage: radezuvi-run TASK.tsk [--seconds N] [--count N] [--interval S] [--value V] [--csv FILE]\n"
    "       radezuvi-run --help | --version\n"
    "Runs a saved task on the Radezuvi engine and prints what it produces.\n"
    "  --seconds N   stop after N seconds (a decimal number)\n"
    "  --count N     stop after N reads, data blocks or timer ticks\n"
    "  --interval S  seconds between reads of polling, port and counter tasks (default 0.3)\n"
    "  --value V     the value a voltage, current, port or line output task writes\n"
    "  --csv FILE    write the readings to FILE as CSV instead of printing them; - is\n"
    "                standard output\n"
    "Without --seconds or --count a task runs until Ctrl-C, or until it ends on its own.\n"
    "exit codes: 0 done, 1 the task could not be loaded or run, 2 a wrong command line\n"};

namespace {

// A positive, finite decimal number ("0.5"), whatever the locale.
std::optional<double> positiveDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, trailing characters ("0.5s"), infinity, NaN, zero and negative values all fail.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> positiveWhole(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Zero fails, and so does "-3", because the unsigned parse rejects a sign; values beyond 64
    // bits fail as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

// An option that takes a value: its name and what it does with the value (a problem, or none).
struct ValueOption {
    std::string_view name;
    // Stores the value in the options and returns a problem text, or nullopt when the value was
    // accepted.
    std::function<std::optional<std::string>(RunOptions&, std::string_view)> take;
};

std::optional<std::string> badNumber(std::string_view option, std::string_view text,
                                     std::string_view expected) {
    // For example, badNumber("--count", "abc", "a whole number above 0") gives: --count needs a
    // whole number above 0, not "abc".
    return std::string(option) + " needs " + std::string(expected) + ", not \"" + std::string(text) + "\"";
}

const ValueOption kValueOptions[] = {
    {"--seconds",
     [](RunOptions& options, std::string_view text) -> std::optional<std::string> {
         // The field is set even when parsing fails; the returned problem ends the parse in that
         // case.
         options.seconds = positiveDecimal(text);
         return options.seconds ? std::nullopt : badNumber("--seconds", text, "a number of seconds above 0");
     }},
    {"--count",
     [](RunOptions& options, std::string_view text) -> std::optional<std::string> {
         options.count = positiveWhole(text);
         return options.count ? std::nullopt : badNumber("--count", text, "a whole number above 0");
     }},
    {"--interval",
     [](RunOptions& options, std::string_view text) -> std::optional<std::string> {
         const std::optional<double> interval = positiveDecimal(text);
         if (!interval)
             return badNumber("--interval", text, "a number of seconds above 0");
         options.interval = *interval;
         // This records that the interval was given explicitly, which cannot be told from a given
         // 0.3 otherwise.
         options.intervalGiven = true;
         return std::nullopt;
     }},
    {"--value",
     [](RunOptions& options, std::string_view text) -> std::optional<std::string> {
         // The value is kept as text and not checked here.
         options.value = std::string(text);
         return std::nullopt;
     }},
    {"--csv",
     [](RunOptions& options, std::string_view text) -> std::optional<std::string> {
         // "--csv=" with nothing after it is refused; "-" is accepted and means standard output.
         if (text.empty())
             return std::string("--csv needs a file name");
         options.csvPath = std::string(text);
         return std::nullopt;
     }},
};

const ValueOption* findValueOption(std::string_view name) {
    for (const ValueOption& option : kValueOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

ParsedCommandLine parseRunOptions(std::span<const std::string> args) {
    RunOptions options;
    std::optional<std::string> task;
    std::optional<platform::CliRequest> request;
    std::vector<std::string_view> given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" counts as a word rather than an option, and after "--" every word does.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            // For example, "a.tsk b.tsk" fails here on b.tsk.
            if (task)
                return UsageProblem{"more than one task file: " + *task + " and " + std::string(arg)};
            task = std::string(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (const std::optional<platform::CliRequest> asked = platform::cliRequestOf(arg)) {
            // value_or keeps the request seen first, so a later --help or --version does not
            // replace it.
            request = request.value_or(*asked);
            continue;
        }
        // --name VALUE or --name=VALUE
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const ValueOption* option = findValueOption(name);
        if (!option)
            return UsageProblem{"unknown option " + std::string(name)};
        // Repeats are caught by name, whether each was written with "=" or with a separate word.
        for (const std::string_view seen : given)
            if (seen == name)
                return UsageProblem{std::string(name) + " is given twice"};
        given.push_back(option->name);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is taken as the value even if it starts with '-', so "--value -1"
            // works.
            value = args[++i];
        } else {
            return UsageProblem{std::string(name) + " needs a value"};
        }
        if (std::optional<std::string> problem = option->take(options, value))
            return UsageProblem{*problem};
    }
    // This is reached only after every word has been checked, so "--help --bogus" still reports
    // the unknown option.
    if (request)
        return *request;
    if (!task)
        return UsageProblem{"no task file given"};
    options.taskPath = *task;
    return options;
}

} // namespace doz::enginetools
