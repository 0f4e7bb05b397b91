// What output tasks are given to write: the value of --value, and the counting pattern a pattern
// task plays.
#pragma once

#include "maker/engine/radezuvi_engine.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace doz::enginetools {

// Volts or milliamperes: a finite decimal number with a point, whatever the locale.
std::optional<double> analogValue(std::string_view text);

// A port or line value: decimal, or hexadecimal after 0x; at most 32 bits.
std::optional<std::uint32_t> portValue(std::string_view text);

// Fills the task's own pattern buffer with 0, 1, 2 ... (each sample as wide as the port) and
// hands it to the task, so the port shows every value in turn. The engine's result; on success
// `samples` is the pattern's length.
int32_t setCountingPattern(Radezuvi_Handle task, std::uint32_t& samples);

} // namespace doz::enginetools
