#pragma once
// Which touch input drives a control: the mouse path (Single) or the per-finger path (Multiple).
enum class TouchType : int { Single = 0, Multiple = 1 };
