/*
 * Fills the chapters board's star line and headings on every opening and leads Back to the board
 * named in backBoard(). That value is kept in the run's state rather than in the board, so an
 * opener can set it before the board exists. CloseBoard puts it back to the map, which makes any
 * other choice last for one visit only.
 */
#include "game/campaign/chapters_board/Board_Chapters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

struct ChaptersStatics {
  BoardID backBoard = BoardID::BoardMaps;
};

}  // namespace

BoardID& Board_Chapters::backBoard() { return foundation::RunState<ChaptersStatics>().backBoard; }

int Board_Chapters::GetAllStars() { return Stage_Datas::GetAllStars(); }

void Board_Chapters::OpenBoard() {
  gameObject().SetActive(true);
  if (textStarChap1)
    textStarChap1->SetText("<sprite=3> " + std::to_string(GameDatas::StarCount()) + "/" +
                           std::to_string(GetAllStars()));
  const std::string chapter = language::LanguageManager::GetText("txt_chapter");
  // Entry 0 is chapter I, hence the + 1. An empty entry is skipped without shifting the later
  // numbers, and a number without a Roman form leaves just the chapter word and a space.
  for (std::size_t i = 0; i < allChapHeaders.size(); ++i)
    if (allChapHeaders[i])
      allChapHeaders[i]->SetText(chapter + " " + MyLibrary::ToRoman(static_cast<int>(i) + 1).value_or(""));
}

void Board_Chapters::CloseBoard() {
  backBoard() = BoardID::BoardMaps;
  gameObject().SetActive(false);
}

void Board_Chapters::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardChapters);
  // The target is read after the close event is posted, so if CloseBoard has already run by then,
  // the map is what opens.
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
}

void Board_Cards::OpenBoard() { gameObject().SetActive(true); }
void Board_Cards::CloseBoard() { gameObject().SetActive(false); }
void Board_Cards::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardCards);
}
