#pragma once
// Chooses the transport the library runs on, from the environment:
//   HRX_DEVICE=simulator   the scanner simulator (HRX_SIM_TRAVEL_MS, HRX_SIM_COMMANDS, HRX_SIM_CONTROL)
//   otherwise              the scanner on USB, found by HRX_USB_ID=vvvv:pppp or the default ids
//   HRX_TRACE=FILE         adds the protocol trace on top of either
#include "usbdev/Transport.h"

#include <memory>

namespace zep::hrx {

std::unique_ptr<Transport> OpenTransport();

}  // namespace zep::hrx
