// dozalias: the alias store from the command line, as set-up scripts and users need it.
//   dozalias STORE list | get TYPE CARD | device ALIAS | check ALIAS
//   dozalias STORE add ALIAS TYPE CARD | add-if-missing ALIAS TYPE CARD | remove ALIAS
//   dozalias --help | --version
// Exit status 0 on success, 1 when the store refuses or holds nothing, 2 on a usage error.
#include "common/platform/cli_options.h"
#include "radezuvivarirare.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Accepts only a whole decimal int32: "12" gives 12, while "", "12x", "+5" and values outside the
// int32 range give nullopt.
std::optional<int32_t> number(const char* text) {
    const std::string_view view(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (view.empty() || error != std::errc() || end != view.data() + view.size())
        return std::nullopt;
    return value;
}

constexpr doz::platform::CliTool kTool{
    "dozalias", "usage: dozalias STORE list | get TYPE CARD | device ALIAS | check ALIAS\n"
                "       dozalias STORE add ALIAS TYPE CARD | add-if-missing ALIAS TYPE CARD | remove ALIAS\n"
                "       dozalias --help | --version\n"
                "exit codes: 0 done, 1 the store refuses or holds nothing, 2 a wrong command line\n"};

int usage() {
    return doz::platform::reportUsageError(kTool, std::cerr);
}

int list(const char* store) {
    // The first call, with no buffer, asks for the needed size; zero or less ends with status 1.
    const int32_t size = AliasApiList(store, nullptr, 0);
    if (size <= 0)
        return 1;
    std::vector<char> names(static_cast<std::size_t>(size));
    // The second call must report the same size, otherwise the listing counts as failed.
    if (AliasApiList(store, names.data(), size) != size)
        return 1;
    // Names lie back to back, each ended by a NUL byte, and the walk stops at the first empty
    // name.
    for (const char* name = names.data(); *name; name += std::strlen(name) + 1)
        std::printf("%s\n", name);
    return 0;
}

int add(const char* store, const char* alias, int32_t type, int32_t card, bool onlyWhenMissing) {
    // One byte beyond ALIAS_MAX_BYTES leaves room for the terminator.
    char held[ALIAS_MAX_BYTES + 1];
    int32_t heldType = 0;
    int32_t heldCard = 0;
    // add-if-missing succeeds without change when the card already has an alias or the alias
    // already names a device, so a repeated run neither fails nor overwrites.
    if (onlyWhenMissing && (AliasApiGetAlias(store, type, card, held, sizeof held) != 0 ||
                            AliasApiGetDevice(store, alias, &heldType, &heldCard) != 0))
        return 0;
    const int32_t result = AliasApiAdd(store, alias, type, card);
    if (result != ALIAS_OK)
        std::fprintf(stderr, "dozalias: cannot store \"%s\" (%d)\n", alias, result);
    return result == ALIAS_OK ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Only a lone argument can be a help or version request; anything else falls through to the
    // store commands.
    if (argc == 2)
        if (const std::optional<int> answered = doz::platform::answerIfCliRequest(kTool, argv[1], std::cout))
            return *answered;
    if (argc < 3)
        return usage();
    const char* store = argv[1];
    const std::string_view command = argv[2];
    if (command == "list" && argc == 3)
        return list(store);
    // The argument count fixes each command's shape and any mismatch ends in usage(); for add,
    // argv[3] is the alias, argv[4] the type and argv[5] the card.
    if ((command == "add" || command == "add-if-missing") && argc == 6) {
        const auto type = number(argv[4]);
        const auto card = number(argv[5]);
        if (!type || !card)
            return usage();
        return add(store, argv[3], *type, *card, command == "add-if-missing");
    }
    if (command == "remove" && argc == 4)
        return AliasApiRemove(store, argv[3]) == ALIAS_OK ? 0 : 1;
    if (command == "get" && argc == 5) {
        const auto type = number(argv[3]);
        const auto card = number(argv[4]);
        if (!type || !card)
            return usage();
        char alias[ALIAS_MAX_BYTES + 1];
        // A zero result means the card has no alias, reported as status 1 with nothing printed.
        if (AliasApiGetAlias(store, *type, *card, alias, sizeof alias) == 0)
            return 1;
        std::printf("%s\n", alias);
        return 0;
    }
    if (command == "device" && argc == 4) {
        int32_t type = 0;
        int32_t card = 0;
        if (AliasApiGetDevice(store, argv[3], &type, &card) == 0)
            return 1;
        std::printf("%d %d\n", type, card);
        return 0;
    }
    if (command == "check" && argc == 4) {
        // A nonzero reason is the store's refusal code, printed and turned into status 1.
        const int32_t reason = AliasApiCheck(store, argv[3]);
        if (reason != 0)
            std::printf("refused (%d)\n", reason);
        return reason == 0 ? 0 : 1;
    }
    return usage();
}
