/*
 * Shows and hides a shell's object, and registers a template for each listed path that does not
 * load yet, so a second call adds nothing.
 */
#include "game/ui/boards/Board_Shell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

void Board_Shell::OpenBoard() { gameObject().SetActive(true); }

void Board_Shell::CloseBoard() { gameObject().SetActive(false); }

void RegisterShellBoards() {
  struct Shell {
    const char* path;
    BoardID id;
  };
  for (Shell shell :
       {Shell{"Boards/Board_Pause", BoardID::BoardPause}, Shell{"Boards/Board_Reborn", BoardID::BoardReborn},
        Shell{"Boards/Board_RebornIAP", BoardID::BoardRebornIAP}, Shell{"Boards/Board_Begin", BoardID::BoardBeginPlay},
        Shell{"Boards/Board_Endgame", BoardID::BoardEndgame}, Shell{"Boards/Board_Home", BoardID::BoardHome}}) {
    if (engine::Resources::TryLoad(shell.path)) continue;  // the real board is there already
    // The id is copied into the builder, which may run long after the loop variable is gone.
    engine::Resources::RegisterTemplate(shell.path, [id = shell.id](engine::GameObject& root) {
      root.AddComponent<Board_Shell>(id);
      root.SetActive(false);
    });
  }
}
