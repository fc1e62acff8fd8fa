// The shared notice: which of its actions run, when, and whether it stays up.
#include "game/home/notices/Popup_Notices.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

// One button press and its expected outcome; ranInAll spells the actions in the order they ran, C
// for confirm and E for exit.
struct NoticeCase {
  const char* name;
  bool exitAfterConfirm;
  bool pressConfirm;  // else the exit button
  const char* ranInAll;
  bool staysUp;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages.
void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class NoticeActions : public ::testing::TestWithParam<NoticeCase> {
 protected:
  // A fixture member, so the engine exists before the test body creates its first object and
  // outlives the body.
  engine::testing::HeadlessEngine run;
};

TEST_P(NoticeActions, RunAsTheButtonsSay) {
  const NoticeCase& c = GetParam();
  engine::GameObject& object = engine::GameObject::Create("Notice");
  auto& notice = object.AddComponent<Popup_Notices>();
  std::string ran;
  // Both actions append to one string, so a single comparison checks which ran, how often and in
  // what order.
  notice.SetPopup([&] { ran += "C"; }, [&] { ran += "E"; }, c.exitAfterConfirm);
  if (c.pressConfirm) notice.OnPressedButtonConfirm();
  else notice.OnPressedButtonExit();
  EXPECT_EQ(ran, c.ranInAll);  // without an animator the notice closes at once
  EXPECT_EQ(object.activeSelf(), c.staysUp);
  // Only ConfirmAndStay gets here: its string is "C" after the confirm, and closing the notice
  // must make it "CE", not "CEC".
  if (c.staysUp) {
    notice.OnPressedButtonExit();
    EXPECT_EQ(ran, std::string(c.ranInAll) + "E");  // the confirm already ran: only the exit
  }
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, NoticeActions,
                         ::testing::Values(NoticeCase{"ConfirmThenClose", true, true, "CE", false},
                                           NoticeCase{"ConfirmAndStay", false, true, "C", true},
                                           NoticeCase{"ExitDropsTheConfirm", true, false, "E", false},
                                           NoticeCase{"ExitWithoutCloseOnConfirm", false, false, "E", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoticeTexts, AWrittenBackslashNBecomesALineBreak) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& object = engine::GameObject::Create("Notice");
  auto& notice = object.AddComponent<Popup_Notices>();
  auto& info = engine::GameObject::Create("Info").AddComponent<engine::TextLabel>();
  notice.textInfo = info;
  // In this literal "\\n" is a backslash followed by n, as the text tables write it. No header
  // label is set, so this also covers SetPopup skipping a missing label.
  notice.SetPopup("Header", "one\\ntwo\\nthree", {}, {}, true);
  EXPECT_EQ(info.text(), "one\ntwo\nthree");
}

TEST(SharedNotice, IsOneCopyWhetherItIsShownOrHidden) {
  engine::testing::HeadlessEngine run;
  const char* path = "Boards/Test/Notice";
  // The template carries only the notice component, which is all that Shared needs to return.
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) { root.AddComponent<Popup_Notices>(); });
  Popup_Notices* first = Popup_Notices::Shared(path);
  ASSERT_NE(first, nullptr);
  // Starting hidden matters: a lookup that saw only active objects would miss the first copy and
  // make a second.
  for (const bool shown : {false, true, false}) {
    first->gameObject().SetActive(shown);
    EXPECT_EQ(Popup_Notices::Shared(path), first) << (shown ? "shown" : "hidden");
  }
  // The loop ends with the notice hidden, so the count has to include inactive objects to find it.
  EXPECT_EQ(run.world.FindObjectsOfType<Popup_Notices>(true).size(), 1u) << "no copy piled up";
}

}  // namespace
