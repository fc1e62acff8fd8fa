#pragma once
// The special-interest offer popup; here only the offer text of a kind, which the end notice
// shows too. The popup itself (watch, free and premium takes) is not built: nothing readies
// an offer yet.
#include <string>

class Popup_VideoCards {
 public:
  // The text of the stored kind ("txt_special_inrerest_" + IndexSpecInrerest) with its amount
  // and icon; kinds 6 to 8 use kind 5's text.
  static std::string GetNameSpecInrerest(int index);
};
