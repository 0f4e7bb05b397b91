/*
 * Implements the dozreg command-line tool over the registry hive. runDozreg answers a lone --help
 * or --version first. Otherwise it looks the command word up in kCommands, checks the argument
 * count against that entry's wordCount, and passes the remaining words to the command's function
 * in an Invocation. The writing commands share withCreatedKey, which parses the first word into a
 * root and a backslash-joined path and creates the key before the write step runs. Each command
 * reports a failure through Invocation::fail, and a wrong command line goes to reportUsageError
 * instead.
 */
#include "common/platform/tools/dozreg_commands.h"

#include "common/platform/cli_options.h"
#include "common/platform/reg_path.h"
#include "common/platform/registry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

namespace doz::platform {
namespace {

// Exit codes of the commands themselves; a wrong command line gets its code from reportUsageError.
constexpr int kDone = 0;
constexpr int kFailed = 1;

constexpr CliTool kTool{"dozreg",
                        "usage: dozreg set-if-missing KEY NAME VALUE\n"
                        "       dozreg set KEY NAME VALUE\n"
                        "       dozreg set-dword KEY NAME N\n"
                        "       dozreg get KEY NAME\n"
                        "       dozreg delete-key KEY\n"
                        "       dozreg --help | --version\n"
                        "KEY starts with HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or HKEY_CLASSES_ROOT;\n"
                        "NAME \"\" is the default value.\n"
                        "exit codes: 0 done, 1 failed, 2 wrong command line\n"};

// One command's context: its words after the command name and where it reports.
struct Invocation {
    // Holds references only, so an Invocation must not outlive the vector and streams it was built
    // from; runDozreg builds it as a temporary for a single command call.
    const std::vector<std::string>& words;
    std::ostream& out;
    std::ostream& err;

    // Writes one prefixed line to err and returns kFailed, so a command can fail with a single
    // return statement.
    int fail(std::string_view message) const {
        err << "dozreg: " << message << '\n';
        return kFailed;
    }
};

// The registry key named by a full key name, split into root and path.
struct KeyName {
    RootKey root;
    std::string path;
};

// Joins the parsed names with single backslashes: names "Software" and "Doz" give the path
// "Software\Doz". A root alone gives an empty path, which deleteKeyCommand refuses.
std::optional<KeyName> parseKey(std::string_view fullName) {
    const auto key = parseFullKeyName(fullName);
    if (!key)
        return std::nullopt;
    KeyName name{key->root, {}};
    for (const std::string& part : key->names)
        name.path += (name.path.empty() ? "" : "\\") + part;
    return name;
}

// Reads decimal, or hex after 0x or 0X, and rejects any leftover character. "0x1F" gives 31, "12a"
// fails, and "0x" alone is read as decimal and fails at the x. Unsigned from_chars rejects a sign,
// and it rejects values above 0xFFFFFFFF as out of range.
std::optional<std::uint32_t> parseDword(std::string_view text) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string badKey(std::string_view key) {
    return "not a registry key: \"" + std::string(key) +
           "\" (it must start with HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or HKEY_CLASSES_ROOT)";
}

std::string cannotWrite() {
    return "cannot write the registry hive " + registryFile().string();
}

// Opens (creating) the key of the first word and hands it to `write`.
int withCreatedKey(const Invocation& call, const std::function<int(RegistryKey&)>& write) {
    // words[0] is KEY and is present, because every command's wordCount is at least 1 and
    // runDozreg checks the count.
    const auto name = parseKey(call.words[0]);
    if (!name)
        return call.fail(badKey(call.words[0]));
    auto key = createKey(name->root, name->path);
    if (!key)
        return call.fail(cannotWrite());
    return write(*key);
}

int writeString(const Invocation& call, RegistryKey& key) {
    // One boolean result can't tell a hive failure from bad text, so the message names both.
    if (!key.writeString(call.words[1], call.words[2]))
        return call.fail(cannotWrite() + " (or the text is not UTF-8)");
    return kDone;
}

int setIfMissing(const Invocation& call) {
    return withCreatedKey(call, [&](RegistryKey& key) {
        // A value counts as present when it reads as either a string or a DWORD, so an existing
        // number is not overwritten by text.
        const bool present = key.readString(call.words[1]) || key.readDword(call.words[1]);
        return present ? kDone : writeString(call, key);
    });
}

int set(const Invocation& call) {
    return withCreatedKey(call, [&](RegistryKey& key) { return writeString(call, key); });
}

int setDword(const Invocation& call) {
    // The number is parsed before the key is created, so a bad N leaves the registry untouched.
    const auto value = parseDword(call.words[2]);
    if (!value)
        return call.fail("not a 32-bit number: \"" + call.words[2] + "\"");
    return withCreatedKey(call, [&](RegistryKey& key) {
        return key.writeDword(call.words[1], *value) ? kDone : call.fail(cannotWrite());
    });
}

int get(const Invocation& call) {
    const auto name = parseKey(call.words[0]);
    if (!name)
        return call.fail(badKey(call.words[0]));
    // Opens without creating, so get never changes the hive.
    const auto key = openKey(name->root, name->path);
    if (!key)
        return call.fail("no such key: " + call.words[0]);
    // The string reading is tried before the DWORD reading; a name that reads as neither is
    // reported as missing.
    if (const auto text = key->readString(call.words[1])) {
        call.out << *text << '\n';
    } else if (const auto number = key->readDword(call.words[1])) {
        call.out << *number << '\n';
    } else {
        return call.fail("no value \"" + call.words[1] + "\" in " + call.words[0]);
    }
    return kDone;
}

int deleteKeyCommand(const Invocation& call) {
    const auto name = parseKey(call.words[0]);
    if (!name)
        return call.fail(badKey(call.words[0]));
    // Existence is checked before the root test, so a missing root-only key is reported as "no
    // such key".
    if (!openKey(name->root, name->path))
        return call.fail("no such key: " + call.words[0]);
    // An empty path means KEY named only a root key.
    if (name->path.empty())
        return call.fail("a root key cannot be deleted");
    return deleteKey(name->root, name->path) ? kDone : call.fail(cannotWrite());
}

struct Command {
    std::string_view name;
    // The number of words after the command name, for example 3 for set KEY NAME VALUE.
    std::size_t wordCount;
    int (*run)(const Invocation&);
};

constexpr std::array kCommands{
    Command{"set-if-missing", 3, setIfMissing}, Command{"set", 3, set},
    Command{"set-dword", 3, setDword},          Command{"get", 2, get},
    Command{"delete-key", 1, deleteKeyCommand},
};

} // namespace

int runDozreg(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // --help and --version count only as the sole argument; "get --help" goes to get and fails the
    // count check.
    if (arguments.size() == 1)
        if (const std::optional<int> answered = answerIfCliRequest(kTool, arguments[0], out))
            return *answered;
    const auto command = arguments.empty()
                             ? kCommands.end()
                             : std::find_if(kCommands.begin(), kCommands.end(),
                                            [&](const Command& c) { return c.name == arguments[0]; });
    if (command == kCommands.end())
        return reportUsageError(kTool, err,
                                arguments.empty() ? "no command given" : "unknown command " + arguments[0]);
    // For example, "get K" has 2 arguments but get needs 2 words plus its name, so the message is
    // "get takes 2 arguments".
    if (arguments.size() != command->wordCount + 1)
        return reportUsageError(kTool, err,
                                arguments[0] + " takes " + std::to_string(command->wordCount) +
                                    (command->wordCount == 1 ? " argument" : " arguments"));
    // The command name is dropped, so each command sees KEY as words[0].
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    return command->run(Invocation{words, out, err});
}

} // namespace doz::platform
