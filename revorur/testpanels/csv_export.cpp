/*
 * Turns panel data into CSV text by appending header lines, the column-name line and the sample
 * rows to one string in that order, reserved up front so it rarely grows again. Analog samples
 * print through std::to_chars, which writes "." and the shortest digits that read back the same in
 * any locale. Digital words pick a bit-row writer from a small table by their width. The time and
 * file-name helpers read the local zone through localtime_r, and CardName asks the engine for the
 * device name.
 */
#include "revorur/testpanels/csv_export.h"

#include "radezuvi_engine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace doz::testpanels {

namespace {

// A header value is one line whatever it holds.
void appendHeader(std::string& out, const std::vector<CsvField>& header, std::size_t rows) {
    // Line breaks in a value become spaces so the field stays on its "# " line; field names are
    // written unchanged.
    for (const CsvField& field : header) {
        std::string value = field.value;
        std::replace_if(
            value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        out += "# " + field.name + ": " + value + '\n';
    }
    out += "# samples: " + std::to_string(rows) + '\n';
}

// A column name in quotes when it holds a comma, a quote or a line break, its quotes doubled.
std::string quoted(const std::string& name) {
    // Example: a"b becomes "a""b", x,y becomes "x,y", and AI0 comes back as it is.
    if (name.find_first_of(",\"\r\n") == std::string::npos)
        return name;
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

void appendColumns(std::string& out, const std::vector<std::string>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += (i == 0 ? "" : ",") + quoted(columns[i]);
    out += '\n';
}

// One row per sample of `Word`s, one 0/1 column per bit line.
template <typename Word> void appendBitRows(std::string& out, const void* words, std::size_t count) {
    // One char per bit line plus one separator each: a 16-bit word fills 32 chars, the last
    // separator being the line break.
    constexpr std::size_t kLines = sizeof(Word) * 8;
    std::array<char, kLines * 2> row{};
    const auto* bytes = static_cast<const unsigned char*>(words);
    for (std::size_t i = 0; i < count; ++i) {
        Word word;
        // memcpy reads each word from the byte pointer, so `words` needs no particular alignment.
        std::memcpy(&word, bytes + i * sizeof(Word), sizeof(Word));
        for (std::size_t line = 0; line < kLines; ++line) {
            // Bit `line` goes to column `line`, lowest first: the 8-bit word 5 writes
            // "1,0,1,0,0,0,0,0".
            row[line * 2] = static_cast<char>('0' + ((word >> line) & 1u));
            row[line * 2 + 1] = line + 1 == kLines ? '\n' : ',';
        }
        out.append(row.data(), row.size());
    }
}

struct BitRowWriter {
    std::uint32_t width;
    void (*append)(std::string& out, const void* words, std::size_t count);
};

// The only widths DigitalCsv writes; any other width finds no entry and leaves the header alone.
constexpr BitRowWriter kBitRowWriters[] = {{8, &appendBitRows<std::uint8_t>},
                                           {16, &appendBitRows<std::uint16_t>},
                                           {32, &appendBitRows<std::uint32_t>}};

} // namespace

std::string AnalogCsv(const std::vector<CsvField>& header, const std::vector<std::string>& columns,
                      std::span<const double> interleaved) {
    // No columns still counts as one channel, so each sample gets its own row and the division
    // below never divides by zero.
    const std::size_t channels = std::max<std::size_t>(columns.size(), 1);
    // Rounds up: 7 samples over 3 channels make 3 rows, the last holding one value.
    const std::size_t rows = (interleaved.size() + channels - 1) / channels;
    std::string out;
    // About the widest a sample prints ("-0.0012345678901234567,"), so the text grows once.
    out.reserve(256 + interleaved.size() * 24);
    appendHeader(out, header, rows);
    appendColumns(out, columns);
    char number[32];
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        const auto printed = std::to_chars(number, number + sizeof number, interleaved[i]);
        out.append(number, printed.ptr);
        // A row ends after every `channels` samples or at the last sample: with 3 channels and 7
        // samples, after indexes 2, 5 and 6.
        const bool rowEnds = (i + 1) % channels == 0 || i + 1 == interleaved.size();
        out += rowEnds ? '\n' : ',';
    }
    return out;
}

std::string DigitalCsv(const std::vector<CsvField>& header, const void* words, std::size_t count,
                       std::uint32_t width) {
    const auto* writer = std::find_if(std::begin(kBitRowWriters), std::end(kBitRowWriters),
                                      [&](const BitRowWriter& w) { return w.width == width; });
    // A null `words` counts like an unknown width: the header says "samples: 0", and no column
    // names or rows follow.
    const bool known = writer != std::end(kBitRowWriters) && words != nullptr;
    std::string out;
    const std::size_t rows = known ? count : 0;
    out.reserve(256 + rows * width * 2);
    appendHeader(out, header, rows);
    if (!known)
        return out;
    std::vector<std::string> lines;
    // Names D0 to D(width-1), in the bit order appendBitRows writes.
    for (std::uint32_t line = 0; line < width; ++line)
        lines.push_back("D" + std::to_string(line));
    appendColumns(out, lines);
    writer->append(out, words, count);
    return out;
}

std::string IsoLocalTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto whole = floor<seconds>(time);
    // The part below the whole second, 0 to 999, printed below as three digits.
    const auto millis = duration_cast<milliseconds>(time - whole).count();
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    // tm_gmtoff is seconds east of UTC: 19800 gives 330 minutes, "+05:30"; -12600 gives 210
    // minutes, "-03:30".
    const long offset = local.tm_gmtoff;
    const long minutes = std::labs(offset) / 60;
    char text[96];
    std::snprintf(text, sizeof text, "%s.%03lld%c%02ld:%02ld", stamp, static_cast<long long>(millis),
                  offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

std::string CsvFileName(std::string_view card, std::string_view channel,
                        std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    // A compact stamp such as 20240501-120000, holding only digits and "-", which the filter below
    // keeps.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string(card) + '_' + std::string(channel);
    // ASCII only, whatever the locale: the name travels to other systems.
    const auto plain = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
               c == '_';
    };
    // Each byte outside the set becomes "-", so a space does, as does each byte of a non-ASCII
    // letter: "PCI-M610 0" gives "PCI-M610-0".
    std::replace_if(
        name.begin(), name.end(), [&](char c) { return !plain(c); }, '-');
    return name + '_' + stamp + ".csv";
}

std::string CardName(TaskTarget card) {
    // A negative entry means the engine does not list this type code; that case, and a null name,
    // fall back to "type N".
    const std::int32_t entry = GetDeviceIndexFromAllDeviceTypeIDFN(card.typeCode);
    const char* device = entry >= 0 ? GetTaskDeviceListFN(-1, entry, nullptr) : nullptr;
    const std::string name = device ? std::string(device) : "type " + std::to_string(card.typeCode);
    return name + ' ' + std::to_string(card.cardNumber);
}

} // namespace doz::testpanels
