#pragma once
// A drag component without inertia: the content follows the pointer along the axes that
// are switched on (m_Horizontal, m_Vertical; every axis for Unrestricted) and stops when
// the pointer lifts. Each drag step it takes is written to the game's log.
#include "game/ui/scroll/ContentDragView.h"

class ScrollView1 : public ContentDragView {
 public:
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnDrag() override;
};
