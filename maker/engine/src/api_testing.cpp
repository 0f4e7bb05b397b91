// C functions of the test view: the call journal and the outputs of installed cards.
#include "api_support.h"
#include "call_journal.h"

using namespace radezuvi;

extern "C" {

// Starting clears entries from any earlier recording. The guarded result is discarded.
void RadezuviTest_StartJournal(void) {
    guarded(
        [] {
            CallJournal::instance().start();
            return 0;
        },
        0);
}

// Stopping keeps the entries, so a test can still read them.
void RadezuviTest_StopJournal(void) {
    CallJournal::instance().stop();
}

int32_t RadezuviTest_JournalLength(void) {
    return guardedCode([] { return static_cast<int32_t>(CallJournal::instance().entries().size()); });
}

// entries() returns a copy taken under the journal's lock, so the bounds check and the copied
// entry come from one snapshot. Each call copies the whole journal.
int32_t RadezuviTest_JournalEntry(int32_t index, RadezuviTest_Call* call) {
    return guardedCode([&]() -> int32_t {
        const auto entries = CallJournal::instance().entries();
        if (!call || index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
            return RADEZUVI_ERR_ARGUMENT;
        }
        *call = entries[static_cast<std::size_t>(index)];
        return RADEZUVI_OK;
    });
}

// The card is looked up on the current machine by type code and card number. The reading's flags
// become 0 or 1.
int32_t RadezuviTest_ReadAnalogOutput(int32_t typeCode, int32_t cardNumber, int32_t channel,
                                      RadezuviTest_AnalogOutput* output) {
    return guardedCode([&]() -> int32_t {
        if (!output) {
            return RADEZUVI_ERR_ARGUMENT;
        }
        const auto card = Engine::instance().machine()->find(typeCode, cardNumber);
        if (!card) {
            return RADEZUVI_ERR_NO_DEVICE;
        }
        const OutputReading reading = card->outputReading(channel);
        *output = {reading.voltageWritten ? 1 : 0, reading.volts, reading.generating ? 1 : 0,
                   reading.currentWritten ? 1 : 0, reading.milliamperes};
        return RADEZUVI_OK;
    });
}

} // extern "C"
