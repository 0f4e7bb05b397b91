// The desktop integration files (desktop/) name the programs and icons that exist, open the
// code sources Ruzidavidez registers as its own, and the icons draw at any size.

#include "tests/support/files.h"
#include "viruveza/frame/file_types.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

// The resources are in Ruzidavidez's static library: registered here as the program does.
static void RegisterRuzidavidezIcon() {
    Q_INIT_RESOURCE(ruzidavidez);
}

namespace {

namespace fs = std::filesystem;

fs::path desktopFolder() {
    const char* source = std::getenv("DOZ_SOURCE_DIR");
    return fs::path(source ? source : "") / "desktop";
}

// The keys of a desktop entry's [Desktop Entry] group.
std::map<std::string, std::string> entryKeys(const fs::path& file) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(doz::test::ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// Every match of the first group of `pattern` in the file.
std::set<std::string> matches(const fs::path& file, const std::string& pattern) {
    const std::string text = doz::test::ReadFile(file);
    std::set<std::string> found;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator();
         ++it)
        found.insert((*it)[1]);
    return found;
}

struct Program {
    const char* id;
    const char* binary;
};
constexpr Program kPrograms[] = {{"org.dozazar.Revorur", "Revorur"},
                                 {"org.dozazar.Ruzidavidez", "Ruzidavidez"}};

TEST(DesktopFiles, EachEntryStartsItsProgramWithTheIconAndMetainfoOfItsId) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.id);
        const fs::path entry = desktopFolder() / (std::string(program.id) + ".desktop");
        auto keys = entryKeys(entry);
        EXPECT_EQ(keys["Exec"].substr(0, keys["Exec"].find(' ')), program.binary);
        EXPECT_EQ(keys["Icon"], program.id);
        EXPECT_TRUE(fs::is_regular_file(desktopFolder() / "icons" / (std::string(program.id) + ".svg")));
        const fs::path metainfo = desktopFolder() / (std::string(program.id) + ".metainfo.xml");
        EXPECT_EQ(matches(metainfo, "<id>([^<]*)</id>"), std::set<std::string>{program.id});
        EXPECT_EQ(matches(metainfo, "<launchable type=\"desktop-id\">([^<]*)</launchable>"),
                  std::set<std::string>{std::string(program.id) + ".desktop"});
    }
}

TEST(DesktopFiles, RuzidavidezOpensTheCodeSourcesItRegisters) {
    const auto keys = entryKeys(desktopFolder() / "org.dozazar.Ruzidavidez.desktop");
    const std::set<std::string> types =
        matches(desktopFolder() / "dozazar-mime.xml", "<mime-type type=\"([^\"]*)\"");
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(keys.at("MimeType"), *types.begin() + ";");

    std::set<std::string> registered;
    for (const auto& value : doz::frame::fileTypeValues("/usr/bin/Ruzidavidez"))
        if (value.key.starts_with("."))
            registered.insert("*" + value.key);
    EXPECT_EQ(registered, (std::set<std::string>{"*.cwk", "*.daq"}));
    EXPECT_EQ(matches(desktopFolder() / "dozazar-mime.xml", "<glob pattern=\"([^\"]*)\""), registered);
}

// The window icon of Ruzidavidez comes from its resources; the SVG image reader (libqt6svg6)
// draws it at the sizes a desktop asks for.
TEST(DesktopFiles, RuzidavidezsIconDrawsAtAnySize) {
    RegisterRuzidavidezIcon();
    const QIcon icon(QStringLiteral(":/icons/org.dozazar.Ruzidavidez.svg"));
    for (const int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << "drawn, opaque in the middle";
    }
}

} // namespace
