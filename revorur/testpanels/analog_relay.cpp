#include "revorur/testpanels/analog_relay.h"

#include <cstdint>
#include <span>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace doz::testpanels {

namespace {

// Lowest and highest of the samples seen so far. `x < low ? x : low` skips NaN (the comparison
// is false), exactly as the processor's packed min and max do, so both paths below agree.
struct Extremes {
    double low;
    double high;
};

Extremes copyScalar(const double* in, double* out, std::size_t count, Extremes e) {
    for (std::size_t i = 0; i < count; ++i) {
        const double x = in[i];
        out[i] = x;
        e.low = x < e.low ? x : e.low;
        e.high = x > e.high ? x : e.high;
    }
    return e;
}

#if defined(__SSE2__)
// Eight samples a step in four independent pairs of lanes. The copy is only read by an export, if
// ever, so it streams past the caches: the block the feed just reduced stays cached, and memory
// is written once instead of read and then written.
Extremes copyWithExtremes(const double* in, double* out, std::size_t count) {
    const Extremes first{in[0], in[0]};
    std::size_t i = 0;
    // Streaming stores need 16-byte alignment, which every allocation has here; else copy plainly.
    if (reinterpret_cast<std::uintptr_t>(out) % 16 != 0)
        return copyScalar(in, out, count, first);
    __m128d lo0 = _mm_set1_pd(first.low), lo1 = lo0, lo2 = lo0, lo3 = lo0;
    __m128d hi0 = lo0, hi1 = lo0, hi2 = lo0, hi3 = lo0;
    for (; count - i >= 8; i += 8) {
        const __m128d v0 = _mm_loadu_pd(in + i);
        const __m128d v1 = _mm_loadu_pd(in + i + 2);
        const __m128d v2 = _mm_loadu_pd(in + i + 4);
        const __m128d v3 = _mm_loadu_pd(in + i + 6);
        _mm_stream_pd(out + i, v0);
        _mm_stream_pd(out + i + 2, v1);
        _mm_stream_pd(out + i + 4, v2);
        _mm_stream_pd(out + i + 6, v3);
        lo0 = _mm_min_pd(v0, lo0);
        lo1 = _mm_min_pd(v1, lo1);
        lo2 = _mm_min_pd(v2, lo2);
        lo3 = _mm_min_pd(v3, lo3);
        hi0 = _mm_max_pd(v0, hi0);
        hi1 = _mm_max_pd(v1, hi1);
        hi2 = _mm_max_pd(v2, hi2);
        hi3 = _mm_max_pd(v3, hi3);
    }
    // Streamed stores are ordered before the lock that hands the copy over.
    _mm_sfence();
    double low[2];
    double high[2];
    _mm_storeu_pd(low, _mm_min_pd(_mm_min_pd(lo0, lo1), _mm_min_pd(lo2, lo3)));
    _mm_storeu_pd(high, _mm_max_pd(_mm_max_pd(hi0, hi1), _mm_max_pd(hi2, hi3)));
    const Extremes lanes{low[0] < low[1] ? low[0] : low[1], high[0] > high[1] ? high[0] : high[1]};
    return copyScalar(in + i, out + i, count - i, lanes);
}
#else
Extremes copyWithExtremes(const double* in, double* out, std::size_t count) {
    return copyScalar(in, out, count, {in[0], in[0]});
}
#endif

} // namespace

AnalogRelay::AnalogRelay(std::shared_ptr<controls::AnalogFeed> feed,
                         std::function<void(const AnalogBlockSummary&)> onSummary)
    : CallbackRelay(kDataEvents), feed_(std::move(feed)), onSummary_(std::move(onSummary)) {}

AnalogRelay::~AnalogRelay() = default;

bool AnalogRelay::take(Radezuvi_Handle task, std::int32_t eventId, const void* record) {
    const auto& block = *static_cast<const Radezuvi_AiRecord*>(record);
    if (block.channelCount > MaxChannels || block.sampleCount == 0 || block.data == nullptr)
        return false;
    const std::span<const double> samples(block.data, block.sampleCount);
    if (feed_)
        feed_->PlotGraphs(samples, 1, 1);
    double low = 0.0;
    double high = 0.0;
    last_.keep(task, [&](AnalogBlock& kept) {
        kept.samples.resize(samples.size());
        const Extremes extremes = copyWithExtremes(samples.data(), kept.samples.data(), samples.size());
        low = extremes.low;
        high = extremes.high;
        kept.channels = block.channelCount;
    });

    newest_.record(task, eventId, [&](AnalogBlockSummary& summary) {
        summary.samples = samples.size();
        summary.minimum = low;
        summary.maximum = high;
    });
    return true;
}

void AnalogRelay::deliver(Radezuvi_Handle task) {
    newest_.deliver(task, onSummary_);
}

} // namespace doz::testpanels
