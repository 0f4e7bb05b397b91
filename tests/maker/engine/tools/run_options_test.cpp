// The command line of radezuvi-run: each option in both spellings, and every mistake named.
#include "maker/engine/tools/run_options.h"

#include <gmock/gmock.h>

namespace doz::enginetools::test {
namespace {

using ::testing::HasSubstr;

// The result is a variant: RunOptions, a UsageProblem or a platform::CliRequest.
ParsedCommandLine parse(std::vector<std::string> args) {
    return parseRunOptions(args);
}

// A UsageProblem becomes a test failure with its text. Default RunOptions are returned for any
// non-RunOptions result, so the caller's checks still run.
RunOptions options(std::vector<std::string> args) {
    const ParsedCommandLine parsed = parse(std::move(args));
    if (const auto* problem = std::get_if<UsageProblem>(&parsed))
        ADD_FAILURE() << problem->text;
    return std::holds_alternative<RunOptions>(parsed) ? std::get<RunOptions>(parsed) : RunOptions{};
}

// Returns "<no problem>" when parsing succeeded, so EXPECT_EQ shows that outright.
std::string problem(std::vector<std::string> args) {
    const ParsedCommandLine parsed = parse(std::move(args));
    const auto* found = std::get_if<UsageProblem>(&parsed);
    return found ? found->text : "<no problem>";
}

TEST(RunOptions, ATaskAloneRunsUntilStoppedWithTheDefaultInterval) {
    const RunOptions run = options({"Level.tsk"});
    EXPECT_EQ(run.taskPath, "Level.tsk");
    EXPECT_FALSE(run.seconds);
    EXPECT_FALSE(run.count);
    // The interval defaults to 0.3, while intervalGiven keeps that default apart from an explicit
    // --interval 0.3.
    EXPECT_DOUBLE_EQ(run.interval, 0.3);
    EXPECT_FALSE(run.intervalGiven);
    EXPECT_FALSE(run.value);
    EXPECT_FALSE(run.csvPath);
}

TEST(RunOptions, EveryOptionWithItsValueApartOrAfterAnEqualsSign) {
    // The task comes last in one list and first in the other. "-1.25" after --value is taken as
    // the value and not as an option.
    for (const auto& args :
         {std::vector<std::string>{"--seconds", "2.5", "--count", "7", "--interval", "0.05", "--value",
                                   "-1.25", "--csv", "out.csv", "T.tsk"},
          std::vector<std::string>{"T.tsk", "--seconds=2.5", "--count=7", "--interval=0.05", "--value=-1.25",
                                   "--csv=out.csv"}}) {
        const RunOptions run = options(args);
        EXPECT_EQ(run.taskPath, "T.tsk");
        EXPECT_EQ(run.seconds, 2.5);
        EXPECT_EQ(run.count, 7u);
        EXPECT_DOUBLE_EQ(run.interval, 0.05);
        EXPECT_TRUE(run.intervalGiven);
        // --value is kept as text, unparsed.
        EXPECT_EQ(run.value, "-1.25");
        EXPECT_EQ(run.csvPath, "out.csv");
    }
}

TEST(RunOptions, CsvDashIsStandardOutputAndDashDashEndsTheOptions) {
    EXPECT_EQ(options({"T.tsk", "--csv", "-"}).csvPath, "-");
    // After "--", a word starting with '-' is the task path.
    EXPECT_EQ(options({"--", "-odd name.tsk"}).taskPath, "-odd name.tsk");
}

TEST(RunOptions, HelpAndVersionWinOverTheRest) {
    // -h is the short spelling. Help and version are returned even alongside a task and other
    // options.
    EXPECT_EQ(std::get<platform::CliRequest>(parse({"--help"})), platform::CliRequest::Help);
    EXPECT_EQ(std::get<platform::CliRequest>(parse({"T.tsk", "-h"})), platform::CliRequest::Help);
    EXPECT_EQ(std::get<platform::CliRequest>(parse({"--version", "T.tsk", "--count", "2"})),
              platform::CliRequest::Version);
}

TEST(RunOptions, MistakesSayWhatIsWrong) {
    EXPECT_EQ(problem({}), "no task file given");
    EXPECT_EQ(problem({"--count", "2"}), "no task file given");
    EXPECT_EQ(problem({"A.tsk", "B.tsk"}), "more than one task file: A.tsk and B.tsk");
    EXPECT_EQ(problem({"T.tsk", "--minutes", "2"}), "unknown option --minutes");
    EXPECT_EQ(problem({"T.tsk", "-x"}), "unknown option -x");
    EXPECT_EQ(problem({"T.tsk", "--seconds"}), "--seconds needs a value");
    // A repeat is caught across both spellings.
    EXPECT_EQ(problem({"T.tsk", "--count", "2", "--count=3"}), "--count is given twice");
    // An empty value after '=' is refused.
    EXPECT_EQ(problem({"T.tsk", "--csv="}), "--csv needs a file name");
}

TEST(RunOptions, NumbersMustBePositiveAndWhole) {
    // Refused values: zero, negative, not a number, a comma decimal, a trailing unit, empty, inf,
    // nan and the overflowing 1e999.
    for (const char* bad : {"0", "-1", "abc", "1,5", "2s", "", "inf", "nan", "1e999"})
        EXPECT_THAT(problem({"T.tsk", "--seconds", bad}),
                    HasSubstr("--seconds needs a number of seconds above 0"))
            << bad;
    // 18446744073709551616 is 2^64, one past the largest 64-bit unsigned value.
    for (const char* bad : {"0", "-2", "1.5", "x", "18446744073709551616"})
        EXPECT_THAT(problem({"T.tsk", "--count", bad}), HasSubstr("--count needs a whole number above 0"))
            << bad;
    EXPECT_THAT(problem({"T.tsk", "--interval", "0"}),
                HasSubstr("--interval needs a number of seconds above 0"));
    // Exponent notation is accepted for seconds.
    EXPECT_EQ(options({"T.tsk", "--seconds", "1e-3"}).seconds, 1e-3);
}

} // namespace
} // namespace doz::enginetools::test
