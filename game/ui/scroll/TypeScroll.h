#pragma once
// The axis a one-axis scroll view moves along (stored as an integer in the view's settings).
enum class TypeScroll : int { vertical = 0, horizoltal = 1 };
