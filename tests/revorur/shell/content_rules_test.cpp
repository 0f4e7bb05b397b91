/*
 * Checks the rules that turn a device-tree node's text into a help page name, and a page name into
 * a path under a Content folder. Each pane has its own mapping: the All view gives category nodes
 * a family card's page, the Installed view gives every category the selection guide, and the alias
 * pane decides from the node record's kind and parent. The path rule looks for Content beside the
 * program folder first, then in the install prefix's share/dozazar/Content.
 */
#include "revorur/shell/content_rules.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace doz::shell {

// As these cases show, the page name is the four characters after the dash, or the first four
// characters when there is no dash: "PCI-M610: 0" gives M610.mht, and "Uncategorized Modules"
// gives Unca.mht.
TEST(ContentRules, ModelRuleNamesThePageAfterTheModelNumber) {
    EXPECT_EQ(ModelPage("PCI-M610"), "M610.mht");
    EXPECT_EQ(ModelPage("PCI-M610: 0"), "M610.mht");
    EXPECT_EQ(ModelPage("DAQ-E420: 3"), "E420.mht");
    EXPECT_EQ(ModelPage("Uncategorized Modules"), "Unca.mht");
}

// Each category in the All view maps to the page of one card of that family, while the root shows
// the selection guide.
TEST(ContentRules, AllDevicePane) {
    EXPECT_EQ(AllDevicePage("Device Manager(All)"), "HW_SoftwareSelectionGuide.mht");
    EXPECT_EQ(AllDevicePage("Virtual Device"), "VirtualDevice.mht");
    EXPECT_EQ(AllDevicePage("Analog Output Modules"), "A120.mht");
    EXPECT_EQ(AllDevicePage("Digital I/O Modules"), "D210.mht");
    EXPECT_EQ(AllDevicePage("Digitizer Modules"), "S710.mht");
    EXPECT_EQ(AllDevicePage("Multifunction Modules"), "E430.mht");
    EXPECT_EQ(AllDevicePage("Simultaneous Modules"), "E410.mht");
    EXPECT_EQ(AllDevicePage("Timer/Counter Modules"), "T310.mht");
    EXPECT_EQ(AllDevicePage("GPIB Modules"), "G810.mht");
    EXPECT_EQ(AllDevicePage("Switch Modules"), "R910.mht");
    EXPECT_EQ(AllDevicePage("PCI-D230"), "D230.mht");
    // The uncategorized node shows the guide, which lists the cards without a family page.
    EXPECT_EQ(AllDevicePage("Uncategorized Modules"), "HW_SoftwareSelectionGuide.mht");
}

// In the Installed view, the root and every category share the guide; only the virtual device and
// card nodes have their own pages.
TEST(ContentRules, InstalledDevicePane) {
    EXPECT_EQ(InstalledDevicePage("Device Manager(Installed)"), "HW_SoftwareSelectionGuide.mht");
    for (const char* category : {"Analog Output Modules", "Digital I/O Modules", "Digitizer Modules",
                                 "GPIB Modules", "Multifunction Modules", "Simultaneous Modules",
                                 "Switch Modules", "Timer/Counter Modules", "Uncategorized Modules"})
        EXPECT_EQ(InstalledDevicePage(category), "HW_SoftwareSelectionGuide.mht") << category;
    EXPECT_EQ(InstalledDevicePage("Virtual Device"), "VirtualDevice.mht");
    EXPECT_EQ(InstalledDevicePage("PCI-M610: 1"), "M610.mht");
    EXPECT_EQ(InstalledDevicePage("PCI-T310: 0"), "T310.mht");
}

// The first field of each record is its kind. Kind 1 categories show the guide, except
// Uncategorized, which shows nothing. Kind 4 nodes take their parent card's page, and a kind 4
// node under the Virtual Device shows the guide.
TEST(ContentRules, AliasPaneDecidesByRecordKind) {
    EXPECT_EQ(AliasDevicePage({0, "Device Manager(Alias)", 0, ""}), "HW_SoftwareSelectionGuide.mht");
    EXPECT_EQ(AliasDevicePage({1, "Analog Output Modules", 0, "Device Manager(Alias)"}),
              "HW_SoftwareSelectionGuide.mht");
    EXPECT_EQ(AliasDevicePage({1, "Switch Modules", 0, "Device Manager(Alias)"}),
              "HW_SoftwareSelectionGuide.mht");
    EXPECT_EQ(AliasDevicePage({1, "Uncategorized Modules", 0, "Device Manager(Alias)"}), "");
    EXPECT_EQ(AliasDevicePage({2, "PCI-M640: 2", 1, "Multifunction Modules"}), "M640.mht");
    EXPECT_EQ(AliasDevicePage({3, "Virtual Device", 0, "Device Manager(Alias)"}), "VirtualDevice.mht");
    EXPECT_EQ(AliasDevicePage({4, "Alias: Rig A", 2, "PCI-M640: 2"}), "M640.mht");
    EXPECT_EQ(AliasDevicePage({4, "Sub Type: M640HG", 2, "PCI-M640: 2"}), "M640.mht");
    EXPECT_EQ(AliasDevicePage({4, "Alias: Simulator", 3, "Virtual Device"}), "HW_SoftwareSelectionGuide.mht");
}

TEST(ContentRules, PagesLiveInTheContentFolderOfTheProgram) {
    // The page name is appended as it stands, so an anchor such as #Revorur is kept.
    EXPECT_EQ(ContentPath("/opt/dozazar", "M610.mht"), "/opt/dozazar/Content/M610.mht");
    EXPECT_EQ(ContentPath("/opt/dozazar", "SW_SoftwareProductPage.htm#Revorur"),
              "/opt/dozazar/Content/SW_SoftwareProductPage.htm#Revorur");
    // An empty page gives an empty path instead of the bare folder.
    EXPECT_EQ(ContentPath("/opt/dozazar", ""), "");
}

// A program installed under a prefix has no Content folder beside it in bin/; its pages are in
// <prefix>/share/dozazar/Content. A build tree's folder beside the program comes first.
TEST(ContentRules, AnInstalledProgramShowsTheInstalledPages) {
    // Each test makes its own prefix; only share/dozazar/Content is created, so bin has no Content
    // folder yet.
    const test::TempFolder prefix;
    std::filesystem::create_directories(prefix.file("share/dozazar/Content"));
    const std::string programs = prefix.file("bin").string();
    EXPECT_EQ(ContentPath(programs, "M610.mht"), prefix.file("share/dozazar/Content/M610.mht").string());
    EXPECT_EQ(ContentPath(programs, "SW_SoftwareProductPage.htm#Revorur"),
              prefix.file("share/dozazar/Content/SW_SoftwareProductPage.htm#Revorur").string());

    // Once bin/Content exists, it takes precedence over the installed folder for the same program
    // path.
    std::filesystem::create_directories(prefix.file("bin/Content"));
    EXPECT_EQ(ContentPath(programs, "M610.mht"), prefix.file("bin/Content/M610.mht").string());
}

} // namespace doz::shell
