/*
 * Models one simulated card: a spec fixed at construction, plus output state guarded by one mutex.
 * Port outputs are kept by bank and port; analog drives and current outputs by channel. Digital
 * inputs come from pinned values first and then, with loop-back on, from the outputs. Analog
 * loop-back hands a channel's drive to the input signals.
 */
#include "installed_card.h"

#include <algorithm>

namespace radezuvi {

InstalledCard::InstalledCard(const DeviceEntry& entry, CardSpec spec)
    : entry_(entry), spec_(std::move(spec)), poweredOn_(std::chrono::steady_clock::now()) {}

// Faults are checked in spec order and the first match wins. A fault without an operation or a
// port matches any. The pointer refers into spec_ and lives as long as the card.
const Fault* InstalledCard::fault(FaultKind kind, int operation, std::optional<int> port) const {
    const auto it = std::find_if(spec_.faults.begin(), spec_.faults.end(), [&](const Fault& f) {
        return f.kind == kind && (!f.operation || *f.operation == operation) && (!f.port || f.port == port);
    });
    return it == spec_.faults.end() ? nullptr : &*it;
}

void InstalledCard::writePort(int bank, int port, std::uint32_t value) {
    std::lock_guard lock(mutex_);
    portOutputs_[{bank, port}] = value;
}

std::uint32_t InstalledCard::outputOf(int bank, int port) const {
    std::lock_guard lock(mutex_);
    const auto it = portOutputs_.find({bank, port});
    return it == portOutputs_.end() ? 0 : it->second;
}

// Precedence: a value pinned for this bank and port, then one pinned for the port alone, then the
// looped-back output, otherwise 0.
std::uint32_t InstalledCard::inputOf(int bank, int port) const {
    if (const auto pinned = spec_.pinnedBankInputs.find({bank, port});
        pinned != spec_.pinnedBankInputs.end()) {
        return pinned->second;
    }
    if (const auto pinned = spec_.pinnedInputs.find(port); pinned != spec_.pinnedInputs.end()) {
        return pinned->second;
    }
    return spec_.loopBack ? outputOf(bank, port) : 0;
}

void InstalledCard::writeAnalogOutput(int channel, double value) {
    std::lock_guard lock(mutex_);
    analogOutputs_[channel] = AnalogDrive{value};
}

// The generator replaces any earlier level, and its offset becomes the reported level. A later
// writeAnalogOutput drops the wave.
void InstalledCard::startGenerator(int channel, const GeneratorWave& wave) {
    std::lock_guard lock(mutex_);
    analogOutputs_[channel] = AnalogDrive{wave.offset, wave};
}

void InstalledCard::writeCurrentOutput(int channel, double milliamperes) {
    std::lock_guard lock(mutex_);
    currentOutputs_[channel] = milliamperes;
}

OutputReading InstalledCard::outputReading(int channel) const {
    std::lock_guard lock(mutex_);
    OutputReading reading;
    if (const auto it = analogOutputs_.find(channel); it != analogOutputs_.end()) {
        reading.voltageWritten = true;
        reading.volts = it->second.level;
        reading.generating = it->second.wave.has_value();
    }
    if (const auto it = currentOutputs_.find(channel); it != currentOutputs_.end()) {
        reading.currentWritten = true;
        reading.milliamperes = it->second;
    }
    return reading;
}

// Without loop-back, and for channels never written, the default drive comes back with no wave.
// Otherwise this returns a copy of the channel's drive taken under the lock.
AnalogDrive InstalledCard::loopBack(int channel) const {
    if (!spec_.loopBack) {
        return {};
    }
    std::lock_guard lock(mutex_);
    const auto it = analogOutputs_.find(channel);
    return it == analogOutputs_.end() ? AnalogDrive{} : it->second;
}

} // namespace radezuvi
