#pragma once
// What the object pool asks of a pooled object or template: its pool id.

class IPooling {
 public:
  virtual ~IPooling() = default;
  virtual int GetID() const = 0;
};
