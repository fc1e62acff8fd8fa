/*
 * Keeps the stack of open boards and changes it in answer to the events that Start subscribes to.
 * An open request runs through OpenBoard and Load, for single boards by way of LoadSingle, and
 * ends in GetAndOpenBoard, either at once or when the cover has faded in. CloseBoard takes a board
 * off the stack and opens the new top again. Created objects belong to one manager, while the
 * stack, the preloaded templates and the flags are shared statics, so Start has to empty the stack
 * for its scene.
 */
#include "game/ui/boards/BoardManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SortingBand.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/MyLib.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/boards/Popup.h"

using Morvix::Utility::Debug;

namespace {

struct BoardManagerStatics {
  const engine::Template* boardHome = nullptr;
  const engine::Template* boardMaps = nullptr;
  const engine::Template* menuObject = nullptr;
  const engine::Template* boardPause = nullptr;
  const engine::Template* boardReborn = nullptr;
  const engine::Template* boardRebornIAP = nullptr;
  bool isReady = false;
  std::vector<BoardID> listBoardsOpened;
  BoardID currentBoard = BoardID::None;
  bool interactable = true;
};

BoardManagerStatics& Statics() { return foundation::RunState<BoardManagerStatics>(); }

constexpr float kCoverShown = 0.8f;
constexpr float kCoverInStep = 0.2f;   // per frame
constexpr float kCoverOutStep = 0.1f;  // per frame

// Depth of the n-th open board (from 1): each mode has its own band, nearer the viewer.
float BoardDepth(LoadBoardMode mode, std::size_t n) {
  // The place counts boards of every mode: a pop-up opened as the 3rd board lies at -25 - 4 = -29.
  // n must be at least 1, since n - 1 is unsigned and would wrap at 0.
  const float front = mode == LoadBoardMode::Single ? 0.f : mode == LoadBoardMode::Additive ? -10.f : -25.f;
  return front - 2.f * static_cast<float>(n - 1);
}

void RemoveFirst(std::vector<BoardID>& stack, BoardID id) {
  if (auto it = std::find(stack.begin(), stack.end(), id); it != stack.end()) stack.erase(it);
}

// The cast goes sideways from the interface to the component, which works for classes such as
// Board that derive from both; an IBoard that is no component would throw std::bad_cast.
engine::GameObject& ObjectOf(IBoard& board) { return dynamic_cast<engine::Component&>(board).gameObject(); }

// The boards the stage scene makes at its start, so that pausing and reviving never wait.
struct GameSceneBoard {
  BoardID id;
  const char* path;
  // Returns a reference to the static slot, so CreateGameBoards can both read the template and
  // store the one it loads.
  const engine::Template*& (*slot)();
};
const GameSceneBoard kGameSceneBoards[] = {
    {BoardID::BoardPause, "Boards/Board_Pause", &BoardManager::boardPause},
    {BoardID::BoardReborn, "Boards/Board_Reborn", &BoardManager::boardReborn},
    {BoardID::BoardRebornIAP, "Boards/Board_RebornIAP", &BoardManager::boardRebornIAP},
};

}  // namespace

const engine::Template*& BoardManager::boardHome() { return Statics().boardHome; }
const engine::Template*& BoardManager::boardMaps() { return Statics().boardMaps; }
const engine::Template*& BoardManager::menuObject() { return Statics().menuObject; }
const engine::Template*& BoardManager::boardPause() { return Statics().boardPause; }
const engine::Template*& BoardManager::boardReborn() { return Statics().boardReborn; }
const engine::Template*& BoardManager::boardRebornIAP() { return Statics().boardRebornIAP; }
bool& BoardManager::isReady() { return Statics().isReady; }
std::vector<BoardID>& BoardManager::listBoardsOpened() { return Statics().listBoardsOpened; }
BoardID& BoardManager::currentBoard() { return Statics().currentBoard; }
bool& BoardManager::interactable() { return Statics().interactable; }

BoardID BoardManager::GetPreviousBoard() {
  const std::vector<BoardID>& stack = listBoardsOpened();
  return stack.size() < 2 ? BoardID::None : stack[stack.size() - 2];
}

bool BoardManager::IsOpenBoard(BoardID id) {
  const std::vector<BoardID>& stack = listBoardsOpened();
  return std::find(stack.begin(), stack.end(), id) != stack.end();
}

// ---- lifecycle ----

void BoardManager::OnEnable() {
  if (loading) loading->SetActive(false);
  isReady() = false;
}

void BoardManager::Start() {
  listBoards.clear();
  listBoardsPrefabs.clear();
  // The stack and currentBoard outlive the scene. Entries left from an earlier one would push new
  // boards to later places, and OpenBoard would ignore a request for the id still named as
  // current.
  listBoardsOpened().clear();
  currentBoard() = BoardID::None;

  for (const UIBoard& entry : boardsPrefabs) {
    if (entry.boardName.empty()) continue;
    const bool known = std::any_of(listBoardsPrefabs.begin(), listBoardsPrefabs.end(),
                                   [&](const auto& existing) { return existing.second == entry.boardName; });
    // The first entry wins in both directions: a template name already taken is skipped, and
    // emplace leaves an id that already has a name unchanged.
    if (!known) listBoardsPrefabs.emplace(ToString(entry.id), entry.boardName);
  }

  if (world().scenes().GetActiveScene().name == "Game") CreateGameBoards();

  EventDispatcherExtension::RegisterListener(*this, EventID::SetBoardActive, &BoardManager::SetBoardActive);
  EventDispatcherExtension::RegisterListener(*this, EventID::OpenBoard, &BoardManager::OpenBoard);
  EventDispatcherExtension::RegisterListener(*this, EventID::CloseBoard, &BoardManager::CloseBoard);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnEscape, &BoardManager::Escape);
  // Raised last, once the listeners are in place, so code that waits for it can post an open
  // request and have it heard.
  isReady() = true;
}

void BoardManager::CreateGameBoards() {
  for (const GameSceneBoard& board : kGameSceneBoards) {
    const engine::Template*& source = board.slot();
    // The loaded template stays in the static slot, and a later stage scene finds it there instead
    // of loading it again.
    if (!source) source = engine::Resources::Load(board.path);
    if (!source) continue;
    engine::GameObject* created = world().resources().Instantiate(*source, parentBoards.get());
    created->SetActive(false);
    // Being listed as created makes CheckFade return false for these boards, so they open without
    // the cover.
    listBoards[ToString(board.id)] = created;
  }
}

// ---- finding boards ----

engine::GameObject* BoardManager::FindCreated(BoardID id) const {
  auto it = listBoards.find(ToString(id));
  return it == listBoards.end() ? nullptr : it->second.get();
}

const engine::Template* BoardManager::FindTemplate(BoardID id) const {
  // A slot that is still null does not end the search; the id then goes through the name table
  // like any other board.
  const engine::Template* preloaded = id == BoardID::BoardHome     ? boardHome()
                                      : id == BoardID::BoardMaps   ? boardMaps()
                                      : id == BoardID::BoardPause  ? boardPause()
                                      : id == BoardID::BoardReborn ? boardReborn()
                                                                   : nullptr;
  if (preloaded) return preloaded;
  auto name = listBoardsPrefabs.find(ToString(id));
  if (name == listBoardsPrefabs.end() || name->second.empty()) return nullptr;
  // A name whose template is missing is reported here, with its path.
  return engine::Resources::Load("Boards/" + name->second);
}

// Creates the board on first use, whoever asks, so closing or hiding a board can also make it.
// CanGetBoard and CheckFade answer without instantiating anything.
IBoard* BoardManager::GetBoard(BoardID id) {
  engine::GameObject* board = FindCreated(id);
  if (!board) {
    const engine::Template* source = FindTemplate(id);
    if (!source) return nullptr;
    board = world().resources().Instantiate(*source, parentBoards.get());
    listBoards[ToString(id)] = board;
  }
  return board->GetComponent<IBoard>();
}

bool BoardManager::CanGetBoard(BoardID id) const { return FindCreated(id) || FindTemplate(id); }

// The cover is for boards that still have to be instantiated. The home and endgame boards go
// without it, and so does an id with no template name, which reaches GetAndOpenBoard at once and
// is reported there.
bool BoardManager::CheckFade(BoardID id) const {
  if (!loading || FindCreated(id) || id == BoardID::BoardHome) return false;
  if ((id == BoardID::BoardMaps && boardMaps()) || (id == BoardID::BoardPause && boardPause()) ||
      (id == BoardID::BoardReborn && boardReborn()))
    return true;
  auto name = listBoardsPrefabs.find(ToString(id));
  return name != listBoardsPrefabs.end() && !name->second.empty() && id != BoardID::BoardEndgame;
}

// ---- opening ----

void BoardManager::OpenBoard(const BoardEvent& request) {
  // currentBoard changes only in GetAndOpenBoard and CloseBoard, so while the cover fades in it
  // still names the earlier board.
  if (request.id == currentBoard()) return;
  if (request.mode == LoadBoardMode::Single) LoadSingle(request.id);
  else Load(request.id, request.mode == LoadBoardMode::Additive ? LoadBoardMode::Additive : LoadBoardMode::PopUp);
}

void BoardManager::LoadSingle(BoardID id) {
  // A board that cannot be made must not take the current one down with it: the player
  // stays where they are and the stack keeps naming what is shown.
  if (!CanGetBoard(id)) {
    Debug::LogWarningFormat("Board {0} is null", id);
    return;
  }
  std::vector<BoardID>& stack = listBoardsOpened();
  if (!stack.empty()) {
    // Calls the board itself and not the manager's CloseBoard, which would open the board below
    // again just before the new one arrives.
    if (IBoard* top = GetBoard(stack.back())) top->CloseBoard();
    if (!stack.empty()) stack.pop_back();  // the closed board may have posted closes of its own
    // Keeps the id from standing in the stack twice. With BoardHome below BoardMaps, opening
    // BoardHome pops BoardMaps, removes the old BoardHome here, and leaves BoardHome alone at
    // place 1 after the push.
    RemoveFirst(stack, id);
  }
  Load(id, LoadBoardMode::Single);
}

void BoardManager::Load(BoardID id, LoadBoardMode mode) {
  const bool fade = CheckFade(id);
  // Also drops an open still waiting behind the cover, because that open is the last step of the
  // routine being stopped.
  StopFade();
  if (!fade) {
    // A stopped fade may have left the cover partly visible, and on this path nothing else would
    // hide it.
    if (loading) loading->SetActive(false);
    GetAndOpenBoard(id, mode);
    return;
  }
  fading = StartRoutine(FadeLoading(0, kCoverShown, kCoverInStep, [this, id, mode] { GetAndOpenBoard(id, mode); }));
}

void BoardManager::GetAndOpenBoard(BoardID id, LoadBoardMode mode) {
  IBoard* board = GetBoard(id);
  std::vector<BoardID>& stack = listBoardsOpened();
  // An additive or pop-up board that is already open moves to the top instead of being listed
  // twice; for single boards LoadSingle has done this.
  if (mode != LoadBoardMode::Single) RemoveFirst(stack, id);
  if (!board) {
    Debug::LogWarningFormat("Board {0} is null", id);
    return;
  }
  currentBoard() = id;
  // Pushed before the placing below, which uses the stack size as the board's place, and before
  // OpenBoard, so that the board finds itself current when it runs. A pop-up over one open board
  // gets place 2: z -27 and band 7200.
  stack.push_back(id);
  const engine::Vector3 here = transform().position();
  engine::GameObject& object = ObjectOf(*board);
  object.transform().SetPosition({here.x, here.y, BoardDepth(mode, stack.size())});
  engine::SortingBand::Set(object, BoardBands::Of(mode, stack.size()));
  board->OpenBoard();
  // BoardHome never comes through the fade, and Load has already hidden the cover for it.
  if (id != BoardID::BoardHome) FadeOff();
}

// ---- the cover ----

engine::Routine BoardManager::FadeLoading(float a1, float a2, float delta, std::function<void()> then) {
  if (auto* cover = loading->GetComponent<engine::SpriteRenderer>()) {
    engine::Color color = cover->color();
    color.a = a1;
    cover->SetColor(color);
  }
  loading->SetActive(true);
  for (;;) {
    // The exact comparison relies on MoveTowards landing on a2 and not stepping past it. Fading in
    // from 0 to 0.8 by 0.2 takes four steps, and the board opens on the pass after them.
    if (a1 == a2) {
      // This call can reach FadeOff, which stops this very routine and starts another, so nothing
      // but the return may follow it.
      then();
      co_return;
    }
    a1 = engine::Mathf::MoveTowards(a1, a2, delta);
    MyLib::FadeOpacity(*loading, a1);
    co_await engine::NextFrame{};
  }
}

void BoardManager::FadeOff() {
  // A board opened without the fade finds the cover already hidden and starts nothing here.
  // Otherwise the way from 0.8 to 0 takes about eight frames before the cover is switched off.
  if (!loading || !loading->activeSelf()) return;
  StopFade();
  fading = StartRoutine(FadeLoading(kCoverShown, 0, kCoverOutStep, [this] { loading->SetActive(false); }));
}

void BoardManager::StopFade() {
  if (fading) StopRoutine(fading);
  fading = {};
}

// ---- closing, focus and the back key ----

void BoardManager::CloseBoard(BoardID id) {
  IBoard* board = GetBoard(id);
  if (!board) {
    Debug::LogWarningFormat("Board {0} is null", id);
    return;
  }
  board->CloseBoard();
  std::vector<BoardID>& stack = listBoardsOpened();
  // Works for a board anywhere in the stack, not just the top, and does nothing when the id is not
  // in it.
  std::erase(stack, id);
  if (stack.empty()) {
    currentBoard() = BoardID::None;
    return;
  }
  const BoardID top = stack.back();
  currentBoard() = top;
  if (IBoard* shown = GetBoard(top)) {
    // Runs on the top board even if the closed one lay below it, so a board's OpenBoard must cope
    // with being called while it is already shown.
    shown->OpenBoard();
    // The mode is Single however the board was opened, so listeners can rely only on the id.
    EventDispatcherExtension::PostEvent(*this, EventID::FocusBoard, BoardEvent(top, LoadBoardMode::Single));
  }
}

void BoardManager::Escape() {
  Debug::Log("KeyCode.Escape");
  // Turns the key off for everything below: the action for no open board, the popups and the
  // boards.
  if (!interactable()) return;
  if (currentBoard() == BoardID::None) {
    if (escapeWithNoBoard) escapeWithNoBoard();
    return;
  }
  // A popup shown over the boards (a notice outside the board stack) takes the back key first.
  for (Popup* popup : engine::World::Current().FindObjectsOfType<Popup>())
    if (!popup->transform().parent()) return popup->OnPressedButtonExit();
  if (IBoard* board = GetBoard(currentBoard())) board->Escape();
  else Debug::Log("Board is null!");
}

void BoardManager::SetBoardActive(const BoardActiveEvent& request) {
  // Only switches the object on or off. The stack and currentBoard stay as they are, so a hidden
  // board still counts as open and still gets the back key while it is current.
  if (IBoard* board = GetBoard(request.id)) ObjectOf(*board).SetActive(request.actived);
}
