// The application object of Revorur, made on the offscreen platform.

#include "revorur/shell/revorur_application.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

namespace doz::shell {
namespace {

TEST(RevorurApplication, CaptionsAreTheFormsOwn) {
    const test::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "Revorur";
    static char* argv[] = {name, nullptr};
    RevorurApplication app(argc, argv);
    EXPECT_EQ(QCoreApplication::applicationName(), "Revorur");
    // The windowing platform appends a display name that was set to every window title; one
    // that was not set follows the application name and is never appended.
    QCoreApplication::setApplicationName("Renamed");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Renamed");
}

// The icon of the desktop entry, drawn at the sizes a desktop asks for.
TEST(RevorurApplication, WindowsShowTheProgramsIcon) {
    const test::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "Revorur";
    static char* argv[] = {name, nullptr};
    RevorurApplication app(argc, argv);
    const QIcon icon = QApplication::windowIcon();
    for (const int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << "the SVG image reader (libqt6svg6) is installed";
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << "drawn, opaque in the middle";
    }
}

} // namespace
} // namespace doz::shell
