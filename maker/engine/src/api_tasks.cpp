// C functions: creating, loading, saving and ending tasks, properties, channels and running.
#include "api_support.h"
#include "call_journal.h"
#include "task_file.h"

#include <algorithm>
#include <cstdlib>

using namespace radezuvi;

namespace {

// Handle 0 is the fallback given to guarded. Any nonzero openNow opens the task.
Radezuvi_Handle addTask(TaskDefinition definition, int32_t openNow) {
    return guarded([&] { return Engine::instance().add(std::move(definition), openNow != 0); },
                   Radezuvi_Handle{0});
}

// The task is taken out of the engine first and stopped afterwards. A handle the engine does not
// give back yields 0, otherwise 1.
int32_t endTask(Radezuvi_Handle handle) {
    return guarded(
        [&]() -> int32_t {
            const auto task = Engine::instance().take(handle);
            if (!task) {
                return 0;
            }
            task->stop();
            return 1;
        },
        int32_t{0});
}

// Property writes in the journal: the id and the value, whatever the setter's type.
int32_t journaledProperty(Radezuvi_Handle handle, int32_t property, double value, int32_t result) {
    // Enum, U4 and F64 values all arrive here as double, which holds every int32 and uint32
    // exactly.
    return journaled(callOf(RADEZUVI_CALL_SET_PROPERTY, handle, property, 0, value), result);
}

int32_t journaledChannelProperty(Radezuvi_Handle handle, int32_t channel, int32_t property, double value,
                                 int32_t result) {
    // The channel goes in the first argument slot and the property in the second.
    return journaled(callOf(RADEZUVI_CALL_SET_CHANNEL_PROPERTY, handle, channel, property, value), result);
}

// Calls that name only their task.
int32_t journaledRun(int32_t function, Radezuvi_Handle handle, int32_t result) {
    return journaled(callOf(function, handle), result);
}

} // namespace

extern "C" {

// The task is added before the journal entry is built, so the entry carries the new handle, or 0
// when adding fell back. callOf fills only two argument slots, so the card number and openNow are
// set by hand.
Radezuvi_Handle Radezuvi_CreateTask(int32_t operation, int32_t typeCode, int32_t cardNumber,
                                    int32_t openNow) {
    TaskDefinition definition;
    definition.operation = operation;
    definition.typeCode = typeCode;
    definition.cardNumber = cardNumber;
    const Radezuvi_Handle handle = addTask(std::move(definition), openNow);
    RadezuviTest_Call call = callOf(RADEZUVI_CALL_CREATE_TASK, handle, operation, typeCode);
    call.arguments[2] = cardNumber;
    call.arguments[3] = openNow;
    return journaled(call, handle);
}

// A null path, or a file readTaskFile gives nothing for, yields handle 0. Loading is not
// journaled, though the task is added as in creation.
Radezuvi_Handle Radezuvi_LoadTask(const char* path, int32_t openNow) {
    if (!path) {
        return 0;
    }
    auto definition = guarded([&] { return readTaskFile(path); }, std::optional<TaskDefinition>());
    return definition ? addTask(std::move(*definition), openNow) : 0;
}

// A null path gives an argument error and a failed write gives RADEZUVI_ERR_FILE. Saving is not
// journaled.
int32_t Radezuvi_SaveTask(Radezuvi_Handle handle, const char* path) {
    if (!path) {
        return RADEZUVI_ERR_ARGUMENT;
    }
    return withTask(handle, [&](Task& task) {
        return writeTaskFile(path, task.definition()) ? RADEZUVI_OK : RADEZUVI_ERR_FILE;
    });
}

int32_t Radezuvi_SetTaskDescription(Radezuvi_Handle handle, const char* text) {
    if (!text) {
        return RADEZUVI_ERR_ARGUMENT;
    }
    return withTask(handle, [&](Task& task) {
        task.setDescription(text);
        return RADEZUVI_OK;
    });
}

int32_t Radezuvi_GetTaskDescription(Radezuvi_Handle handle, char* buffer, int32_t size) {
    return withTask(handle,
                    [&](Task& task) { return copyText(task.definition().description, buffer, size); });
}

// endTask runs before journaled is entered, so its 1 or 0 is the journaled result.
int32_t Radezuvi_EndTask(Radezuvi_Handle handle) {
    return journaled(callOf(RADEZUVI_CALL_END_TASK, handle), endTask(handle));
}

int32_t Radezuvi_EnableSingleChannel(Radezuvi_Handle handle, int32_t channel) {
    return journaled(callOf(RADEZUVI_CALL_ENABLE_CHANNEL, handle, channel),
                     withTask(handle, [&](Task& task) { return task.enableChannel(channel); }));
}

// The task receives the value in its own type, while the journal always stores it as a double.
int32_t Radezuvi_SetPropertyEnum(Radezuvi_Handle handle, int32_t property, int32_t value) {
    return journaledProperty(handle, property, value,
                             withTask(handle, [&](Task& task) { return task.setProperty(property, value); }));
}

int32_t Radezuvi_SetPropertyU4(Radezuvi_Handle handle, int32_t property, uint32_t value) {
    return journaledProperty(handle, property, value,
                             withTask(handle, [&](Task& task) { return task.setProperty(property, value); }));
}

int32_t Radezuvi_SetPropertyF64(Radezuvi_Handle handle, int32_t property, double value) {
    return journaledProperty(handle, property, value,
                             withTask(handle, [&](Task& task) { return task.setProperty(property, value); }));
}

// Failures return the error code itself. Otherwise the value is clamped to the int32 range and
// truncated toward zero: 3.0e9 gives INT32_MAX and -2.7 gives -2.
int32_t Radezuvi_GetPropertyI4(Radezuvi_Handle handle, int32_t property) {
    return withTask(handle, [&](Task& task) {
        double value = 0;
        const int32_t result = task.getProperty(property, value);
        if (result != RADEZUVI_OK) {
            return result;
        }
        return static_cast<int32_t>(std::clamp(value, double{INT32_MIN}, double{INT32_MAX}));
    });
}

int32_t Radezuvi_GetPropertyF64(Radezuvi_Handle handle, int32_t property, double* value) {
    if (!value) {
        return RADEZUVI_ERR_ARGUMENT;
    }
    return withTask(handle, [&](Task& task) { return task.getProperty(property, *value); });
}

int32_t Radezuvi_SetChannelPropertyEnum(Radezuvi_Handle handle, int32_t channel, int32_t property,
                                        int32_t value) {
    return journaledChannelProperty(handle, channel, property, value, withTask(handle, [&](Task& task) {
                                        return task.setChannelProperty(channel, property, value);
                                    }));
}

int32_t Radezuvi_SetChannelPropertyBool(Radezuvi_Handle handle, int32_t channel, int32_t property,
                                        int32_t value) {
    // Any nonzero int counts as true and is journaled as 1.
    return journaledChannelProperty(handle, channel, property, value != 0, withTask(handle, [&](Task& task) {
                                        return task.setChannelProperty(channel, property, value != 0);
                                    }));
}

int32_t Radezuvi_SetChannelPropertyF64(Radezuvi_Handle handle, int32_t channel, int32_t property,
                                       double value) {
    return journaledChannelProperty(handle, channel, property, value, withTask(handle, [&](Task& task) {
                                        return task.setChannelProperty(channel, property, value);
                                    }));
}

// *value is set from stored even when the task reports an error.
int32_t Radezuvi_GetChannelPropertyBool(Radezuvi_Handle handle, int32_t channel, int32_t property,
                                        int32_t* value) {
    if (!value) {
        return RADEZUVI_ERR_ARGUMENT;
    }
    return withTask(handle, [&](Task& task) {
        double stored = 0;
        const int32_t result = task.getChannelProperty(channel, property, stored);
        *value = stored != 0;
        return result;
    });
}

int32_t Radezuvi_GetChannelPropertyF64(Radezuvi_Handle handle, int32_t channel, int32_t property,
                                       double* value) {
    if (!value) {
        return RADEZUVI_ERR_ARGUMENT;
    }
    return withTask(handle, [&](Task& task) { return task.getChannelProperty(channel, property, *value); });
}

// *list is cleared before the task is looked up, so it is null on every path that returns no list.
// No channels gives 0, and a failed allocation gives RADEZUVI_ERR_RESOURCE. Otherwise the count
// comes back with a malloc'd copy that the caller releases through Radezuvi_FreeChannelList.
int32_t Radezuvi_GetEnabledChannelList(Radezuvi_Handle handle, uint16_t** list) {
    if (!list) {
        return RADEZUVI_ERR_ARGUMENT;
    }
    *list = nullptr;
    return withTask(handle, [&](Task& task) -> int32_t {
        const auto channels = task.enabledChannels();
        if (channels.empty()) {
            return 0;
        }
        auto* copy = static_cast<uint16_t*>(std::malloc(channels.size() * sizeof(uint16_t)));
        if (!copy) {
            return RADEZUVI_ERR_RESOURCE;
        }
        std::copy(channels.begin(), channels.end(), copy);
        *list = copy;
        return static_cast<int32_t>(channels.size());
    });
}

// free on a null list does nothing, so the null left by an empty result may be passed here.
void Radezuvi_FreeChannelList(uint16_t* list) {
    std::free(list);
}

int32_t Radezuvi_SetCallbackProc(Radezuvi_Handle handle, Radezuvi_CallbackProc callback, void* userValue) {
    return journaledRun(RADEZUVI_CALL_SET_CALLBACK, handle,
                        withTask(handle, [&](Task& task) { return task.setCallback(callback, userValue); }));
}

// Config is not journaled, unlike Start and Stop.
int32_t Radezuvi_Config(Radezuvi_Handle handle) {
    return withTask(handle, [](Task& task) { return task.config(); });
}

int32_t Radezuvi_Start(Radezuvi_Handle handle) {
    return journaledRun(RADEZUVI_CALL_START, handle,
                        withTask(handle, [](Task& task) { return task.start(); }));
}

int32_t Radezuvi_Stop(Radezuvi_Handle handle) {
    return journaledRun(RADEZUVI_CALL_STOP, handle,
                        withTask(handle, [](Task& task) { return task.stopOnRequest(); }));
}

} // extern "C"
