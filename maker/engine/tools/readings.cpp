#include "maker/engine/tools/readings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace doz::enginetools {

namespace {

constexpr int kMeasuredDecimals = 6;
constexpr int kMeanDecimals = 3; // the mean of whole numbers
constexpr int kLineTimeDecimals = 3;
constexpr int kCsvTimeDecimals = 6;

std::string wholeText(double value) {
    return fixedText(std::round(value), 0);
}

std::string portText(double value) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%02llX", static_cast<unsigned long long>(std::llround(value)));
    return std::string(hex) + " (" + wholeText(value) + ")";
}

// A single number as the lines show it.
std::string lineNumber(ValueForm form, double value) {
    switch (form) {
    case ValueForm::Measured:
        return fixedText(value, kMeasuredDecimals);
    case ValueForm::Port:
        return portText(value);
    case ValueForm::Whole:
        break;
    }
    return wholeText(value);
}

// Every number goes out as text made here, so a locale given to the stream (a decimal comma,
// thousands groups) changes none of them.

// A single number as CSV holds it: ports and counts as plain whole numbers.
std::string csvNumber(ValueForm form, double value) {
    return form == ValueForm::Measured ? fixedText(value, kMeasuredDecimals) : wholeText(value);
}

std::string meanText(ValueForm form, double mean) {
    return fixedText(mean, form == ValueForm::Measured ? kMeasuredDecimals : kMeanDecimals);
}

std::string unitSuffix(const std::string& unit) {
    return unit.empty() ? std::string() : " " + unit;
}

} // namespace

std::string fixedText(double value, int decimals) {
    // Room for the largest double written out in full with its decimals.
    char text[std::numeric_limits<double>::max_exponent10 + 64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

void LineWriter::write(const Reading& reading) {
    out_ << reading.channel << ' ';
    if (reading.block) {
        // Port samples read better as numbers here: a block summary is about their spread.
        const ValueForm form = reading.form == ValueForm::Port ? ValueForm::Whole : reading.form;
        out_ << "min " << lineNumber(form, reading.block->min) << " mean "
             << meanText(form, reading.block->mean) << " max " << lineNumber(form, reading.block->max)
             << unitSuffix(reading.unit) << " (" << std::to_string(reading.block->samples) << " samples)";
    } else {
        if (!reading.label.empty())
            out_ << reading.label << ' ';
        out_ << lineNumber(reading.form, reading.value) << unitSuffix(reading.unit);
    }
    if (!reading.remark.empty())
        out_ << ' ' << reading.remark;
    out_ << " at " << fixedText(reading.seconds, kLineTimeDecimals) << " s\n" << std::flush;
}

void LineWriter::note(double seconds, std::string_view channel, std::string_view text) {
    out_ << channel << ' ' << text << " at " << fixedText(seconds, kLineTimeDecimals) << " s\n" << std::flush;
}

CsvWriter::CsvWriter(std::ostream& out) : out_(out) {
    out_ << "time_s,channel,value,min,mean,max,samples,unit\n";
}

void CsvWriter::write(const Reading& reading) {
    out_ << fixedText(reading.seconds, kCsvTimeDecimals) << ',' << reading.channel << ',';
    if (reading.block) {
        out_ << ',' << csvNumber(reading.form, reading.block->min) << ','
             << meanText(reading.form, reading.block->mean) << ','
             << csvNumber(reading.form, reading.block->max) << ',' << std::to_string(reading.block->samples);
    } else {
        out_ << csvNumber(reading.form, reading.value) << ",,,,";
    }
    out_ << ',' << reading.unit << '\n';
}

} // namespace doz::enginetools
