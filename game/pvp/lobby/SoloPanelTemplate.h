#pragma once
// The solo panel of the match lobby, built under the lobby board: the three bet rows, the
// create, join and world duel buttons, the join popup with the room-number field, the room
// information popup with the master's card, and the notice of stakes not held.
namespace engine {
class GameObject;
}
class Board_PVPView;
class PVPMode_Solo;

PVPMode_Solo& AddSoloPanel(engine::GameObject& board, Board_PVPView& view);
