/*
 * R4A-Zizev E400 driver library: C interface of its calibration part.
 *
 * A program registers an installed E400 card by its driver card type (1 DAQ-E410 to 12
 * DAQ-E465) and card number, and calls the other functions with the handle it gets. Every card
 * keeps four banks of calibration constants: bank 0, the factory bank, and banks 1 to 3, which
 * the user saves to. Each bank also holds the board temperature and the date of its
 * calibration. Loading a bank makes its constants the card's current ones; saving stores the
 * current constants (with the temperature and date they were calibrated at) in a bank.
 *
 * The library is called by ordinal: R4A_EntryOfOrdinal gives the function of an ordinal, and a
 * caller casts it to the type below. The named functions are the same functions. Every function
 * may be called from any thread; CalAutoCalibrate blocks until the calibration is finished.
 *
 * Results are R4A_OK or a negative R4A_ERR_ code; CalRegisterCard returns the handle (0 or
 * more) or a negative code. A call that fails leaves its outputs untouched.
 */
#ifndef R4AZIZEV_H
#define R4AZIZEV_H

#include <stdint.h>

#if defined(__GNUC__)
#define R4AZIZEV_API __attribute__((visibility("default")))
#else
#define R4AZIZEV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define R4A_OK 0
#define R4A_ERR_HANDLE (-1)        /* not a handle of a registered card                         */
#define R4A_ERR_BANK (-2)          /* a bank other than 0 to 3                                  */
#define R4A_ERR_CARD_TYPE (-3)     /* a card type outside 1 to 12, or one this function does     */
                                   /* not serve (each temperature function serves its types)    */
#define R4A_ERR_NOT_INSTALLED (-4) /* the machine holds no such card                            */
#define R4A_ERR_STORE (-5)         /* the bank store cannot be read, is damaged, or cannot be   */
                                   /* written; the banks on disk stay as they were              */
#define R4A_ERR_BUSY (-6)          /* the card's auto-calibration is running                     */
#define R4A_ERR_ARGUMENT (-7)      /* a null output                                             */
#define R4A_ERR_FACTORY (-8)       /* bank 0 holds the factory calibration and is never saved to */
#define R4A_ERR_RESOURCE (-9)      /* too many registrations, or out of memory                  */

#define R4A_BANK_COUNT 4
/* Size of a date buffer: "MM.DD.YYYY", its terminator and spare room. */
#define R4A_DATE_BYTES 16

/* Ordinals of the functions. */
#define R4A_ORD_AUTO_CALIBRATE 106
#define R4A_ORD_SAVE_CONSTANTS 133
#define R4A_ORD_LOAD_CONSTANTS 147
#define R4A_ORD_REGISTER_CARD 148
#define R4A_ORD_RELEASE_CARD 150
#define R4A_ORD_BOARD_TEMPERATURE_E425 196 /* card types 4, 6, 12 */
#define R4A_ORD_BANK_DATE 212
#define R4A_ORD_BANK_TEMPERATURE 214       /* card types 1 to 6 and 9 to 12 */
#define R4A_ORD_BOARD_TEMPERATURE_E410 229 /* card type 1 */
#define R4A_ORD_CURRENT_DATE 234
#define R4A_ORD_BOARD_TEMPERATURE_E430 271 /* card type 5 */
#define R4A_ORD_BOARD_TEMPERATURE_E415 311 /* card types 2, 3, 10, 11 */
#define R4A_ORD_BOARD_TEMPERATURE_E450 329 /* card type 9 */
#define R4A_ORD_BANK_TEMPERATURE_E440 354  /* card types 7 and 8 */
#define R4A_ORD_BOARD_TEMPERATURE_E440 370 /* card types 7 and 8 */

/* Function types, to cast what R4A_EntryOfOrdinal returns to. */
typedef void (*R4A_Entry)(void);
typedef int16_t (*R4A_RegisterCard)(uint16_t cardType, uint16_t cardNumber);
typedef int32_t (*R4A_HandleCall)(int16_t handle);             /* release, auto-calibrate */
typedef int32_t (*R4A_BankCall)(int16_t handle, int16_t bank); /* load, save              */
typedef int32_t (*R4A_BankTemperature)(int16_t handle, int16_t bank, float* degrees);
typedef int32_t (*R4A_BankDate)(int16_t handle, int16_t bank, char* date);
typedef int32_t (*R4A_BoardTemperature)(int16_t handle, float* degrees);
typedef int32_t (*R4A_CurrentDate)(char* date);

/* The function of an ordinal; null for an ordinal the library does not have. */
R4AZIZEV_API R4A_Entry R4A_EntryOfOrdinal(int32_t ordinal);

/* 148. A handle of the card when the machine installs it; the same card may be registered more
 * than once, and every handle then reaches the same card. */
R4AZIZEV_API int16_t CalRegisterCard(uint16_t cardType, uint16_t cardNumber);
/* 150. Ends the handle; the card keeps its current constants. R4A_ERR_BUSY while the card's
 * auto-calibration runs through this handle. */
R4AZIZEV_API int32_t CalReleaseCard(int16_t handle);

/* 147. Makes the bank's constants the card's current ones. */
R4AZIZEV_API int32_t CalLoadConstants(int16_t handle, int16_t bank);
/* 133. Stores the card's current constants, with their temperature and date, in bank 1 to 3
 * (bank 0: R4A_ERR_FACTORY). The store on disk is replaced atomically. */
R4AZIZEV_API int32_t CalSaveConstants(int16_t handle, int16_t bank);

/* 214 and 354. The board temperature in degrees Celsius at the bank's calibration. */
R4AZIZEV_API int32_t CalReadBankTemperature(int16_t handle, int16_t bank, float* degrees);
R4AZIZEV_API int32_t CalReadBankTemperatureE440(int16_t handle, int16_t bank, float* degrees);
/* 212. The date of the bank's calibration: "MM.DD.YYYY" and a terminator, at most
 * R4A_DATE_BYTES bytes written. */
R4AZIZEV_API int32_t CalReadBankDate(int16_t handle, int16_t bank, char* date);

/* 229, 311, 196, 271, 370, 329. The present board temperature in degrees Celsius, each for its
 * group of card types. */
R4AZIZEV_API int32_t CalReadBoardTemperatureE410(int16_t handle, float* degrees);
R4AZIZEV_API int32_t CalReadBoardTemperatureE415(int16_t handle, float* degrees);
R4AZIZEV_API int32_t CalReadBoardTemperatureE425(int16_t handle, float* degrees);
R4AZIZEV_API int32_t CalReadBoardTemperatureE430(int16_t handle, float* degrees);
R4AZIZEV_API int32_t CalReadBoardTemperatureE440(int16_t handle, float* degrees);
R4AZIZEV_API int32_t CalReadBoardTemperatureE450(int16_t handle, float* degrees);

/* 234. Today's date as "MM.DD.YYYY" and a terminator (local time). */
R4AZIZEV_API int32_t CalReadCurrentDate(char* date);

/* 106. Calibrates the card at its present temperature; returns when it is finished (a few
 * seconds; R4AZIZEV_AUTOCAL_MS sets the time in milliseconds). The result becomes the card's
 * current constants; save them to keep them. R4A_ERR_BUSY when the card is already calibrating. */
R4AZIZEV_API int32_t CalAutoCalibrate(int16_t handle);

#ifdef __cplusplus
}
#endif

#endif /* R4AZIZEV_H */
