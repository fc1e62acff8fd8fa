#pragma once
// Whether an enemy bursts drop items when it is destroyed; the spawner that places it says so.
class IBringItem {
 public:
  virtual ~IBringItem() = default;
  virtual bool IsBringItems() const = 0;
  virtual void SetIsBringItems(bool bringItems) = 0;
};
