/*
 * Gives the simulated card its behaviour from deterministic numbers. spread mixes card type, card
 * number and a salt into a value that is the same for a card on every run. factoryBank,
 * boardTemperature and autoCalibratedBank each draw from spread with their own salts.
 * autoCalibratedBank starts from the factory bank and shifts each constant by how far the given
 * temperature lies from the factory one.
 */
#include "simulated_card.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

namespace r4azizev {
namespace {

constexpr float kFactoryDegrees = 25.0F;
constexpr std::uint16_t kMidScale = 2048; // a trim DAC of 12 bits, centred

// A small number of the card's own, so cards of one machine differ.
unsigned spread(std::uint16_t cardType, std::uint16_t cardNumber, unsigned salt) {
    // Unsigned arithmetic wraps modulo 2^32, which is defined behaviour; each salt gives an
    // unrelated value, so the fields of one card do not move together.
    unsigned value = cardType * 2654435761U ^ (cardNumber + 1U) * 40503U ^ salt * 2246822519U;
    value ^= value >> 13;
    return value * 3266489917U;
}

} // namespace

Bank factoryBank(std::uint16_t cardType, std::uint16_t cardNumber) {
    Bank bank;
    // The factory temperature runs from 25.00 to 25.79 degrees Celsius.
    bank.temperature = kFactoryDegrees + static_cast<float>(spread(cardType, cardNumber, 1) % 80) / 100.0F;
    const unsigned month = 1 + spread(cardType, cardNumber, 2) % 12;
    // Days stop at 28, so every month gets a valid day.
    const unsigned day = 1 + spread(cardType, cardNumber, 3) % 28;
    char date[32];
    std::snprintf(date, sizeof date, "%02u.%02u.%04u", month, day,
                  2024U + spread(cardType, cardNumber, 4) % 2);
    bank.date = date;
    for (std::size_t c = 0; c < bank.constants.size(); ++c)
        bank.constants[c] =
            static_cast<std::uint16_t>(kMidScale - 40 + spread(cardType, cardNumber, 10 + unsigned(c)) % 81);
    return bank;
}

float boardTemperature(std::uint16_t cardType, std::uint16_t cardNumber, Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    // warmth runs from 6.00 to 8.99 degrees, and the two waves add at most ±0.57, so a board reads
    // about 30.43 to 34.56 degrees Celsius.
    const double warmth = 6.0 + static_cast<double>(spread(cardType, cardNumber, 5) % 300) / 100.0;
    const double drift = 0.45 * std::sin(2 * std::numbers::pi * seconds / 600.0) +
                         0.12 * std::sin(2 * std::numbers::pi * seconds / 37.0);
    return static_cast<float>(kFactoryDegrees + warmth + drift);
}

Bank autoCalibratedBank(std::uint16_t cardType, std::uint16_t cardNumber, float degrees,
                        Clock::time_point now) {
    Bank bank = factoryBank(cardType, cardNumber);
    // Offsets drift by about one step per 2 'C, gains by one per 3 'C, in opposite senses.
    const double difference = degrees - bank.temperature;
    for (std::size_t c = 0; c < bank.constants.size(); ++c) {
        // Even indexes are offsets and odd ones gains. Example: factory 25.2, now 33.2 gives a
        // difference of 8, so offsets rise by 4 and gains fall by 2.67, which lround makes 3.
        const double step = c % 2 == 0 ? difference / 2.0 : -difference / 3.0;
        bank.constants[c] = static_cast<std::uint16_t>(std::lround(bank.constants[c] + step));
    }
    bank.temperature = degrees;
    bank.date = dateText(now);
    return bank;
}

std::string dateText(Clock::time_point moment) {
    const std::time_t time = Clock::to_time_t(moment);
    std::tm local{};
    // localtime_r fills a caller's struct, so concurrent calls do not share the static buffer
    // std::localtime uses.
    localtime_r(&time, &local);
    char date[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return date;
}

} // namespace r4azizev
