/*
 * Builds the runner body for an analog input task. One simulated signal per planned channel fills
 * an interleaved block. The pacer then waits until the block clock says that block is due, and the
 * block goes to the sink as one record. The sink gets the started event before the first block,
 * and a finite plan delivers a single block and returns.
 */
#include "activities.h"
#include "analog_signal.h"
#include "block_clock.h"

namespace radezuvi {

RunnerBody analogAcquisition(AnalogAcquisitionPlan plan) {
    return [plan = std::move(plan)](Pacer& pacer) {
        const std::size_t channelCount = plan.channels.size();
        std::vector<AnalogSignal> signals;
        for (std::size_t i = 0; i < channelCount; ++i) {
            signals.emplace_back(plan.channels[i], plan.rate, plan.ranges[i], i, plan.inputs);
        }
        std::vector<double> block(plan.scansPerBlock * channelCount);
        plan.sink.deliver(RADEZUVI_EVENT_STARTED, nullptr);

        const BlockClock clock(plan.start, static_cast<double>(plan.scansPerBlock) / plan.rate);
        bool skipped = false;
        // k counts blocks, and clock.next picks the next index from the current time. It may set
        // skipped, which goes into the next data event.
        for (std::uint64_t k = 0;; k = clock.next(k, Clock::now(), skipped)) {
            if (plan.sink.wanted()) {
                for (std::size_t i = 0; i < channelCount; ++i) {
                    signals[i].setLoopBack(plan.card->loopBack(plan.channels[i]), plan.start);
                    // Offset i with stride channelCount interleaves the channels scan by scan.
                    // With 3 channels, channel 1 writes block[1], block[4], block[7] and so on.
                    // Sample index k * scansPerBlock keeps each waveform continuous across blocks.
                    signals[i].fill(block.data() + i, channelCount, k * plan.scansPerBlock,
                                    plan.scansPerBlock);
                }
            }
            // When the wait fails, the run ends without delivering the block it just filled.
            if (!pacer.waitUntil(clock.due(k))) {
                return;
            }
            Radezuvi_AiRecord record{block.data(), static_cast<std::uint32_t>(block.size()),
                                     static_cast<std::uint32_t>(channelCount)};
            plan.sink.deliver(dataEvent(plan.finite, skipped), &record);
            if (plan.finite) {
                return;
            }
        }
    };
}

} // namespace radezuvi
