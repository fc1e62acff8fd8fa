#pragma once
// What the scripted end-to-end runs share: screen points in world units turned into the input
// script's pixels, the script's touch lines, the headless engine's options, the current frame
// drawn offscreen, and screenshots of it into screenshots/ under the test's working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/startup/DailyReset.h"
#include "game/records/gifts/Shop_Gifts.h"

namespace e2e {

// World units on the design screen (10.8 x 19.2 units, 1080 x 1920 pixels, origin centred) to
// the script's screen pixels.
struct At {
  float x, y;
  int px() const { return static_cast<int>((x + 5.4f) * 100); }
  int py() const { return static_cast<int>((y + 9.6f) * 100); }
};

inline std::string Line(int frame, const char* phase, At at) {
  return "{\"frame\":" + std::to_string(frame) + ",\"finger\":0,\"phase\":\"" + phase +
         "\",\"x\":" + std::to_string(at.px()) + ",\"y\":" + std::to_string(at.py()) + "}\n";
}

inline engine::EngineOptions ScriptedOptions(const std::filesystem::path& data, const std::filesystem::path& script,
                                             unsigned seed) {
  engine::EngineOptions options;
  options.headless = true;
  options.seed = seed;
  options.dataDir = data;
  options.inputScript = script;
  return options;
}

// After a new day the home board opens the log-in calendar over itself; flows that are about
// other boards keep it shut (call after app::DefineGameScenes).
inline void KeepCalendarShut() {
  DailyReset::Fill(DailyReset::Step::IsNewDayLogIn, [] {});
}

// The home board also offers the gift shop's daily video pack (the older supply-gift popup) once
// a day; those flows keep it shut too: shown already today, and the gift shop's day begun.
inline void KeepVideoOfferShut() {
  DailyReset::Fill(DailyReset::Step::WatchVideosOldResetDaily, [] {});
  Popup_WatchVideosOld::isAppear() = true;
  MyLibrary::SetTimeNowLocalTime(Shop_Gifts::kDailyKey);
}

using engine::testing::FramesUntil;  // the store answers from its own thread

// A finger pressed on the object's position for 3 frames, then `settle` frames after the release.
inline void TapObject(engine::Engine& engine, const engine::GameObject& target, int settle = 20) {
  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(target.transform().position());
  engine::InputState::Of(engine.world()).Push(engine::InputEvent::FingerDown(0, {at.x, at.y}));
  for (int i = 0; i < 3; ++i) engine.Frame();
  engine::InputState::Of(engine.world()).Push(engine::InputEvent::FingerUp(0));
  for (int i = 0; i < settle; ++i) engine.Frame();
}

// Closes the shared notice shown over the boards (a mode unlocked on arriving at the map, a
// purchase's message) as the player does, by its Close, before tapping what lies under it.
inline void CloseSharedNotice(engine::Engine& engine) {
  Popup_Notices* notice = Popup_Notices::SharedShown();
  engine::Transform* close = notice ? notice->transform().Find("Btn_Exit") : nullptr;
  if (close) TapObject(engine, close->gameObject(), 1);
}

// The back key down for a frame and up again, as a player presses it, then `settle` frames.
inline void PressBackKey(engine::Engine& engine, int settle = 30) {
  engine::InputState::Of(engine.world()).Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
  engine.Frame();
  engine::InputState::Of(engine.world()).Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
  for (int i = 0; i < settle; ++i) engine.Frame();
}

// The current frame, drawn offscreen (rows from the top).
inline engine::Image Capture(engine::Engine& engine) {
  engine::RenderWorld& render = engine::RenderWorld::Of(engine.world());
  std::string error;
  auto renderer =
      engine::sdl::SdlRenderer::Open(engine::sdl::SdlRenderer::Target::Offscreen, render.screen(), "e2e", error);
  EXPECT_NE(renderer, nullptr) << error;
  if (!renderer) return {};
  renderer->Render(render);
  return renderer->Capture();
}

// The colour at a design-screen point of a captured frame.
inline engine::Color PixelAt(const engine::Image& shot, At at) {
  return shot.ColorAt(at.px(), shot.height - 1 - at.py());
}

// What a value reads as on its board: the label shown beside it (named after it, "RankLabel" for
// "Rank") before the value, "Rank A"; a value with no label shown beside it reads bare.
inline std::string ReadsWithLabel(const engine::TextLabel& value) {
  const engine::Transform* parent = value.transform().parent();
  const engine::Transform* beside = parent ? parent->Find(value.gameObject().name() + "Label") : nullptr;
  const auto* label = beside ? beside->gameObject().GetComponent<engine::TextLabel>() : nullptr;
  if (!label || !beside->gameObject().activeInHierarchy()) return value.text();
  return label->text() + " " + value.text();
}

// Saves the frame as screenshots/<name>.png.
inline void Screenshot(engine::Engine& engine, const std::string& name) {
  const std::filesystem::path shots = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(shots);
  const engine::Image shot = Capture(engine);
  ASSERT_FALSE(shot.empty());
  std::string error;
  ASSERT_TRUE(engine::WritePng(shots / (name + ".png"), shot, error)) << error;
}

}  // namespace e2e
