#pragma once
// One device the player owns: its catalogue id (id / 1000 is the device type) and its
// instance id.
struct Device_Data {
  int id = 0;
  int instanceId = -1;
};
