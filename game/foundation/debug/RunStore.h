#pragma once
// The device key-value store of the current run, for the foundation code that sits below
// the PlayerPreferences facade (date stamps, the chosen language). Main thread only.
namespace engine {
class DeviceStore;
}

namespace foundation {

// Stops the program with a message when the run has no device store: the engine always
// registers one, so a missing store is a wiring fault.
engine::DeviceStore& RunStore();

}  // namespace foundation
