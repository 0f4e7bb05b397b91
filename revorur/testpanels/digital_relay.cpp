/*
 * During the engine callback, take checks each block, passes it to the graph feed, keeps one copy
 * of its bytes and records a summary; deliver later hands the newest summary of a task to the
 * page's callback on the user-interface thread.
 */
#include "revorur/testpanels/digital_relay.h"

#include <utility>

namespace doz::testpanels {

DigitalRelay::DigitalRelay(std::shared_ptr<controls::DigitalFeed> feed,
                           std::function<void(const DigitalBlockSummary&)> onSummary)
    : CallbackRelay(kDataEvents), feed_(std::move(feed)), onSummary_(std::move(onSummary)) {}

DigitalRelay::~DigitalRelay() = default;

bool DigitalRelay::Drawable(const Radezuvi_DiRecord& block) {
    // The same three widths DigitalCsv can write; a zero count or null data is refused as well.
    const bool knownWidth = block.sampleWidth == 8 || block.sampleWidth == 16 || block.sampleWidth == 32;
    return knownWidth && block.sampleCount != 0 && block.data != nullptr;
}

bool DigitalRelay::take(Radezuvi_Handle task, std::int32_t eventId, const void* record) {
    const auto& block = *static_cast<const Radezuvi_DiRecord*>(record);
    // A refused block is not drawn, kept or summarised.
    if (!Drawable(block))
        return false;
    // The feed reads the engine's buffer during this call only: no copy on the way.
    if (feed_)
        feed_->PlotDigitalGraphs({block.data, block.sampleCount},
                                 static_cast<std::int16_t>(block.sampleWidth));
    last_.keep(task, [&](DigitalBlock& kept) {
        const auto* bytes = static_cast<const unsigned char*>(block.data);
        // The byte count is sampleCount times sampleWidth/8: 1000 samples of 16 bits copy 2000
        // bytes.
        kept.words.assign(bytes, bytes + std::size_t{block.sampleCount} * (block.sampleWidth / 8));
        kept.samples = block.sampleCount;
        kept.width = block.sampleWidth;
        kept.port = block.port;
    });

    newest_.record(task, eventId, [&](DigitalBlockSummary& summary) {
        summary.samples = block.sampleCount;
        summary.width = block.sampleWidth;
    });
    return true;
}

void DigitalRelay::deliver(Radezuvi_Handle task) {
    newest_.deliver(task, onSummary_);
}

} // namespace doz::testpanels
