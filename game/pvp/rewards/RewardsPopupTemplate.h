#pragma once
// The rank rewards popup of the match lobby, built under the lobby board: its scrolling list
// of the 43 row displays, each with its title, medal and gem cells and collect button.
namespace engine {
class GameObject;
}
class Popup_PVPRewards;

Popup_PVPRewards& AddRewardsPopup(engine::GameObject& board);
