// Exporting what a panel page shows as CSV, through the dialogs seam, against the engine: the
// file read back, its header, a cancelled save and a failed write.
#include "panel_fixture.h"

#include "revorur/testpanels/csv_export.h"
#include "revorur/testpanels/form_test_panel_d210.h"

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTreeWidget>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace doz::testpanels;
using namespace doz::testpanels::test;
using doz::ui::testing::DialogCall;
using doz::ui::testing::ScopedDialogs;

namespace {

// The export key's caption, used to find export buttons on a page by their text.
const QString kExportKey = QStringLiteral("Export CSV...");

// A CSV file as read back: the "# name: value" lines, the column line and the rows.
struct CsvFile {
    // Keyed by the name before ": "; a repeated name keeps its last value.
    std::map<std::string, std::string> header;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Splits at every comma with no quoting. Because of how getline works, a trailing comma yields no
// empty last field and an empty line yields no fields at all.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    return fields;
}

// Lines starting with "# " become header entries, the first other line gives the column names, and
// every later line becomes a row.
CsvFile readCsv(const std::filesystem::path& file) {
    CsvFile csv;
    std::stringstream text(doz::test::ReadFile(file));
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("# ", 0) == 0) {
            const auto colon = line.find(": ");
            csv.header[line.substr(2, colon - 2)] = line.substr(colon + 2);
        } else if (csv.columns.empty()) {
            csv.columns = fieldsOf(line);
        } else {
            csv.rows.push_back(fieldsOf(line));
        }
    }
    return csv;
}

// The number a field holds, read with "." as decimal point; fails the test unless the whole
// field is one number.
double numberOf(const std::string& field) {
    double value = 0;
    // from_chars always reads "." as the decimal point regardless of locale, so a field written
    // with a comma fails here instead of being read as another number.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
    return value;
}

QString pathText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// Starts a continuous acquisition and waits until a block can be exported; stops it.
void acquireOneBlock(AiPage& page) {
    page.Btn_AiStart->click();
    ASSERT_TRUE(page.AiTask);
    ASSERT_TRUE(pumpUntil([&] { return page.Btn_AiExport->isEnabled(); }));
    page.Btn_AiStop->click();
}

// The start time in ISO form: date, "T", time to milliseconds, then a numeric UTC offset.
const QRegularExpression kIsoTime(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d$)"));

} // namespace

// Every page that shows a graph or a value list has a disabled export key until it has data, and
// the AO, DIO and pattern-output pages have none.
TEST(PanelExport, EveryPageThatShowsAGraphOrAValueListHasTheKey) {
    auto e400 = openPanel<TForm_TestPanel>(1530);
    auto virdev = openPanel<TForm_TestPanel_VirDev>(1);
    auto mxxx = openMxxxPanel(330);
    auto m680 = openPanelOfCode<TForm_TestPanelM680>(501);
    auto d210 = openPanelOfCode<TForm_TestPanelD210>(60);
    auto d260 = openPanelOfCode<TForm_TestPanelD260>(240);
    for (const QWidget* page : std::vector<const QWidget*>{
             e400->TabSheet_Ai, virdev->TabSheet_Ai, mxxx->TabSheet_Ai, m680->TabSheet_Ai,
             m680->TabSheet_Ai_LC, d210->TabSheet1, d260->TabSheet1}) {
        const QPushButton* key = buttonReading(*page, kExportKey);
        ASSERT_NE(key, nullptr) << page->objectName().toStdString();
        EXPECT_FALSE(key->isEnabled()) << "nothing to export yet";
    }
    // The M680's two AI pages share the member name but have distinct object names.
    EXPECT_EQ(m680->TabSheet_Ai->Btn_AiExport->objectName(), "Btn_AiExport");
    EXPECT_EQ(m680->TabSheet_Ai_LC->Btn_AiExport->objectName(), "Btn_AiLcExport");
    for (const QWidget* page : std::vector<const QWidget*>{virdev->TabSheet_Ao, virdev->TabSheet_Dio,
                                                           mxxx->TabSheet_Dio, d260->TabSheet2})
        EXPECT_TRUE(buttonsReading(*page, kExportKey).isEmpty()) << page->objectName().toStdString();
}

TEST(PanelExport, TheVirtualDeviceExportsItsLastBlockWithTheRateItAcquiredWith) {
    ScopedDialogs dialogs;
    const doz::test::TempFolder folder;
    // The panel's own number format must not reach the file.
    const QLocale before;
    // Sets a German locale before the panel opens, so that the page formats numbers with a decimal
    // comma. The previous locale is restored after the export.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    AiPage& ai = *panel->TabSheet_Ai;
    QPushButton* key = buttonReading(ai, kExportKey);
    ASSERT_NE(key, nullptr);
    // Index 1 selects AI1, which must show up in the suggested file name, the header and the
    // column.
    ai.Cmb_AiChannel->setCurrentIndex(1);
    choose(ai.Cmb_AiRange, "+/- 5V");
    typeInto(ai.Edit_AiSampRate, "20000");
    // The two local times bracket the acquisition. They are compared with the header's start as
    // strings, which orders them by time while all three carry the same offset.
    const std::string started = IsoLocalTime(std::chrono::system_clock::now());
    acquireOneBlock(ai);
    const std::string stopped = IsoLocalTime(std::chrono::system_clock::now());
    EXPECT_TRUE(key->isEnabled()) << "the last block stays exportable after the stop";

    const auto file = folder.file("virtual.csv");
    // The queued path is taken as the save dialog's answer; with no answer queued, the dialog
    // counts as cancelled.
    dialogs.saveFileAnswers.push_back(pathText(file));
    key->click();
    QLocale::setDefault(before);
    ASSERT_EQ(dialogs.count(DialogCall::Kind::SaveFile), 1u);
    const DialogCall asked = dialogs.callsOf(DialogCall::Kind::SaveFile).front();
    EXPECT_EQ(asked.title, "Export CSV");
    EXPECT_TRUE(asked.filter.contains("*.csv")) << asked.filter.toStdString();
    // The suggested name is the card name with its spaces turned to dashes, followed by the
    // channel.
    EXPECT_TRUE(QFileInfo(asked.text).fileName().startsWith("Virtual-Device-0_AI1_"))
        << asked.text.toStdString();
    EXPECT_TRUE(asked.text.endsWith(".csv"));
    EXPECT_TRUE(dialogs.informationTexts().isEmpty());

    CsvFile csv = readCsv(file);
    EXPECT_EQ(csv.header["card"], "Virtual Device 0");
    EXPECT_EQ(csv.header["mode"], "Continue AI");
    EXPECT_EQ(csv.header["channel"], "AI1");
    EXPECT_EQ(csv.header["reference"], "Differential");
    EXPECT_EQ(csv.header["range"], "+/- 5V");
    EXPECT_EQ(csv.header["rate"], "20000 S/s");
    EXPECT_EQ(csv.header["unit"], "V");
    const QString start = QString::fromStdString(csv.header["start"]);
    EXPECT_TRUE(kIsoTime.match(start).hasMatch()) << start.toStdString();
    EXPECT_GE(csv.header["start"], started);
    EXPECT_LE(csv.header["start"], stopped);
    // Blocks of a tenth of the rate, every sample of the block.
    EXPECT_EQ(csv.header["samples"], "2000");
    EXPECT_EQ(csv.columns, std::vector<std::string>{"AI1"});
    // 20000 S/s gives blocks of 2000 samples, one row each.
    ASSERT_EQ(csv.rows.size(), 2000u);
    for (const auto& row : csv.rows) {
        ASSERT_EQ(row.size(), 1u);
        // numberOf only accepts "." decimals, so these rows also prove that the German format did
        // not reach the file.
        EXPECT_LE(std::abs(numberOf(row[0])), 5.0) << "within the range";
    }
}

TEST(PanelExport, ASingleValueReadExportsOneRowWithAColumnPerChannel) {
    ScopedDialogs dialogs;
    const doz::test::TempFolder folder;
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    AiPage& ai = *panel->TabSheet_Ai;
    choose(ai.Cmb_AiMode, "Single Value");
    EXPECT_FALSE(ai.Btn_AiExport->isEnabled()) << "no read yet";
    ai.Btn_AiStart->click();
    // One list row per channel of the virtual device, AI0 and AI1.
    ASSERT_EQ(ai.ListView1->topLevelItemCount(), 2);
    ASSERT_TRUE(ai.Btn_AiExport->isEnabled());

    const auto file = folder.file("values.csv");
    dialogs.saveFileAnswers.push_back(pathText(file));
    ai.Btn_AiExport->click();
    CsvFile csv = readCsv(file);
    EXPECT_EQ(csv.header["mode"], "Single Value");
    EXPECT_EQ(csv.header["channel"], "AI0 to AI1");
    EXPECT_EQ(csv.header.count("rate"), 0u) << "a single read has no rate";
    EXPECT_EQ(csv.header["samples"], "1");
    EXPECT_EQ(csv.columns, (std::vector<std::string>{"AI0", "AI1"}));
    ASSERT_EQ(csv.rows.size(), 1u);
    ASSERT_EQ(csv.rows[0].size(), 2u);
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_NEAR(numberOf(csv.rows[0][channel]), ai.ListView1->topLevelItem(channel)->text(1).toDouble(),
                    5e-7)
            << "the list shows six decimals of the same value";

    choose(ai.Cmb_AiMode, "Continue AI");
    // The read values do not carry over into continuous mode, which has shown no block yet.
    EXPECT_FALSE(ai.Btn_AiExport->isEnabled()) << "the graph has shown no block";
}

TEST(PanelExport, APageWithoutARangeListWritesNoRange) {
    doz::test::ScopedMachineProfile machine("card PCI-M680 0\n");
    ScopedDialogs dialogs;
    const doz::test::TempFolder folder;
    auto panel = openPanelOfCode<TForm_TestPanelM680>(501);
    panel->PageControl1->setCurrentWidget(panel->TabSheet_Ai_LC);
    AiPage& lc = *panel->TabSheet_Ai_LC;
    acquireOneBlock(lc);
    const auto file = folder.file("load-cell.csv");
    dialogs.saveFileAnswers.push_back(pathText(file));
    lc.Btn_AiExport->click();
    CsvFile csv = readCsv(file);
    EXPECT_EQ(csv.header["card"], "PCI-M680 0");
    EXPECT_EQ(csv.header["channel"], "AIO");
    EXPECT_EQ(csv.header["rate"], "10000 S/s");
    // The load-cell page has no range or reference list, so neither entry is written.
    EXPECT_EQ(csv.header.count("range"), 0u);
    EXPECT_EQ(csv.header.count("reference"), 0u);
    EXPECT_EQ(csv.columns, std::vector<std::string>{"AIO"});
    // The samples entry must equal the number of rows actually written.
    EXPECT_EQ(std::to_string(csv.rows.size()), csv.header["samples"]);
    EXPECT_FALSE(csv.rows.empty());
}

TEST(PanelExport, ACancelledSaveWritesNothing) {
    ScopedDialogs dialogs;
    const doz::test::TempFolder folder;
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    AiPage& ai = *panel->TabSheet_Ai;
    acquireOneBlock(ai);
    const auto first = folder.file("first.csv");
    dialogs.saveFileAnswers.push_back(pathText(first));
    ai.Btn_AiExport->click();
    const std::string written = doz::test::ReadFile(first);
    ASSERT_FALSE(written.empty());

    ai.Btn_AiExport->click(); // no answer queued: the dialog is cancelled
    ASSERT_EQ(dialogs.count(DialogCall::Kind::SaveFile), 2u);
    const QString offered = dialogs.callsOf(DialogCall::Kind::SaveFile).back().text;
    // The second dialog suggests a new name in the folder of the last export; the cancel then
    // leaves that file unwritten.
    EXPECT_EQ(QFileInfo(offered).absolutePath(), QFileInfo(pathText(first)).absolutePath())
        << "offered in the folder of the last export";
    EXPECT_FALSE(QFileInfo::exists(offered));
    // The folder still holds only first.csv, with its content unchanged.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(doz::test::ReadFile(first), written);
    EXPECT_TRUE(dialogs.informationTexts().isEmpty());
}

TEST(PanelExport, AFailedWriteIsToldAndLeavesNoFile) {
    ScopedDialogs dialogs;
    const doz::test::TempFolder folder;
    auto panel = openPanel<TForm_TestPanel_VirDev>(1);
    AiPage& ai = *panel->TabSheet_Ai;
    acquireOneBlock(ai);

    // The "missing" folder is never created, so the write cannot open its file.
    const auto missing = folder.file("missing") / "data.csv";
    dialogs.saveFileAnswers.push_back(pathText(missing));
    ai.Btn_AiExport->click();
    ASSERT_EQ(dialogs.informationTexts().size(), 1);
    EXPECT_TRUE(dialogs.informationTexts()[0].startsWith("The data could not be exported: "))
        << dialogs.informationTexts()[0].toStdString();
    // The message names the path that failed.
    EXPECT_TRUE(dialogs.informationTexts()[0].contains(pathText(missing)));
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A folder where the file should go: the data is written beside it and then cannot take its
    // place, and nothing of it stays behind.
    const auto taken = folder.file("taken.csv");
    std::filesystem::create_directory(taken);
    dialogs.saveFileAnswers.push_back(pathText(taken));
    ai.Btn_AiExport->click();
    ASSERT_EQ(dialogs.informationTexts().size(), 2);
    EXPECT_TRUE(dialogs.informationTexts()[1].startsWith("The data could not be exported: "));
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    // The only entry left is the "taken" folder itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left";
}

TEST(PanelExport, TheD260ExportsItsLastInputBlockOneColumnPerLine) {
    doz::test::ScopedMachineProfile machine("card PCI-D260A 0\n");
    ScopedDialogs dialogs;
    const doz::test::TempFolder folder;
    auto panel = openPanelOfCode<TForm_TestPanelD260>(240);
    PatternPage& di = *panel->TabSheet1;
    QPushButton* key = buttonReading(di, kExportKey);
    ASSERT_NE(key, nullptr);
    // A width of 8 gives eight bit columns, D0 to D7.
    choose(di.Cmb_PortWith, "8");
    typeInto(di.Edit_UpdateRate, "2000");
    di.Btn_Start->click();
    ASSERT_TRUE(di.running());
    ASSERT_TRUE(pumpUntil([&] { return key->isEnabled(); }));
    di.Btn_Stop->click();

    const auto file = folder.file("pattern.csv");
    dialogs.saveFileAnswers.push_back(pathText(file));
    key->click();
    EXPECT_TRUE(QFileInfo(dialogs.callsOf(DialogCall::Kind::SaveFile).front().text)
                    .fileName()
                    .startsWith("PCI-D260A-0_DI_"));
    CsvFile csv = readCsv(file);
    EXPECT_EQ(csv.header["card"], "PCI-D260A 0");
    EXPECT_EQ(csv.header["channel"], "port 0");
    EXPECT_EQ(csv.header["width"], "8 bits");
    EXPECT_EQ(csv.header["rate"], "2000 Hz");
    EXPECT_TRUE(kIsoTime.match(QString::fromStdString(csv.header["start"])).hasMatch());
    // The engine's blocks hold a tenth of the rate.
    EXPECT_EQ(csv.header["samples"], "200");
    EXPECT_EQ(csv.columns, (std::vector<std::string>{"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7"}));
    // At 2000 Hz the blocks hold 200 samples, one row each.
    ASSERT_EQ(csv.rows.size(), 200u);
    for (const auto& row : csv.rows) {
        ASSERT_EQ(row.size(), 8u);
        // Each cell holds one bit of the port, written as 0 or 1.
        for (const std::string& line : row)
            EXPECT_TRUE(line == "0" || line == "1") << line;
    }
}
