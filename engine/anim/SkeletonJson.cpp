/*
 * Builds a SkeletonData from JSON text in order of dependence: bones first, then slots and skins,
 * then animations, because slots and bone timelines store bone indices looked up in the skeleton
 * read so far. Each reader gets that partly filled skeleton and a `where` string that places its
 * entry in error messages. The first problem raises, so a caller receives a whole skeleton or
 * none.
 */
#include "engine/anim/SkeletonJson.h"

#include <algorithm>

#include "engine/anim/JsonFields.h"

namespace engine::anim {
namespace {

using json::Json;

BoneData ReadBone(const Json& entry, const SkeletonData& skeleton, std::string_view where) {
  json::RequireObject(entry, where);
  BoneData bone;
  bone.name = json::String(entry, "name", where);
  json::RequireNewName(skeleton.bones, bone.name, where);
  const std::string parent = json::StringOr(entry, "parent", "", where);
  if (!parent.empty()) {
    // `skeleton` holds only the bones already read, so a parent's index is below the bone's own,
    // which rules out cycles and a bone being its own parent. A file listing "root" and then "Gun"
    // under it gives Gun the parent 0.
    bone.parent = skeleton.FindBone(parent);
    if (bone.parent < 0) json::Fail(where, "the parent \"" + parent + "\" is not a bone listed before it");
  }
  bone.setup = {json::NumberOr(entry, "x", 0, where), json::NumberOr(entry, "y", 0, where)};
  return bone;
}

SlotData ReadSlot(const Json& entry, const SkeletonData& skeleton, std::string_view where) {
  json::RequireObject(entry, where);
  SlotData slot;
  slot.name = json::String(entry, "name", where);
  json::RequireNewName(skeleton.slots, slot.name, where);
  const std::string bone = json::String(entry, "bone", where);
  slot.bone = skeleton.FindBone(bone);
  if (slot.bone < 0) json::Fail(where, "no bone \"" + bone + "\"");
  slot.setupAttachment = json::StringOr(entry, "attachment", "", where);
  const Json& attachments = json::Array(entry, "attachments", where);
  for (const Json& a : attachments) {
    if (!a.is_string()) json::Fail(where, "\"attachments\" must hold names");
    slot.attachments.push_back(a.get<std::string>());
  }
  // An empty list is filled before the check below, so a slot that gives just "attachment": "Wing"
  // ends with {"Wing"} and passes. A slot with no setup attachment skips the check and starts
  // empty, whatever it lists.
  if (attachments.empty() && !slot.setupAttachment.empty()) slot.attachments.push_back(slot.setupAttachment);
  if (!slot.setupAttachment.empty() &&
      std::find(slot.attachments.begin(), slot.attachments.end(), slot.setupAttachment) == slot.attachments.end())
    json::Fail(where, "the setup \"attachment\" is not among its \"attachments\"");
  return slot;
}

SkeletonClip ReadAnimation(const std::string& name, const Json& entry, const SkeletonData& skeleton,
                           std::string_view where) {
  json::RequireObject(entry, where);
  SkeletonClip clip;
  clip.name = name;
  // The latest key or event time found so far. It serves as the default duration and as the least
  // duration the file may state: keys up to 0.6 with no "duration" give a 0.6 s clip, while a
  // stated 0.5 is refused.
  float lastTime = 0;
  for (const auto& [boneName, timeline] : json::ObjectOr(entry, "bones", where).items()) {
    const std::string at = json::Member(json::Member(where, "bones"), boneName);
    json::RequireObject(timeline, at);
    BoneTimeline bone;
    bone.bone = skeleton.FindBone(boneName);
    if (bone.bone < 0) json::Fail(at, "no such bone");
    const auto rows = json::KeyRows(timeline, "translate", 3, at);
    const CurveInterpolation interpolation = json::Interpolation(timeline, at);
    bone.x = json::CurveOfColumn(rows, 1, interpolation);
    bone.y = json::CurveOfColumn(rows, 2, interpolation);
    // Looks at the last row alone, which counts on there being at least one row and on the rows
    // being in time order.
    lastTime = std::max(lastTime, rows.back()[0]);
    clip.bones.push_back(std::move(bone));
  }
  const Json& events = json::Array(entry, "events", where);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string at = json::Item(json::Member(where, "events"), i);
    json::RequireObject(events[i], at);
    SkeletonEventData event{json::Number(events[i], "time", at), json::String(events[i], "name", at)};
    if (event.time < 0) json::Fail(at, "\"time\" must not be negative");
    lastTime = std::max(lastTime, event.time);
    clip.events.push_back(std::move(event));
  }
  clip.duration = json::NumberOr(entry, "duration", lastTime, where);
  // Also catches a clip with no keys, no events and no "duration", whose length would default to
  // 0. Written as a negation so that a NaN fails too.
  if (!(clip.duration > 0)) json::Fail(where, "an animation needs a \"duration\" above 0");
  if (lastTime > clip.duration) json::Fail(where, "a key or event lies after the \"duration\"");
  // The file may list events in any order, but TimelineCursor reports them in list order within a
  // cycle, so they are sorted here. The stable sort keeps events at the same time in file order.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
  // Copied only after the sort, so that index i means the same event in `eventTimes` and `events`;
  // a TimelineMark carries just that index.
  for (const SkeletonEventData& e : clip.events) clip.eventTimes.push_back(e.time);
  return clip;
}

}  // namespace

SkeletonData ParseSkeletonData(std::string path, std::string_view text) {
  const Json root = json::ParseObject(text);
  SkeletonData skeleton;
  skeleton.path = std::move(path);
  const Json& bones = json::Array(root, "bones", "", true);
  if (bones.empty()) json::Fail("", "a skeleton needs at least one bone");
  for (std::size_t i = 0; i < bones.size(); ++i)
    skeleton.bones.push_back(ReadBone(bones[i], skeleton, json::Item("bones", i)));
  const Json& slots = json::Array(root, "slots", "");
  for (std::size_t i = 0; i < slots.size(); ++i)
    skeleton.slots.push_back(ReadSlot(slots[i], skeleton, json::Item("slots", i)));
  for (const Json& skin : json::Array(root, "skins", "")) {
    if (!skin.is_string()) json::Fail("skins", "must hold names");
    skeleton.skins.push_back(skin.get<std::string>());
  }
  for (const auto& [name, entry] : json::ObjectOr(root, "animations", "").items())
    skeleton.animations.push_back(ReadAnimation(name, entry, skeleton, json::Member("animations", name)));
  return skeleton;
}

}  // namespace engine::anim
