#pragma once
// The hunter panel of the match lobby, built under the lobby board: the scrolling track of 12
// points, the chance markers, the progress line with its end marks, the season text and the
// no-chance and completed popups.
namespace engine {
class GameObject;
}
class PVPMode_Hunter;

PVPMode_Hunter& AddHunterPanel(engine::GameObject& board);
