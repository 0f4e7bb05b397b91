/*
 * Picks the content page for a node of each device tree and turns a page name into a full path.
 * The All tree maps its root, the virtual device and each listed category to fixed pages, and
 * every other node to its model's page. The Installed tree sends its root and any category to the
 * selection guide. The Alias tree chooses by record kind.
 */
#include "content_rules.h"

#include "common/platform/install_layout.h"
#include "revorur/devices/catalogue/categories.h"

#include <filesystem>

namespace doz::shell {
namespace {

struct CategoryPage {
    std::string_view category;
    std::string_view page;
};

// Category nodes of the All tree show a page of a representative model.
constexpr CategoryPage allTreeCategoryPages[] = {
    {"Analog Output Modules", "A120.mht"},
    {"Digital I/O Modules", "D210.mht"},
    {"Digitizer Modules", "S710.mht"},
    {"Multifunction Modules", "E430.mht"},
    {"Simultaneous Modules", "E410.mht"},
    {"Timer/Counter Modules", "T310.mht"},
    {"GPIB Modules", "G810.mht"},
    {"Switch Modules", "R910.mht"},
    // Uncategorized cards have no family page; the guide lists them all.
    {"Uncategorized Modules", SelectionGuidePage},
};

// Checks every catalogue category name, so any category node of the Installed tree maps to the
// guide.
bool isCategoryName(std::string_view text) {
    for (int c = 0; c < catalogue::CategoryCount; ++c)
        if (catalogue::CategoryName(c) == text)
            return true;
    return false;
}

} // namespace

std::string ModelPage(std::string_view nodeText) {
    return catalogue::ModelText(nodeText) + ".mht";
}

std::string AllDevicePage(std::string_view nodeText) {
    if (nodeText == "Device Manager(All)")
        return std::string(SelectionGuidePage);
    if (nodeText == "Virtual Device")
        return std::string(VirtualDevicePage);
    // A category name missing from the table falls through to the model rule.
    for (const auto& row : allTreeCategoryPages)
        if (row.category == nodeText)
            return std::string(row.page);
    return ModelPage(nodeText);
}

std::string InstalledDevicePage(std::string_view nodeText) {
    if (nodeText == "Device Manager(Installed)" || isCategoryName(nodeText))
        return std::string(SelectionGuidePage);
    if (nodeText == "Virtual Device")
        return std::string(VirtualDevicePage);
    return ModelPage(nodeText);
}

std::string AliasDevicePage(const AliasNode& node) {
    switch (node.kind) {
    case 0:
        return std::string(SelectionGuidePage);
    case 1:
        // The Uncategorized category node shows no page; every other category shows the guide.
        return node.text == catalogue::CategoryName(catalogue::UncategorizedCategory)
                   ? std::string()
                   : std::string(SelectionGuidePage);
    case 2:
        return ModelPage(node.text);
    case 3:
        return std::string(VirtualDevicePage);
    case 4:
        // A kind-4 node under a virtual device shows the guide; under any other parent it shows
        // the parent's model page.
        return node.parentKind == 3 ? std::string(SelectionGuidePage) : ModelPage(node.parentText);
    default:
        // Unknown kinds show the guide.
        return std::string(SelectionGuidePage);
    }
}

std::string ContentPath(std::string_view programFolder, std::string_view page) {
    // An empty page, such as the Uncategorized category's in the Alias pane, gives an empty path.
    if (page.empty())
        return {};
    const auto candidates = platform::programDataCandidates(programFolder, "Content");
    // When no candidate folder exists, the first candidate is used anyway, so the path may name a
    // file that is not there.
    return (platform::firstExisting(candidates).value_or(candidates.front()) / page).string();
}

} // namespace doz::shell
