// What a run produces, one reading at a time: a value read, counted or written, or the summary
// of a block of samples; and the two ways of printing them (lines for people, CSV for tools).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace doz::enginetools {

// How a channel's numbers are printed.
enum class ValueForm {
    Measured, // volts or milliamperes: 1.234567
    Whole,    // counts, ticks, line states: 1234
    Port,     // port values: 0x5A (90) in lines, 90 in CSV
};

struct BlockStats {
    double min = 0;
    double mean = 0;
    double max = 0;
    std::uint64_t samples = 0; // samples of this channel in the block
};

struct Reading {
    double seconds = 0; // since the task was started
    std::string channel;
    ValueForm form = ValueForm::Measured;
    std::string label;               // said before the value in lines ("tick"), not in CSV
    std::string unit;                // "V", "mA", "events", or none
    double value = 0;                // when there is no block
    std::optional<BlockStats> block; // a block's summary in place of a value
    std::string remark;              // said after the value in lines ("written"), not in CSV
};

class ReadingWriter {
public:
    virtual ~ReadingWriter() = default;
    virtual void write(const Reading& reading) = 0;
    // What an output task is doing ("generating"); only lines show it.
    virtual void note(double seconds, std::string_view channel, std::string_view text) = 0;
};

// "AI0 1.234567 V at 0.300 s", "AI0 min -3.9 mean 0.0 max 3.9 V (1000 samples) at 0.100 s",
// "TC0 tick 3 at 1.500 s";
// each line is flushed, so a pipe sees it at once.
class LineWriter : public ReadingWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}
    void write(const Reading& reading) override;
    void note(double seconds, std::string_view channel, std::string_view text) override;

private:
    std::ostream& out_;
};

// A header line, then "time_s,channel,value,min,mean,max,samples,unit" rows with a decimal point
// whatever the locale; a block fills min to samples, any other reading the value.
class CsvWriter : public ReadingWriter {
public:
    explicit CsvWriter(std::ostream& out);
    void write(const Reading& reading) override;
    void note(double, std::string_view, std::string_view) override {}

private:
    std::ostream& out_;
};

// `value` with `decimals` digits after a point, never a comma: "-0.250000".
std::string fixedText(double value, int decimals);

} // namespace doz::enginetools
