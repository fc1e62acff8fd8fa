#pragma once
// The tracks of a skeleton: each plays one animation (looping or once) and may hold a queue
// of animations to follow it. Higher tracks override the bones that lower ones move.
//
// Notices: completion each time an animation reaches its end (every cycle of a loop), and
// each named event an animation passes, in time order. They are gathered while the tracks
// advance and raised after the pose is written, to listeners bound to their components.
// A finished animation played once stays on its track, held at its end, until replaced.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BoundListeners.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TimelineCursor.h"

namespace engine::anim {

// What a notice tells about the track entry it comes from.
struct TrackEntry {
  int trackIndex = 0;
  std::string animation;
  bool loop = false;
  float trackTime = 0;  // seconds played, every loop counted
};

struct SkeletonEvent {
  std::string name;
  float time = 0;  // seconds into the animation
};

class AnimationState {
 public:
  // The name a track shows while it mixes out to nothing.
  static constexpr std::string_view kEmptyAnimation = "<empty>";

  // Starts over with another skeleton's animations; every track is cleared.
  void SetData(std::shared_ptr<const SkeletonData> data);

  // Replaces what the track plays and drops its queue. False, with an error logged, for an
  // animation the skeleton does not have.
  bool SetAnimation(int track, std::string_view animation, bool loop);
  // Queues an animation after the last one of the track: `delay` seconds after that one's
  // start when above 0, otherwise at its end (the end of its current cycle for a loop that
  // is playing) plus `delay`. On an empty track it starts at once.
  bool AddAnimation(int track, std::string_view animation, bool loop, float delay);
  // Fades the track's bones back to the setup pose over `mixDuration` seconds, then
  // empties the track; at once for 0.
  void SetEmptyAnimation(int track, float mixDuration);

  // The name of what the track plays: kEmptyAnimation while mixing out, "" when empty.
  std::string_view CurrentName(int track) const;
  std::optional<TrackEntry> GetCurrent(int track) const;

  void OnComplete(Component& listener, std::function<void(const TrackEntry&)> callback);
  void OnEvent(Component& listener, std::function<void(const TrackEntry&, const SkeletonEvent&)> callback);

  // Moves every track on by `delta` seconds and gathers the notices passed.
  void Update(float delta);
  // Writes the bone offsets of what the tracks play into the skeleton.
  void Apply(Skeleton& skeleton) const;
  // Raises the gathered notices in order, stopping early once `stillOn` turns false.
  void RaisePending(const std::function<bool()>& stillOn);

 private:
  struct Entry {
    const SkeletonClip* clip = nullptr;  // nullptr for the empty animation
    bool loop = false;
    TimelineCursor cursor;
    double startAfter = 0;                 // queued: seconds after the previous entry's start
    float mix = 0;                         // the empty animation: its fade time
    const SkeletonClip* fading = nullptr;  // the empty animation: what it fades out, frozen
    float fadingTime = 0;
    Timeline timeline() const { return clip ? clip->timeline(loop) : Timeline{mix, false, {}}; }
    double duration() const { return clip ? clip->duration : mix; }
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
  };
  struct Notice {
    TrackEntry entry;
    std::optional<SkeletonEvent> event;  // none for a completion
  };

  const SkeletonClip* Find(std::string_view animation) const;  // nullptr, with an error logged
  Track* TrackAt(int track);                                   // made on demand; nullptr for a negative index
  void UpdateTrack(int index, double delta);
  void AdvanceEntry(int index, Track& track, double delta);
  TrackEntry Describe(int index, const Entry& entry) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Notice> pending_;
  BoundListeners<const TrackEntry&> complete_;
  BoundListeners<const TrackEntry&, const SkeletonEvent&> event_;
};

}  // namespace engine::anim
