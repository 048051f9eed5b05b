#pragma once

// Calls `callback` twice, keeping values on its own stack and in non-volatile registers across the calls,
// as a window procedure of the program does around the handlers it calls.
int CallTwice(int (*callback)(int), int value);
