/* A user's own C program against the installed task engine and DEDOzovaz: it counts the cards of
   the machine the engine found (with no other choice made, the demo machine installed with the
   suite) and asks DEDOzovaz for its fixed answer. Exits with 0 when both are as expected. */
#include <dedozovaz.h>
#include <radezuvi_engine.h>

#include <stdio.h>

int main(void) {
    int32_t cards = 0;
    for (int32_t entry = 0;; ++entry) {
        int32_t count = 0;
        if (!GetTaskDeviceListFN(-1, entry, &count))
            break;
        cards += count;
    }
    const int32_t answer = fnDEDOzovaz();
    printf("installed cards: %d, DEDOzovaz: %d\n", (int)cards, (int)answer);
    /* The virtual device alone would be one card: more means the demo machine was found. */
    return cards > 1 && answer == 42 ? 0 : 1;
}
