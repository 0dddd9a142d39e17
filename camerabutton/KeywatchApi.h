#pragma once
// The whole boundary of libKeywatch.so: two C functions that report and acknowledge the
// snapshot button of a connected Firefly camera.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KEYWATCH_EXPORT __attribute__((visibility("default")))

// 1 when the camera is plugged in and the flag file's first byte is '1'; 0 otherwise.
// Without a camera it tells the user so (message box inside a widgets application, else stderr).
KEYWATCH_EXPORT int32_t IsButtonpress(void);
// Writes '0' as the first byte of the flag file found by the last IsButtonpress.
KEYWATCH_EXPORT void ReleaseButton(void);

typedef int32_t (*IsButtonpressFn)(void);
typedef void (*ReleaseButtonFn)(void);

#ifdef __cplusplus
}
#endif
