// C functions: single-point input and output, pattern buffers and counters.
#include "api_support.h"
#include "call_journal.h"

using namespace radezuvi;

extern "C" {

// The task runs first, then the call is journaled with its result. Only the handle goes into the
// entry, not the values read.
int32_t Radezuvi_AI_ReadChannels(Radezuvi_Handle handle, double* values) {
    return journaled(callOf(RADEZUVI_CALL_AI_READ, handle),
                     withTask(handle, [&](Task& task) { return task.readAnalog(values); }));
}

int32_t Radezuvi_AO_WriteChannel(Radezuvi_Handle handle, double value) {
    return journaled(callOf(RADEZUVI_CALL_AO_WRITE, handle, 0, 0, value),
                     withTask(handle, [&](Task& task) { return task.writeAnalog(value); }));
}

int32_t Radezuvi_DI_ReadPort(Radezuvi_Handle handle, uint32_t* value) {
    // The read happens before the journal entry is built, so the value can go into it. On any
    // result but OK, *value is not read and 0 is journaled.
    const int32_t result = withTask(handle, [&](Task& task) { return task.readPort(value); });
    const double read = result == RADEZUVI_OK ? static_cast<double>(*value) : 0.0;
    return journaled(callOf(RADEZUVI_CALL_DI_READ, handle, 0, 0, read), result);
}

// The port value is journaled as a double, which holds every 32-bit value exactly.
int32_t Radezuvi_DO_WritePort(Radezuvi_Handle handle, uint32_t value) {
    return journaled(callOf(RADEZUVI_CALL_DO_WRITE, handle, 0, 0, static_cast<double>(value)),
                     withTask(handle, [&](Task& task) { return task.writePort(value); }));
}

// The trailing int32 argument is ignored. Pattern-buffer and counter calls are not journaled.
int32_t Radezuvi_GetDOBuffer(Radezuvi_Handle handle, Radezuvi_PatternDescriptor* descriptor, int32_t) {
    return withTask(handle, [&](Task& task) { return task.patternBuffer(descriptor); });
}

int32_t Radezuvi_SetDOPattern(Radezuvi_Handle handle, const Radezuvi_PatternDescriptor* descriptor) {
    return withTask(handle, [&](Task& task) { return task.setPattern(descriptor); });
}

int32_t Radezuvi_TC_GetValue(Radezuvi_Handle handle, uint32_t* count) {
    return withTask(handle, [&](Task& task) { return task.counterValue(count); });
}

} // extern "C"
