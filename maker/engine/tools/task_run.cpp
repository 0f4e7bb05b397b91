#include "maker/engine/tools/task_run.h"

#include "maker/engine/engine_messages.h"
#include "maker/engine/radezuvi_engine.h"
#include "maker/engine/tools/event_relay.h"
#include "maker/engine/tools/output_values.h"
#include "maker/engine/tools/task_facts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>

namespace doz::enginetools {

namespace {

// How long the run waits for the engine at most before it looks at a stop request again.
constexpr auto kLongestWait = std::chrono::milliseconds(50);
// A one-shot pattern has played its last sample this long after its computed end.
constexpr double kPatternEndMargin = 0.05;
constexpr int kDone = 0;
constexpr int kFailed = 1;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Clock::time_point after(Clock::time_point start, double seconds) {
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

RecordKind recordKindOf(TaskKind kind) {
    if (kind == TaskKind::Timer)
        return RecordKind::Timer;
    return kind == TaskKind::DigitalBlocks ? RecordKind::Digital : RecordKind::Analog;
}

// Owns the engine task; ending it stops it and waits for its last callback.
class TaskHandle {
public:
    TaskHandle() = default;
    ~TaskHandle() { reset(0); }
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;

    void reset(Radezuvi_Handle handle) {
        if (handle_ != 0)
            Radezuvi_EndTask(handle_);
        handle_ = handle;
    }
    Radezuvi_Handle get() const { return handle_; }

private:
    Radezuvi_Handle handle_ = 0;
};

class TaskRun {
public:
    TaskRun(const RunOptions& options, ReadingWriter& writer, std::ostream& err, bool (*stopRequested)())
        : options_(options), writer_(writer), err_(err), stopRequested_(stopRequested) {}

    int run();

private:
    int fail(const std::string& message) const;
    int failOnCard(std::string_view action, int32_t result) const;
    int load();
    std::optional<std::string> optionProblem() const;
    int32_t preparePattern();
    int writeValue();
    void runUntilEnd();
    bool poll();
    bool record(const EngineEvent& event);
    bool countReached() const { return options_.count && done_ >= *options_.count; }
    bool inTime(const EngineEvent& event) const {
        return !options_.seconds || event.seconds <= *options_.seconds;
    }
    TaskKind kind() const { return facts_.kind->kind; }
    void noteOutputs(std::string_view text);
    int finish();

    const RunOptions& options_;
    ReadingWriter& writer_;
    std::ostream& err_;
    bool (*stopRequested_)();

    // Declared before the task, so it outlives it: ending the task waits for its last callback.
    std::unique_ptr<EventRelay> relay_;
    TaskHandle task_;
    TaskFacts facts_;
    Clock::time_point start_;
    Clock::time_point deadline_ = Clock::time_point::max();
    std::uint64_t done_ = 0; // reads, blocks or ticks delivered
    std::uint64_t gaps_ = 0; // blocks that came after blocks the engine dropped
    std::string failure_;    // a read that failed ends the run with this message
};

int TaskRun::fail(const std::string& message) const {
    err_ << kRunTool.name << ": " << message << '\n';
    return kFailed;
}

int TaskRun::failOnCard(std::string_view action, int32_t result) const {
    return fail(options_.taskPath + ": " + std::string(action) + " on " + cardText(facts_) + ": " +
                radezuvi::engineMessage(result));
}

// Loads the file without opening its card, so a card that is missing is told as such at the
// first hardware call rather than as a file that does not load.
int TaskRun::load() {
    if (std::ifstream probe(options_.taskPath); !probe)
        return fail("cannot read " + options_.taskPath + ": " + std::strerror(errno));
    task_.reset(Radezuvi_LoadTask(options_.taskPath.c_str(), 0));
    if (task_.get() == 0)
        return fail(options_.taskPath +
                    ": the engine cannot load this task file: it is damaged, truncated or of another "
                    "version, or asks its card for an operation or a channel it does not have");
    facts_ = readTaskFacts(task_.get());
    if (!facts_.kind)
        return fail(options_.taskPath + ": operation " + operationText(facts_.operation) +
                    " is not one radezuvi-run can run");
    return kDone;
}

// Options that make no sense for the task at hand.
std::optional<std::string> TaskRun::optionProblem() const {
    if (writesValue(kind()) && !options_.value)
        return "this task writes a value: give it with --value";
    if (!writesValue(kind()) && options_.value)
        return "--value is for tasks that write one value; this task does not";
    if (options_.intervalGiven && !isPolled(kind()))
        return "--interval is for polling, port and counter tasks; this task does not poll";
    if (options_.count && !isPolled(kind()) && !deliversEvents(kind()))
        return "--count is for tasks that read; this task drives an output";
    if (options_.seconds && writesValue(kind()))
        return "--seconds is for tasks that run; this task writes once";
    return std::nullopt;
}

// A one-shot pattern ends once it has played: the run ends then too.
int32_t TaskRun::preparePattern() {
    std::uint32_t samples = 0;
    if (const int32_t result = setCountingPattern(task_.get(), samples); result != RADEZUVI_OK)
        return result;
    double rate = 0;
    Radezuvi_GetPropertyF64(task_.get(), RADEZUVI_PROP_DIO_RATE, &rate);
    if (facts_.kind->finite && rate > 0)
        deadline_ = std::min(deadline_, after(start_, samples / rate + kPatternEndMargin));
    return RADEZUVI_OK;
}

int TaskRun::writeValue() {
    const bool analog = kind() == TaskKind::AnalogWrite;
    const std::string& text = *options_.value;
    int32_t result = RADEZUVI_OK;
    double value = 0;
    if (analog) {
        const std::optional<double> volts = analogValue(text);
        if (!volts)
            return platform::reportUsageError(kRunTool, err_, "--value needs a number, not \"" + text + "\"");
        value = *volts;
        result = Radezuvi_AO_WriteChannel(task_.get(), value);
    } else {
        const std::optional<std::uint32_t> port = portValue(text);
        if (!port)
            return platform::reportUsageError(
                kRunTool, err_,
                "--value needs a whole number (decimal or 0x hexadecimal), not \"" + text + "\"");
        value = *port;
        result = Radezuvi_DO_WritePort(task_.get(), *port);
    }
    if (result != RADEZUVI_OK)
        return failOnCard("writing " + text + " failed", result);
    // An analog value goes to every enabled channel, a port value to the first port.
    const double seconds = secondsSince(start_);
    const std::size_t targets =
        analog ? facts_.channels.size() : std::min<std::size_t>(facts_.channels.size(), 1);
    for (std::size_t i = 0; i < targets; ++i) {
        Reading written = readingOf(facts_, i, seconds);
        written.value = value;
        written.remark = "written";
        writer_.write(written);
    }
    return kDone;
}

// One read of a polled task; false when it failed (failure_ says why).
bool TaskRun::poll() {
    const double seconds = secondsSince(start_);
    int32_t result = RADEZUVI_OK;
    std::vector<double> values(kind() == TaskKind::AnalogPolling ? facts_.channels.size() : 1);
    if (kind() == TaskKind::AnalogPolling) {
        result = Radezuvi_AI_ReadChannels(task_.get(), values.data());
    } else {
        std::uint32_t value = 0;
        result = kind() == TaskKind::Counter ? Radezuvi_TC_GetValue(task_.get(), &value)
                                             : Radezuvi_DI_ReadPort(task_.get(), &value);
        values[0] = value;
    }
    if (result != RADEZUVI_OK) {
        failure_ = "reading failed at " + fixedText(seconds, 3) + " s: " + radezuvi::engineMessage(result);
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        Reading reading = readingOf(facts_, i, seconds);
        reading.value = values[i];
        writer_.write(reading);
    }
    ++done_;
    return true;
}

// Prints one block or tick; true when it was the last of a one-shot task.
bool TaskRun::record(const EngineEvent& event) {
    if (kind() == TaskKind::Timer) {
        Reading reading = readingOf(facts_, 0, event.seconds);
        reading.value = event.tick;
        writer_.write(reading);
    }
    for (std::size_t i = 0; i < event.channels.size(); ++i) {
        Reading reading = readingOf(facts_, i, event.seconds);
        reading.block = event.channels[i];
        writer_.write(reading);
    }
    gaps_ += event.afterGap ? 1 : 0;
    ++done_;
    return event.last;
}

void TaskRun::runUntilEnd() {
    const bool polled = isPolled(kind());
    Clock::time_point nextPoll = start_;
    while (!stopRequested_() && !countReached()) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline_)
            return;
        if (polled && now >= nextPoll) {
            if (!poll())
                return;
            // Due times stay on the grid of the start; a late read does not shift the next ones.
            while (nextPoll <= Clock::now())
                nextPoll = after(nextPoll, options_.interval);
            continue;
        }
        Clock::time_point wake = std::min(deadline_, now + kLongestWait);
        if (polled)
            wake = std::min(wake, nextPoll);
        if (!relay_) {
            std::this_thread::sleep_until(wake);
            continue;
        }
        for (const EngineEvent& event : relay_->takeUntil(wake)) {
            if (countReached() || !inTime(event) || record(event))
                return;
        }
    }
}

void TaskRun::noteOutputs(std::string_view text) {
    if (kind() != TaskKind::Generator && kind() != TaskKind::PatternOutput)
        return;
    const double seconds = secondsSince(start_);
    for (const std::string& channel : facts_.channels)
        writer_.note(seconds, channel, text);
}

// Stops the task, prints what the engine delivered up to then, and ends it.
int TaskRun::finish() {
    const int32_t stopped = Radezuvi_Stop(task_.get());
    if (relay_) {
        // The last callback has returned: what is queued is all there is.
        for (const EngineEvent& event : relay_->takeUntil(Clock::now())) {
            if (countReached() || !inTime(event))
                break;
            record(event);
        }
    }
    noteOutputs("stopped");
    Radezuvi_SetCallbackProc(task_.get(), nullptr, nullptr);
    const std::uint64_t skipped = gaps_ + (relay_ ? relay_->dropped() : 0);
    task_.reset(0);
    if (skipped > 0)
        err_ << kRunTool.name << ": " << skipped
             << " data blocks were skipped because the output did not keep up\n";
    if (!failure_.empty())
        return fail(options_.taskPath + ": " + failure_);
    if (stopped != RADEZUVI_OK)
        return failOnCard("stopping the task failed", stopped);
    return kDone;
}

int TaskRun::run() {
    if (const int loaded = load(); loaded != kDone)
        return loaded;
    if (const std::optional<std::string> problem = optionProblem())
        return platform::reportUsageError(kRunTool, err_, *problem);
    if (const int32_t result = Radezuvi_Config(task_.get()); result != RADEZUVI_OK)
        return failOnCard("the task cannot start", result);

    start_ = Clock::now();
    if (options_.seconds)
        deadline_ = after(start_, *options_.seconds);
    if (kind() == TaskKind::PatternOutput)
        if (const int32_t result = preparePattern(); result != RADEZUVI_OK)
            return failOnCard("the pattern cannot be set", result);
    if (deliversEvents(kind())) {
        relay_ = std::make_unique<EventRelay>(recordKindOf(kind()), start_);
        Radezuvi_SetCallbackProc(task_.get(), &EventRelay::callback, relay_.get());
    }
    if (const int32_t result = Radezuvi_Start(task_.get()); result != RADEZUVI_OK)
        return failOnCard("the task cannot start", result);

    if (writesValue(kind())) {
        if (const int written = writeValue(); written != kDone)
            return written;
        return finish();
    }
    noteOutputs(kind() == TaskKind::Generator ? "generating" : "playing a counting pattern");
    runUntilEnd();
    return finish();
}

} // namespace

int runTask(const RunOptions& options, ReadingWriter& writer, std::ostream& err, bool (*stopRequested)()) {
    return TaskRun(options, writer, err, stopRequested).run();
}

} // namespace doz::enginetools
