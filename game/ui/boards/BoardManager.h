#pragma once
// The boards of one scene. Nothing calls the manager directly: boards are opened by posting
// OpenBoard with a BoardEvent and closed by posting CloseBoard with a BoardID, and the back
// key arrives as OnEscape.
//
//   EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
//                                       BoardEvent(BoardID::BoardShopEnergy, LoadBoardMode::PopUp));
//   EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardShopEnergy);
//
// The manager keeps the stack of open boards, creates a board from its template in "Boards/"
// on first use and keeps it, and places an opened board at a depth set by its mode: single
// boards from z 0, additive ones from z -10, pop-ups from z -25, each later one 2 nearer;
// and gives it the band of sorting orders of that place (BoardBands), so it draws over every
// board below it whatever orders their parts use.
// Opening a board that is not created yet first fades the cover in, 0.2 of opacity per frame;
// after the open it fades out, 0.1 per frame. Everything else happens inside the post.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/boards/IBoard.h"
#include "game/ui/boards/UIBoard.h"

class BoardManager : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::Transform> parentBoards;  // parent of every board made here
  std::vector<UIBoard> boardsPrefabs;           // which template belongs to which board
  engine::Ref<engine::GameObject> loading;      // the cover; a sprite renderer, may have children
  // What the back key does while no board is open (the stage pauses); nothing when empty.
  std::function<void()> escapeWithNoBoard;

  // ---- kept for the whole run ----
  // Board templates the start-up scene loads ahead; menuObject is used by the home loader.
  static const engine::Template*& boardHome();
  static const engine::Template*& boardMaps();
  static const engine::Template*& menuObject();
  static const engine::Template*& boardPause();
  static const engine::Template*& boardReborn();
  static const engine::Template*& boardRebornIAP();
  // True once the manager of the current scene has finished its start.
  static bool& isReady();
  // The open boards, bottom first.
  static std::vector<BoardID>& listBoardsOpened();
  // The board opened last: the top of the stack, None when the stack is empty.
  static BoardID& currentBoard();
  // Whether the back key reaches the boards.
  static bool& interactable();

  // The board just below the top; None with fewer than two open.
  static BoardID GetPreviousBoard();
  static bool IsOpenBoard(BoardID id);

  // ---- event handlers ----
  void SetBoardActive(const BoardActiveEvent& request);
  void OpenBoard(const BoardEvent& request);
  void CloseBoard(BoardID id);
  void Escape();

  // The board of an identifier, created from its template when needed; nullptr when it has
  // no template.
  IBoard* GetBoard(BoardID id);

  void OnEnable() override;
  void Start() override;

 private:
  void LoadSingle(BoardID id);
  void Load(BoardID id, LoadBoardMode mode);
  void GetAndOpenBoard(BoardID id, LoadBoardMode mode);
  bool CheckFade(BoardID id) const;
  // Whether a board can be had: created already, or its template exists.
  bool CanGetBoard(BoardID id) const;
  const engine::Template* FindTemplate(BoardID id) const;
  engine::GameObject* FindCreated(BoardID id) const;
  void CreateGameBoards();

  engine::Routine FadeLoading(float a1, float a2, float delta, std::function<void()> then);
  void FadeOff();
  void StopFade();

  std::map<std::string, engine::Ref<engine::GameObject>> listBoards;  // board key to its object
  std::map<std::string, std::string> listBoardsPrefabs;               // board key to template name
  engine::RoutineHandle fading;
};
