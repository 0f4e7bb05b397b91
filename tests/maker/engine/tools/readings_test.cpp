// How readings are printed: the lines people read and the CSV other tools read, both with a
// decimal point whatever locale the stream has.
#include "maker/engine/tools/readings.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>

namespace doz::enginetools::test {
namespace {

// A single analog read with no block and the default value form.
Reading analogRead() {
    Reading reading;
    reading.seconds = 0.3;
    reading.channel = "AI0";
    reading.unit = "V";
    reading.value = -1.25;
    return reading;
}

Reading analogBlock() {
    Reading reading = analogRead();
    reading.seconds = 1.25;
    // The BlockStats fields print as min, mean, max and sample count.
    reading.block = BlockStats{-4.5, 0.125, 4.75, 12000};
    return reading;
}

Reading portRead() {
    Reading reading;
    reading.seconds = 2;
    reading.channel = "DI PORT1";
    reading.form = ValueForm::Port;
    // 0x5A is 90, printed below both ways.
    reading.value = 0x5A;
    return reading;
}

std::string lines(const Reading& reading) {
    std::ostringstream out;
    LineWriter(out).write(reading);
    return out.str();
}

TEST(LineWriter, ValuesBlocksPortsCountsAndTicks) {
    // Values get six decimals and times three. In the count case, 1.2345 as a double lies just
    // under 1.2345, so it prints "1.234".
    EXPECT_EQ(lines(analogRead()), "AI0 -1.250000 V at 0.300 s\n");
    EXPECT_EQ(lines(analogBlock()),
              "AI0 min -4.500000 mean 0.125000 max 4.750000 V (12000 samples) at 1.250 s\n");
    // A port shows two upper-case hex digits and then the decimal value in parentheses, with no
    // unit.
    EXPECT_EQ(lines(portRead()), "DI PORT1 0x5A (90) at 2.000 s\n");

    Reading count;
    count.channel = "TC0";
    count.form = ValueForm::Whole;
    count.unit = "events";
    count.value = 1234;
    count.seconds = 1.2345;
    // The Whole form prints no decimals.
    EXPECT_EQ(lines(count), "TC0 1234 events at 1.234 s\n");

    Reading tick;
    tick.channel = "TC0";
    tick.form = ValueForm::Whole;
    tick.label = "tick";
    tick.value = 3;
    tick.seconds = 1.5;
    // A label goes between the channel and the value.
    EXPECT_EQ(lines(tick), "TC0 tick 3 at 1.500 s\n");

    Reading written = portRead();
    written.channel = "DO PORT0";
    written.remark = "written";
    // A remark follows the value and comes before "at".
    EXPECT_EQ(lines(written), "DO PORT0 0x5A (90) written at 2.000 s\n");
}

TEST(LineWriter, PortBlocksShowTheirSpreadAsNumbers) {
    Reading block = portRead();
    block.block = BlockStats{1, 37.5, 128, 100};
    // In a port block, min and max print as whole numbers, while the mean keeps three decimals
    // (37.500).
    EXPECT_EQ(lines(block), "DI PORT1 min 1 mean 37.500 max 128 (100 samples) at 2.000 s\n");
}

TEST(LineWriter, NotesOfOutputTasks) {
    std::ostringstream out;
    LineWriter(out).note(0.25, "AO0", "generating");
    EXPECT_EQ(out.str(), "AO0 generating at 0.250 s\n");
}

// The header appears once, ahead of the rows. Time and numbers take six decimals. The port value
// is written in decimal only, with an empty unit. A note writes nothing.
TEST(CsvWriter, HeaderThenOneRowPerReadingAndNothingForNotes) {
    std::ostringstream out;
    CsvWriter csv(out);
    csv.write(analogRead());
    csv.write(analogBlock());
    csv.write(portRead());
    csv.note(1, "AO0", "generating");
    EXPECT_EQ(out.str(), "time_s,channel,value,min,mean,max,samples,unit\n"
                         "0.300000,AI0,-1.250000,,,,,V\n"
                         "1.250000,AI0,,-4.500000,0.125000,4.750000,12000,V\n"
                         "2.000000,DI PORT1,90,,,,,\n");
}

// A locale that writes numbers the way many desktops are set up: 1.234,5.
struct CommaNumbers : std::numpunct<char> {
    // A comma for the decimal point, a dot between groups, and groups of three.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Writers, KeepTheDecimalPointAndNoGroupsUnderAnyLocale) {
    std::ostringstream text;
    // The locale takes over the facet created with new.
    text.imbue(std::locale(std::locale::classic(), new CommaNumbers));
    LineWriter(text).write(analogBlock());
    // The output matches the classic locale, so the writers ignore the stream's numpunct: 12000 is
    // not grouped and 0.125 keeps its dot.
    EXPECT_EQ(text.str(), "AI0 min -4.500000 mean 0.125000 max 4.750000 V (12000 samples) at 1.250 s\n");

    std::ostringstream csv;
    csv.imbue(std::locale(std::locale::classic(), new CommaNumbers));
    CsvWriter(csv).write(analogBlock());
    EXPECT_EQ(csv.str(), "time_s,channel,value,min,mean,max,samples,unit\n"
                         "1.250000,AI0,,-4.500000,0.125000,4.750000,12000,V\n");
}

TEST(FixedText, RoundsToTheDecimalsAsked) {
    // 2.0004999 rounds down to 2.000. -0.0625 is exact in binary and is padded to six places. 1e20
    // is written in full with no exponent.
    EXPECT_EQ(fixedText(2.0004999, 3), "2.000");
    EXPECT_EQ(fixedText(-0.0625, 6), "-0.062500");
    EXPECT_EQ(fixedText(1e20, 1), "100000000000000000000.0");
}

} // namespace
} // namespace doz::enginetools::test
