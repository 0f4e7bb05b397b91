/*
 * Binds the alias store's six calls from its shared library and wraps them in functions that read,
 * list, find and replace the alias stored for a card. The binding is all or nothing: loaded() is
 * true only when every call resolved, and the wrappers that check it return empty or Failed when
 * it is false. Cards of a sub-type group are looked up across the group's codes, starting at a
 * given code and wrapping around. A replacement removes every old alias of the card's codes before
 * adding the new one, and puts the removed ones back when a later step fails.
 */
#include "revorur/devices/alias_api.h"

#include "common/platform/runtime_library.h"

#include "revorur/devices/catalogue/subtype_groups.h"

#include <dlfcn.h>

#include <algorithm>
#include <utility>

namespace doz::devices {
namespace {

constexpr const char* kLibraryName = "libradezuvivarirare.so";

// dlsym gives null for a missing name, which leaves that member null and makes loaded() false.
template <typename Function> void bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
}

AliasApi loadAliasApi() {
    void* library = platform::openLibraryBesideProgram(kLibraryName);
    if (!library)
        return {};
    AliasApi api;
    bind(library, "AliasApiList", api.List);
    bind(library, "AliasApiAdd", api.Add);
    bind(library, "AliasApiRemove", api.Remove);
    bind(library, "AliasApiGetAlias", api.GetAlias);
    bind(library, "AliasApiGetDevice", api.GetDevice);
    bind(library, "AliasApiCheck", api.Check);
    // A library that lacks a call is not used at all; it stays loaded for the process.
    return api.loaded() ? api : AliasApi{};
}

// An alias that ReplaceCardAlias removed, with the type code it was stored under, kept so it can
// be added back.
struct CardAlias {
    int code;
    std::string alias;
};

// Re-adds each removed alias under the code it was stored with, in the order it was removed.
void putBack(const AliasApi& api, const std::string& store, const std::vector<CardAlias>& aliases,
             int cardNumber) {
    for (const CardAlias& old : aliases)
        api.Add(store.c_str(), old.alias.c_str(), old.code, cardNumber);
}

} // namespace

bool AliasApi::loaded() const {
    return List && Add && Remove && GetAlias && GetDevice && Check;
}

const AliasApi& LoadedAliasApi() {
    static const AliasApi api = loadAliasApi();
    return api;
}

std::optional<std::string> AliasOf(const AliasApi& api, const std::string& store, int typeCode,
                                   int cardNumber) {
    if (!api.loaded())
        return std::nullopt;
    // One byte more than the longest alias, all zero, so the text stays terminated when the store
    // fills the size it is given.
    char buffer[AliasMaxBytes + 1] = {};
    // A zero result from GetAlias is taken as no alias for this code and card.
    if (api.GetAlias(store.c_str(), typeCode, cardNumber, buffer, sizeof buffer) == 0)
        return std::nullopt;
    // Forces a terminator at the last byte in case the call wrote the full size.
    buffer[AliasMaxBytes] = '\0';
    // An empty alias counts as none.
    if (buffer[0] == '\0')
        return std::nullopt;
    return std::string(buffer);
}

std::vector<std::string> AllAliases(const AliasApi& api, const std::string& store) {
    if (!api.loaded())
        return {};
    // The store may grow between asking for the size and filling the list: ask again then.
    std::int32_t size = api.List(store.c_str(), nullptr, 0);
    // At most three tries, and a first size of zero or less skips them all. For example, a first
    // answer of 40 and a fill call that reports 55 needed makes the next try use a 56-byte buffer.
    for (int attempt = 0; attempt < 3 && size > 0; ++attempt) {
        // The extra zero byte past the size handed to List keeps the last name terminated.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
        const std::int32_t needed = api.List(store.c_str(), buffer.data(), size);
        if (needed > size) {
            size = needed;
            continue;
        }
        std::vector<std::string> names;
        // Names are separated by single zero bytes, and an empty name (two zeros in a row) ends
        // the list; "ab\0cd\0\0" gives "ab" and "cd".
        for (std::size_t at = 0; at < buffer.size() && buffer[at] != '\0';) {
            const auto end = std::find(buffer.begin() + static_cast<std::ptrdiff_t>(at), buffer.end(), '\0');
            names.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(at), end);
            at = static_cast<std::size_t>(end - buffer.begin()) + 1;
        }
        return names;
    }
    // Reached when the first size is not positive or the needed size grew on all three tries.
    return {};
}

std::optional<AliasDevice> DeviceOfAlias(const AliasApi& api, const std::string& store,
                                         const std::string& alias) {
    if (!api.loaded())
        return std::nullopt;
    std::int32_t typeCode = 0;
    std::int32_t cardNumber = 0;
    // A zero result is taken as an unknown alias; otherwise both outputs hold the device.
    if (api.GetDevice(store.c_str(), alias.c_str(), &typeCode, &cardNumber) == 0)
        return std::nullopt;
    return AliasDevice{typeCode, cardNumber};
}

std::optional<FoundAlias> FindCardAlias(const AliasApi& api, const std::string& store, int typeCode,
                                        int cardNumber) {
    const catalogue::SubTypeGroup* group = catalogue::SubTypeGroupOf(typeCode);
    // Cards outside a group, or in a group with an empty search order, are looked up under their
    // own code only.
    if (!group || group->aliasOrder.empty()) {
        if (auto alias = AliasOf(api, store, typeCode, cardNumber))
            return FoundAlias{std::move(*alias), typeCode};
        return std::nullopt;
    }
    const auto order = group->aliasOrder;
    const auto start =
        std::find_if(order.begin(), order.end(),
                     [typeCode](const catalogue::SubTypeItem& item) { return item.code == typeCode; });
    // A code that is not in the order starts the search at its first item.
    const std::size_t first = start == order.end() ? 0 : static_cast<std::size_t>(start - order.begin());
    for (std::size_t k = 0; k < order.size(); ++k) {
        // The search wraps around the order: with codes A, B, C and typeCode B, it tries B, C,
        // then A, and the first code holding an alias is returned with it.
        const int code = order[(first + k) % order.size()].code;
        if (auto alias = AliasOf(api, store, code, cardNumber))
            return FoundAlias{std::move(*alias), code};
    }
    return std::nullopt;
}

void DeleteCardAlias(const AliasApi& api, const std::string& store, int typeCode, int cardNumber) {
    const catalogue::SubTypeGroup* group = catalogue::SubTypeGroupOf(typeCode);
    // Group cards are searched from the head of the group's order, so whichever member code holds
    // the alias is found; only that first alias found is removed.
    const int start = group && !group->aliasOrder.empty() ? group->aliasOrder.front().code : typeCode;
    if (const auto found = FindCardAlias(api, store, start, cardNumber))
        api.Remove(store.c_str(), found->alias.c_str());
}

std::vector<int> AliasCodesOfCard(int typeCode) {
    const catalogue::SubTypeGroup* group = catalogue::SubTypeGroupOf(typeCode);
    // Without a group dialog list, the card's only alias code is its own.
    if (!group || group->aliasDialog.empty())
        return {typeCode};
    std::vector<int> codes;
    for (const catalogue::SubTypeItem& item : group->aliasDialog)
        codes.push_back(item.code);
    return codes;
}

AliasChange ReplaceCardAlias(const AliasApi& api, const std::string& store, std::span<const int> codes,
                             int cardNumber, const std::string& alias, int storeCode) {
    if (!api.loaded())
        return AliasChange::Failed;
    // Kept in removal order, so that a later failure can restore them.
    std::vector<CardAlias> removed;
    for (const int code : codes) {
        const auto old = AliasOf(api, store, code, cardNumber);
        if (!old)
            continue;
        // A non-zero result from Remove is a failure: the aliases already removed are put back.
        if (api.Remove(store.c_str(), old->c_str()) != 0) {
            putBack(api, store, removed, cardNumber);
            return AliasChange::Failed;
        }
        removed.push_back({code, *old});
    }
    // An empty new alias means removal only, and the old aliases stay removed.
    if (alias.empty())
        return AliasChange::Removed;
    // Check refuses the new name before anything is added, and the old aliases come back.
    if (api.Check(store.c_str(), alias.c_str()) != 0) {
        putBack(api, store, removed, cardNumber);
        return AliasChange::Rejected;
    }
    // The new alias is stored under storeCode, which need not be one of the codes searched.
    if (api.Add(store.c_str(), alias.c_str(), storeCode, cardNumber) != 0) {
        putBack(api, store, removed, cardNumber);
        return AliasChange::Failed;
    }
    return AliasChange::Stored;
}

} // namespace doz::devices
