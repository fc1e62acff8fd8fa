/*
 * Turns the text of one clip file into an AnimationClip: length first, then events, then curves.
 * Reading stops at the first problem, because json::Fail throws with the place in the file, so a
 * caller gets a complete clip or none.
 */
#include "engine/anim/ClipJson.h"

#include <algorithm>

#include "engine/anim/JsonFields.h"

namespace engine::anim {
namespace {

using json::Json;

// Integers are tested before numbers in general because is_number() is true for them too: 1 is
// passed as an int, 1.0 as a float. A missing "arg" gives a default MessageArg.
MessageArg EventArg(const Json& event, std::string_view where) {
  auto it = event.find("arg");
  if (it == event.end()) return {};
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_number()) return it->get<float>();
  if (it->is_string()) return it->get<std::string>();
  json::Fail(where, "\"arg\" must be a number or a string");
}

ClipEvent ReadEvent(const Json& event, float length, std::string_view where) {
  json::RequireObject(event, where);
  ClipEvent out{json::Number(event, "time", where), json::String(event, "function", where), EventArg(event, where)};
  // Both ends count: in a clip of 0.5 s an event at 0 or at 0.5 is accepted, one at 0.6 is not.
  if (out.time < 0 || out.time > length) json::Fail(where, "\"time\" must lie within the clip's length");
  return out;
}

ClipCurve ReadCurve(const Json& curve, std::string_view where) {
  json::RequireObject(curve, where);
  ClipCurve out;
  out.path = json::StringOr(curve, "path", "", where);
  out.property = json::String(curve, "property", where);
  out.component = json::StringOr(curve, "component", out.property == "active" ? "GameObject" : "Transform", where);
  out.curve = json::CurveOfColumn(json::KeyRows(curve, "keys", 2, where), 1, json::Interpolation(curve, where));
  return out;
}

}  // namespace

AnimationClip ParseAnimationClip(std::string name, std::string_view text) {
  const Json root = json::ParseObject(text);
  AnimationClip clip;
  clip.name = std::move(name);
  // The length must be known before the events, since each event time is checked against it.
  clip.length = json::Number(root, "length", "");
  if (!(clip.length > 0)) json::Fail("", "\"length\" must be above 0");
  clip.loop = json::BoolOr(root, "loop", false, "");

  const Json& events = json::Array(root, "events", "");
  for (std::size_t i = 0; i < events.size(); ++i)
    clip.events.push_back(ReadEvent(events[i], clip.length, json::Item("events", i)));
  // Stable, so events that share a time keep their file order. eventTimes is filled only after the
  // sort, so that its entry i belongs to events[i].
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  for (const ClipEvent& e : clip.events) clip.eventTimes.push_back(e.time);

  const Json& curves = json::Array(root, "curves", "");
  for (std::size_t i = 0; i < curves.size(); ++i) clip.curves.push_back(ReadCurve(curves[i], json::Item("curves", i)));
  return clip;
}

}  // namespace engine::anim
