/*
 * Plays skeleton animations on numbered tracks and turns them into bone offsets. Update moves the
 * cursors, lets queued entries take over and stores what was passed as notices; Apply computes the
 * pose from those same cursors; RaisePending then calls the listeners. Entries hold plain pointers
 * to clips owned by the skeleton data, so tracks must not outlive the data they were filled from.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // The entries point into the old data, which the line above may just have freed, so they are
  // dropped before anything reads them.
  tracks_.clear();
  pending_.clear();
}

const SkeletonClip* AnimationState::Find(std::string_view animation) const {
  const SkeletonClip* clip = data_ ? data_->FindAnimation(animation) : nullptr;
  if (!clip) LogSkeletonError(data_.get(), "no animation \"" + std::string(animation) + "\"");
  return clip;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
  if (track < 0) return nullptr;
  // Asking for track 3 first also makes empty tracks 0 to 2. Growing may move the tracks, so a
  // Track pointer from an earlier call is no longer valid.
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return &tracks_[static_cast<std::size_t>(track)];
}

bool AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  const SkeletonClip* clip = Find(animation);
  Track* t = clip ? TrackAt(track) : nullptr;
  // A negative track also ends here, without a log line.
  if (!t) return false;
  t->queue.clear();
  t->current = Entry{clip, loop};
  return true;
}

bool AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  const SkeletonClip* clip = Find(animation);
  Track* t = clip ? TrackAt(track) : nullptr;
  if (!t) return false;
  Entry entry{clip, loop};
  if (!t->current) {
    t->current = entry;
    return true;
  }
  const bool afterCurrent = t->queue.empty();
  // An entry is timed against the last one queued, or against the current one when the queue is
  // empty.
  const Entry& last = afterCurrent ? *t->current : t->queue.back();
  if (delay > 0) {
    entry.startAfter = delay;
  } else if (afterCurrent && last.loop) {
    // The end of the cycle the loop is playing now.
    const double cycles = std::floor(last.cursor.elapsed() / last.duration()) + 1;
    entry.startAfter = cycles * last.duration() + delay;
  } else {
    // A loop that is still queued counts as one cycle. With a duration of 2 and a delay of -0.5
    // the entry starts at 1.5.
    entry.startAfter = last.duration() + delay;
  }
  // A large negative delay cannot reach back before the previous entry's start.
  entry.startAfter = std::max(entry.startAfter, 0.0);
  t->queue.push_back(entry);
  return true;
}

void AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  Track* t = TrackAt(track);
  if (!t) return;
  t->queue.clear();
  if (mixDuration <= 0 || !t->current) {
    t->current.reset();
    return;
  }
  Entry empty;
  empty.mix = mixDuration;
  // What played fades out from the pose it had reached (an empty one keeps fading its own).
  const Entry& previous = *t->current;
  empty.fading = previous.clip ? previous.clip : previous.fading;
  empty.fadingTime = previous.clip ? previous.cursor.ClipTime(previous.timeline()) : previous.fadingTime;
  // Assigned last, because previous refers to the entry that this overwrites.
  t->current = empty;
}

std::string_view AnimationState::CurrentName(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
  const std::optional<Entry>& current = tracks_[static_cast<std::size_t>(track)].current;
  if (!current) return {};
  // The view points into the clip's name, so it lasts only as long as the skeleton data.
  return current->clip ? std::string_view(current->clip->name) : kEmptyAnimation;
}

TrackEntry AnimationState::Describe(int index, const Entry& entry) const {
  return {index, std::string(entry.clip ? std::string_view(entry.clip->name) : kEmptyAnimation), entry.loop,
          static_cast<float>(entry.cursor.elapsed())};
}

std::optional<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return std::nullopt;
  const std::optional<Entry>& current = tracks_[static_cast<std::size_t>(track)].current;
  if (!current) return std::nullopt;
  return Describe(track, *current);
}

void AnimationState::OnComplete(Component& listener, std::function<void(const TrackEntry&)> callback) {
  complete_.Add(listener, std::move(callback));
}

void AnimationState::OnEvent(Component& listener,
                             std::function<void(const TrackEntry&, const SkeletonEvent&)> callback) {
  event_.Add(listener, std::move(callback));
}

// ---------------------------------------------------------------- advancing

void AnimationState::AdvanceEntry(int index, Track& track, double delta) {
  // The track must have a current entry; this call may clear it, so the caller has to test it
  // again.
  Entry& entry = *track.current;
  std::vector<TimelineMark> passed;
  entry.cursor.Advance(delta, entry.timeline(), passed);
  for (const TimelineMark& mark : passed) {
    if (!entry.clip) continue;  // the empty animation raises nothing
    // The cursor has already moved the whole step, so the entry's trackTime is that of the step's
    // end, while an event carries its own time.
    Notice notice{Describe(index, entry), std::nullopt};
    if (!mark.isEnd()) {
      const SkeletonEventData& e = entry.clip->events[static_cast<std::size_t>(mark.event)];
      notice.event = SkeletonEvent{e.name, e.time};
    }
    pending_.push_back(std::move(notice));
  }
  // Once faded out, the empty animation leaves the track empty unless something is queued.
  if (!entry.clip && entry.cursor.elapsed() >= entry.mix && track.queue.empty()) track.current.reset();
}

void AnimationState::UpdateTrack(int index, double delta) {
  Track& track = tracks_[static_cast<std::size_t>(index)];
  while (track.current) {
    // Play up to the moment the next queued entry takes over, then hand the rest to it.
    const double untilNext =
        track.queue.empty() ? delta : std::max(0.0, track.queue.front().startAfter - track.current->cursor.elapsed());
    // At 1.9 seconds, with the next entry due at 2 and a delta of 0.25, the current entry gets 0.1
    // and the next one 0.15. A long frame can pass through several short entries this way.
    const double step = std::min(delta, untilNext);
    AdvanceEntry(index, track, step);
    delta -= step;
    if (!track.current || track.queue.empty() || track.current->cursor.elapsed() < track.queue.front().startAfter)
      return;
    track.current = track.queue.front();
    track.queue.pop_front();
  }
}

void AnimationState::Update(float delta) {
  for (std::size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), std::max(0.0f, delta));
}

void AnimationState::Apply(Skeleton& skeleton) const {
  std::vector<Vector2>& offsets = skeleton.boneOffsets();
  // Zero is the setup pose, so bones that no track moves any longer return to it.
  std::fill(offsets.begin(), offsets.end(), Vector2::zero());
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    const Entry& entry = *track.current;
    const SkeletonClip* clip = entry.clip ? entry.clip : entry.fading;
    if (!clip) continue;
    const float time = entry.clip ? entry.cursor.ClipTime(entry.timeline()) : entry.fadingTime;
    // The division needs a mix above 0, which SetEmptyAnimation ensures by clearing the track at
    // once otherwise. At 0.2 seconds of a 0.8 second fade the weight is 0.75.
    const float weight = entry.clip ? 1.f : 1.f - std::min(1.f, static_cast<float>(entry.cursor.elapsed() / entry.mix));
    for (const BoneTimeline& bone : clip->bones) {
      Vector2& offset = offsets[static_cast<std::size_t>(bone.bone)];
      // Weight 1 replaces what lower tracks wrote; a fade moves towards it. An offset of 4 over 0
      // at weight 0.75 gives 3.
      offset = Vector2::LerpUnclamped(offset, {bone.x.Evaluate(time), bone.y.Evaluate(time)}, weight);
    }
  }
}

void AnimationState::RaisePending(const std::function<bool()>& stillOn) {
  std::vector<Notice> notices;
  // Taken out first, so a listener may change tracks or call SetData without disturbing this loop.
  // Notices left when stillOn turns false are dropped.
  notices.swap(pending_);
  for (const Notice& notice : notices) {
    if (!stillOn()) return;
    if (notice.event) event_.Raise(notice.entry, *notice.event);
    else complete_.Raise(notice.entry);
  }
}

}  // namespace engine::anim
