#pragma once
// The play field that bullets, missiles and beams measure themselves against: side walls at
// x = -5.4 and 5.4, top edge at y = 9.6 (also the spawn line).
namespace combat {

inline constexpr float kFieldHalfWidth = 5.4f;
inline constexpr float kFieldTop = 9.6f;

}  // namespace combat
