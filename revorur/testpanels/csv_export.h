#pragma once
// The CSV files the test panels export: what a page shows (the last block at full resolution, or
// the values of a single-value read) under a header that says where it came from. The pages only
// describe what they show; the text is made here, the same for every page and in every locale.
//
// Layout: one "# name: value" line per header field, then "# samples: N" (rows that follow), a
// line of column names, and one row per sample with one column per channel. Numbers use "." as
// decimal point and the shortest digits that read back to the same value.

#include "revorur/testpanels/task_slot.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doz::testpanels {

struct CsvField {
    std::string name;
    std::string value;
};

// Samples interleaved channel by channel, `columns` naming the channels in that order (at least
// one); a last row with fewer samples than columns is written as far as it goes.
std::string AnalogCsv(const std::vector<CsvField>& header, const std::vector<std::string>& columns,
                      std::span<const double> interleaved);

// `count` samples of `width` bits (8, 16 or 32, native byte order) at `words`: one column per bit
// line, "D0" (the lowest bit) first, each 0 or 1. Any other width writes the header only.
std::string DigitalCsv(const std::vector<CsvField>& header, const void* words, std::size_t count,
                       std::uint32_t width);

// The local time with milliseconds and the offset from UTC, "2024-05-01T12:00:00.250+02:00".
std::string IsoLocalTime(std::chrono::system_clock::time_point time);

// A file name for an export: card, channel and local time, letters, digits, "-" and "_" only,
// "PCI-M610-0_AI0_20240501-120000.csv".
std::string CsvFileName(std::string_view card, std::string_view channel,
                        std::chrono::system_clock::time_point time);

// The engine's name of a panel's card and its number, "PCI-M610 0"; a type the engine does not
// list reads "type 1234 0".
std::string CardName(TaskTarget card);

} // namespace doz::testpanels
