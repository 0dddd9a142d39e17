/*
 * Builds the transport from the environment: the simulator when HRX_DEVICE is exactly "simulator",
 * otherwise the USB scanner with the default ids or those of HRX_USB_ID, and in either case
 * wrapped in the trace when HRX_TRACE names a file.
 */
#include "usbdev/OpenTransport.h"

#include "usbdev/LibusbTransport.h"
#include "usbdev/Simulator.h"
#include "usbdev/TracingTransport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zep::hrx {
namespace {

std::string Environment(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable reads as empty, so every caller treats set-but-empty and unset alike.
  return v ? v : "";
}

std::unique_ptr<Transport> OpenDevice() {
  if (Environment("HRX_DEVICE") == "simulator") {
    auto simulator = std::make_unique<Simulator>(SimulatorOptionsFromEnvironment());
    simulator->Commands(Environment("HRX_SIM_COMMANDS"));
    return simulator;
  }
  UsbId id = kDefaultUsbId;
  if (const std::string text = Environment("HRX_USB_ID"); !text.empty()) {
    // A malformed id is reported but not fatal; id keeps the default ids.
    if (const auto parsed = ParseUsbId(text))
      id = *parsed;
    else
      std::fprintf(stderr, "HRX: HRX_USB_ID=%s is not of the form vvvv:pppp; using %04x:%04x\n", text.c_str(),
                   id.vendor, id.product);
  }
  return std::make_unique<LibusbTransport>(id);
}

}  // namespace

std::unique_ptr<Transport> OpenTransport() {
  auto transport = OpenDevice();
  if (const std::string trace = Environment("HRX_TRACE"); !trace.empty())
    transport = std::make_unique<TracingTransport>(std::move(transport), trace);
  return transport;
}

}  // namespace zep::hrx
