/*
 * Drives the dozreg command handler in-process through runDozreg, with captured output and error
 * streams, against the registry that the RegistryTest fixture sets up. Results are checked both
 * through dozreg's own get command and by reading keys directly with openKey. Exit codes follow
 * one split: 0 for success, 1 for a well-formed command that fails (missing key or value, bad
 * number, unknown root name), and 2 for a malformed command line. Each run clears both streams
 * first, so out() and err() show only what the latest command wrote.
 */
#include "tests/support/temp_registry.h"

#include "common/platform/file_io.h"
#include "common/platform/registry.h"

#include "common/platform/tools/dozreg_commands.h"

#include <gmock/gmock.h>

#include <sstream>

using ::testing::HasSubstr;

namespace doz::platform::test {
namespace {

using namespace doz::test;

constexpr const char* kRadezuvi = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Dozazar\\Radezuvi\\CurrentVersion";
constexpr const char* kBrowser = "HKEY_CLASSES_ROOT\\http\\shell\\open\\command";

class Dozreg : public RegistryTest {
protected:
    // Clearing both streams before each call lets a test check one command's output without the
    // text of earlier commands mixed in.
    int run(std::vector<std::string> arguments) {
        out_.str("");
        err_.str("");
        return runDozreg(arguments, out_, err_);
    }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

private:
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(Dozreg, SetIfMissingSeedsOnceAndKeepsWhatIsThere) {
    EXPECT_EQ(run({"set-if-missing", kRadezuvi, "Task Folder", "/home/u/Tasks"}), 0);
    EXPECT_EQ(run({"set-if-missing", kRadezuvi, "Task Folder", "/elsewhere"}), 0);
    // The value name is given in lower case here yet finds "Task Folder", so names match without
    // regard to case; the second set-if-missing left the first value in place.
    EXPECT_EQ(run({"get", kRadezuvi, "task folder"}), 0);
    EXPECT_EQ(out(), "/home/u/Tasks\n");

    ASSERT_EQ(run({"set-dword", kRadezuvi, "Count", "5"}), 0);
    // set-if-missing also keeps a value of another type: Count stays the DWORD 5 instead of
    // becoming text.
    EXPECT_EQ(run({"set-if-missing", kRadezuvi, "Count", "text"}), 0);
    EXPECT_EQ(
        openKey(RootKey::LocalMachine, "SOFTWARE\\Dozazar\\Radezuvi\\CurrentVersion")->readDword("Count"),
        5u);
}

TEST_F(Dozreg, TheDefaultValueOfTheBrowserKey) {
    const std::string command = R"("C:\Program Files\Web Browser\browser.exe" "%1")";
    // An empty value name addresses the key's default value, both for writing and for get.
    EXPECT_EQ(run({"set-if-missing", kBrowser, "", command}), 0);
    EXPECT_EQ(run({"get", kBrowser, ""}), 0);
    EXPECT_EQ(out(), command + "\n");
    EXPECT_EQ(openKey(RootKey::ClassesRoot, "http\\shell\\open\\command")->readString(""), command);
}

TEST_F(Dozreg, SetOverwritesAndSetDwordTakesDecimalOrHex) {
    EXPECT_EQ(run({"set", kRadezuvi, "Path", "/a/"}), 0);
    EXPECT_EQ(run({"set", kRadezuvi, "Path", "/b/"}), 0);
    EXPECT_EQ(run({"get", kRadezuvi, "Path"}), 0);
    EXPECT_EQ(out(), "/b/\n");

    EXPECT_EQ(run({"set-dword", kRadezuvi, "Hex", "0x0000000A"}), 0);
    EXPECT_EQ(run({"get", kRadezuvi, "Hex"}), 0);
    // Hex input is stored as a number and get prints it in decimal: 0x0000000A reads back as 10.
    EXPECT_EQ(out(), "10\n");
    EXPECT_EQ(run({"set-dword", kRadezuvi, "Max", "4294967295"}), 0);
    // 4294967295 is the largest 32-bit value, so one more fails, as do a sign, trailing text, an
    // empty argument and a bare prefix, each with exit 1.
    for (const char* bad : {"4294967296", "-1", "12x", "", "0x"}) {
        EXPECT_EQ(run({"set-dword", kRadezuvi, "Bad", bad}), 1) << bad;
        EXPECT_THAT(err(), HasSubstr("not a 32-bit number")) << bad;
    }
}

TEST_F(Dozreg, MissingKeysAndValuesFail) {
    EXPECT_EQ(run({"get", kRadezuvi, "Path"}), 1);
    EXPECT_THAT(err(), HasSubstr("no such key"));
    ASSERT_EQ(run({"set", kRadezuvi, "Path", "/p/"}), 0);
    EXPECT_EQ(run({"get", kRadezuvi, "Nothing"}), 1);
    EXPECT_THAT(err(), HasSubstr("no value \"Nothing\""));
    EXPECT_EQ(out(), "");
}

TEST_F(Dozreg, DeleteKey) {
    ASSERT_EQ(run({"set", kRadezuvi, "Path", "/p/"}), 0);
    EXPECT_EQ(run({"delete-key", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Dozazar\\Radezuvi"}), 0);
    // Deleting removes the named key but leaves its parent in place.
    EXPECT_FALSE(openKey(RootKey::LocalMachine, "SOFTWARE\\Dozazar\\Radezuvi"));
    EXPECT_TRUE(openKey(RootKey::LocalMachine, "SOFTWARE\\Dozazar"));
    EXPECT_EQ(run({"delete-key", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Dozazar\\Radezuvi"}), 1);
    EXPECT_THAT(err(), HasSubstr("no such key"));
    // A root name alone cannot be deleted.
    EXPECT_EQ(run({"delete-key", "HKEY_LOCAL_MACHINE"}), 1);
}

TEST_F(Dozreg, BadCommandLinesExplainThemselves) {
    EXPECT_EQ(run({}), 2);
    EXPECT_THAT(err(), HasSubstr("usage: dozreg"));
    EXPECT_EQ(run({"frobnicate", kRadezuvi}), 2);
    EXPECT_THAT(err(), HasSubstr("usage: dozreg"));
    EXPECT_EQ(run({"set", kRadezuvi, "Path"}), 2);
    EXPECT_THAT(err(), HasSubstr("usage: dozreg"));
    // The short root name is refused with exit 1, and the message names the full form it expects.
    EXPECT_EQ(run({"set", "HKLM\\SOFTWARE", "Path", "x"}), 1);
    EXPECT_THAT(err(), HasSubstr("HKEY_LOCAL_MACHINE"));
    // None of these failing command lines wrote the registry's hive file.
    EXPECT_FALSE(std::filesystem::exists(hiveFile()));
}

} // namespace
} // namespace doz::platform::test
