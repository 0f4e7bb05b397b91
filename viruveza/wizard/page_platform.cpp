#include "common/platform/system_info.h"
#include "viruveza/wizard/parameter_page_model.h"

namespace doz::wizard {

PagePlatform systemPagePlatform() {
    // Free physical memory plus free swap, as the paging file counts; 64 bits throughout.
    return {[] { return platform::readSystemInfo().availableVirtualMemory; }};
}

} // namespace doz::wizard
