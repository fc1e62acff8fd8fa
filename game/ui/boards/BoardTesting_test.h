#pragma once
// Test boards that note every call the manager makes ("A.Open", "A.Close", "A.Escape"),
// templates for them under "Boards/Test_<name>", and a scene with a board manager.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardManager.h"

namespace boards_testing {

struct BoardCalls {
  std::vector<std::string> calls;
};
inline std::vector<std::string>& Calls() { return foundation::RunState<BoardCalls>().calls; }
inline std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }

class NotingBoard : public Board {
 public:
  explicit NotingBoard(std::string name) : name_(std::move(name)) {}
  void OpenBoard() override {
    Calls().push_back(name_ + ".Open");
    gameObject().SetActive(true);
  }
  void CloseBoard() override {
    Calls().push_back(name_ + ".Close");
    gameObject().SetActive(false);
  }
  void Escape() override { Calls().push_back(name_ + ".Escape"); }

 private:
  std::string name_;
};

// "Boards/Test_<name>": an inactive board object noting its calls under `name`.
inline void RegisterNotingBoard(const std::string& name) {
  engine::Resources::RegisterTemplate("Boards/Test_" + name, [name](engine::GameObject& root) {
    root.AddComponent<NotingBoard>(name);
    root.SetActive(false);
  });
}

// The focus notices the manager posts, as "<board name>/<mode>".
class FocusListener : public engine::Component {
 public:
  std::vector<std::string> heard;
  void Start() override {
    EventDispatcherExtension::RegisterListener(*this, EventID::FocusBoard, [this](const BoardEvent& focus) {
      heard.push_back(ToString(focus.id) + "/" + ToString(focus.mode));
    });
  }
};

inline void Open(BoardID id, LoadBoardMode mode) {
  Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(id, mode));
}
inline void Close(BoardID id) { Observer::EventDispatcher::Instance().PostEvent(EventID::CloseBoard, id); }
inline void BackKey() { Observer::EventDispatcher::Instance().PostEvent(EventID::OnEscape); }

}  // namespace boards_testing
