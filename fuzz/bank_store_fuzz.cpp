// The bank store: any text either reads as banks or is refused as damaged; banks read from it
// write back as text that reads as the same banks, and that text writes back unchanged.

#include "bank_store.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto store = r4azizev::parseBankStore(text);
    if (!store)
        return 0;
    if (store->banks[0])
        std::abort(); // the factory bank is never in the file
    const std::string written = r4azizev::serializeBankStore(*store);
    const auto reread = r4azizev::parseBankStore(written);
    if (!reread || !(*reread == *store))
        std::abort();
    if (r4azizev::serializeBankStore(*reread) != written)
        std::abort();
    return 0;
}
