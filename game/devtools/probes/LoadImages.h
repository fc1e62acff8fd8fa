#pragma once
// Shows a picture file on the object's sprite renderer: `fileName` is read from the asset folder
// (the read-only data folder) or, when the name holds "://", fetched through the HTTP client.
// The byte count is logged; the picture becomes a sprite of its whole size, pivot at the
// centre, 100 pixels per unit, drawn under the name "LoadImages/" + `fileName`.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/http/HttpRequestHandle.h"

class LoadImages : public engine::Component {
 public:
  std::string fileName = "Earth.png";

  void Start() override;
  void Update() override;

  // The picture's name once shown; empty before and after a failure.
  const std::string& shownName() const { return shown_; }
  bool waiting() const { return waiting_; }

 private:
  void Show(const std::string& bytes);
  void Fail(const std::string& why);

  engine::HttpRequestHandle request_;
  bool waiting_ = false;
  std::string shown_;
};
