/*
 * Radezuvi task engine stand-in: what tests see of the simulated machine. Not part of the
 * engine's interface for programs: a journal of the C calls made (so a test checks what a program
 * asked of the engine, not only what came out) and the outputs of cards that have no inputs to
 * read them back through.
 */
#ifndef RADEZUVI_ENGINE_TESTING_H
#define RADEZUVI_ENGINE_TESTING_H

#include "radezuvi_engine.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The functions a journal entry names. */
#define RADEZUVI_CALL_CREATE_TASK 1          /* arguments: operation, type code, card number, flag */
#define RADEZUVI_CALL_END_TASK 2             /* result: 1 when released                           */
#define RADEZUVI_CALL_ENABLE_CHANNEL 3       /* arguments: channel                                */
#define RADEZUVI_CALL_SET_PROPERTY 4         /* arguments: property id; value                     */
#define RADEZUVI_CALL_SET_CHANNEL_PROPERTY 5 /* arguments: channel, property id; value            */
#define RADEZUVI_CALL_SET_CALLBACK 6
#define RADEZUVI_CALL_START 7
#define RADEZUVI_CALL_STOP 8
#define RADEZUVI_CALL_AI_READ 9
#define RADEZUVI_CALL_AO_WRITE 10 /* value: the value written                                    */
#define RADEZUVI_CALL_DI_READ 11  /* value: the value read (0 when the read failed)              */
#define RADEZUVI_CALL_DO_WRITE 12 /* value: the value written                                    */

/* One call: the function, the task handle (the new handle for a create, as its result), the
 * function's whole-number arguments after the handle, its number argument and its result. */
typedef struct RadezuviTest_Call {
    int32_t function;
    Radezuvi_Handle task;
    int32_t arguments[4];
    double value;
    int64_t result;
} RadezuviTest_Call;

/* Clears the journal and records every call from now on, from any thread. */
RADEZUVI_API void RadezuviTest_StartJournal(void);
RADEZUVI_API void RadezuviTest_StopJournal(void);
/* The number of calls recorded. */
RADEZUVI_API int32_t RadezuviTest_JournalLength(void);
/* Copies entry index; RADEZUVI_ERR_ARGUMENT past the end or without a call. */
RADEZUVI_API int32_t RadezuviTest_JournalEntry(int32_t index, RadezuviTest_Call* call);

/* What an analog output channel of an installed card holds now. */
typedef struct RadezuviTest_AnalogOutput {
    int32_t voltageWritten; /* 1 when a voltage or a generator has driven the channel         */
    double volts;           /* the last voltage written, or the running generator's offset     */
    int32_t generating;     /* 1 while a function generator runs on the channel               */
    int32_t currentWritten; /* 1 when a current has been written                               */
    double milliamperes;    /* the last current written                                        */
} RadezuviTest_AnalogOutput;

/* RADEZUVI_ERR_NO_DEVICE when the card is not installed, RADEZUVI_ERR_ARGUMENT without output. */
RADEZUVI_API int32_t RadezuviTest_ReadAnalogOutput(int32_t typeCode, int32_t cardNumber, int32_t channel,
                                                   RadezuviTest_AnalogOutput* output);

#ifdef __cplusplus
}
#endif

#endif
