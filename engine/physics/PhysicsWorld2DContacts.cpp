// PhysicsWorld2D: finding the contacts of a step, comparing them with the previous step's and
// delivering their notices, and ending the contacts of a collider that leaves.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentCalls.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

// What delivery asks for early of a component it is about to call.
constexpr std::size_t kComponentHead = sizeof(Component) + 16;
// How far ahead delivery asks for a notice's receivers: far enough for memory to answer
// before the notice is told.
constexpr std::size_t kNoticesAhead = 8;

std::uint64_t PairKey(std::uint32_t lowerOrder, std::uint32_t higherOrder) {
  return (static_cast<std::uint64_t>(lowerOrder) << 32) | higherOrder;
}

// The notice method for the phase: Enter, Stay or Exit.
template <class Note, class Phase>
auto NoticeFor(Phase phase, void (Component::*enter)(Note&), void (Component::*stay)(Note&),
               void (Component::*exit)(Note&)) {
  return phase == Phase::Enter ? enter : phase == Phase::Stay ? stay : exit;
}

}  // namespace

// Least-significant-digit radix sort by key, at most 11 bits a pass, the passes aligned on the
// two creation orders; a digit that is the same for every pair needs no pass (most high ones).
// Fewer pairs than a pass has buckets are sorted by comparing (keys are unique, so the order is
// the same).
void PhysicsWorld2D::SortTouching() {
  constexpr std::size_t kFewPairs = 1024;
  if (touching_.size() < kFewPairs) {
    std::sort(touching_.begin(), touching_.end(), [](const Touching& x, const Touching& y) { return x.key < y.key; });
    return;
  }
  constexpr int kBits = 11;
  constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kBits) - 1;
  std::uint64_t any = 0, all = ~std::uint64_t{0};
  for (const Touching& t : touching_) {
    any |= t.key;
    all &= t.key;
  }
  const std::uint64_t varying = any ^ all;
  std::array<std::uint32_t, kDigitMask + 1> count;
  touchingScratch_.resize(touching_.size());
  for (int shift : {0, 11, 22, 32, 43, 54}) {
    const std::uint64_t mask = shift % 32 == 22 ? kDigitMask >> 1 : kDigitMask;  // 10 bits up to a half's end
    if (((varying >> shift) & mask) == 0) continue;
    count.fill(0);
    for (const Touching& t : touching_) ++count[(t.key >> shift) & mask];
    std::uint32_t sum = 0;
    for (std::uint32_t& c : count) sum += std::exchange(c, sum);
    for (const Touching& t : touching_) touchingScratch_[count[(t.key >> shift) & mask]++] = t;
    touching_.swap(touchingScratch_);
  }
}

// The candidates are put in key order before the narrow phase: it then reads the colliders'
// shapes in about the order they were made (so mostly in address order, not cell by cell), and
// what it keeps is already in the order Commit needs.
void PhysicsWorld2D::FindContacts() {
  grid_.BuildForPairs(boxes_, layers_, matrix_);
  gridStale_ = false;
  pairs_.clear();
  const LayerMask settled = matrix_ == matrixFound_ ? ~movedLayers_ : 0;
  grid_.CollectPairs(boxes_, layers_, matrix_, settled, pairs_);
  KeepSettledContacts(settled);
  movedLayers_ = 0;
  matrixFound_ = matrix_;
  touching_.clear();
  for (auto [i, j] : pairs_) {
    if (orders_[i] > orders_[j]) std::swap(i, j);
    touching_.push_back({PairKey(orders_[i], orders_[j]), i, j});
  }
  SortTouching();
  // Each pair's primitive lists are asked for some pairs ahead (a circle lies in its list), the
  // polygons and segments they point to a few pairs later.
  auto prefetch = [&](std::size_t at, bool shapes) {
    if (at >= touching_.size()) return;
    for (std::uint32_t slot : {touching_[at].a, touching_[at].b}) {
      const Shape& p = shapes_[slot];
      if (!shapes) __builtin_prefetch(p.primitives);
      else if (p.count > 0) __builtin_prefetch(&p.primitives->base());
    }
  };
  std::size_t kept = 0;
  for (std::size_t at = 0; at < touching_.size(); ++at) {
    prefetch(at + 8, false);
    prefetch(at + 4, true);
    const Touching& t = touching_[at];
    if (ShapesOverlap(Placed(t.a), Placed(t.b))) touching_[kept++] = t;
  }
  touching_.resize(kept);
}

// Between two layers on which nothing was placed, came or left, what overlapped still does and
// nothing else does (the static enemies of a field, for instance): the last step's contacts
// there are taken again (through the narrow phase like the rest) instead of searched for.
void PhysicsWorld2D::KeepSettledContacts(LayerMask settled) {
  if (!settled) return;
  auto settledSlot = [&](std::uint32_t slot) { return slot < layers_.size() && ((settled >> layers_[slot]) & 1u); };
  for (const Contact& contact : contacts_)
    if (!contact.removed && settledSlot(contact.a) && settledSlot(contact.b)) pairs_.emplace_back(contact.a, contact.b);
}

// Walks the old and the new contacts in key order: pairs only in the old list end, pairs only
// in the new one begin, pairs in both stay (a pair whose trigger flag changed ends and begins).
void PhysicsWorld2D::Commit() {
  next_.clear();
  notices_.clear();
  ended_.clear();
  auto begin = [&](const Contact& fresh, Phase phase) {
    next_.push_back(fresh);
    notices_.push_back({phase, false, static_cast<std::uint32_t>(next_.size() - 1)});
  };
  auto end = [&](const Contact& old) {
    ended_.push_back(old);
    notices_.push_back({Phase::Exit, false, static_cast<std::uint32_t>(ended_.size() - 1)});
  };
  std::size_t i = 0, j = 0;
  while (i < contacts_.size() || j < touching_.size()) {
    if (i < contacts_.size() && contacts_[i].removed) {
      ++i;
      continue;
    }
    bool onlyOld = j == touching_.size() || (i < contacts_.size() && contacts_[i].key < touching_[j].key);
    if (onlyOld) {
      end(contacts_[i++]);
      continue;
    }
    const Touching& t = touching_[j++];
    Contact fresh{t.key, t.a, t.b, colliders_[t.a], colliders_[t.b], triggers_[t.a] || triggers_[t.b]};
    if (i == contacts_.size() || t.key < contacts_[i].key) {
      begin(fresh, Phase::Enter);
      continue;
    }
    const Contact& old = contacts_[i++];
    if (old.trigger == fresh.trigger) {
      fresh.seenA = old.seenA;
      fresh.seenB = old.seenB;
      begin(fresh, Phase::Stay);
    } else {
      end(old);
      begin(fresh, Phase::Enter);
    }
  }
  contacts_.swap(next_);
}

void PhysicsWorld2D::IndexContacts() {
  contactStart_.assign(colliders_.size() + 1, 0);
  for (const Contact& c : contacts_) {
    ++contactStart_[c.a + 1];
    ++contactStart_[c.b + 1];
  }
  for (std::size_t s = 1; s < contactStart_.size(); ++s) contactStart_[s] += contactStart_[s - 1];
  contactList_.resize(contactStart_.back());
  fill_.assign(contactStart_.begin(), contactStart_.end() - 1);
  for (std::uint32_t k = 0; k < contacts_.size(); ++k) {
    contactList_[fill_[contacts_[k].a]++] = k;
    contactList_[fill_[contacts_[k].b]++] = k;
  }
}

// Delivery walks objects scattered over the heap. For each notice some notices ahead, both
// sides' objects, component lists and the components to be called are asked for at once, all
// from the dense receiver records, so no wait on one of them holds up asking for the rest. Of
// a component, its base and its first own fields.
void PhysicsWorld2D::PrefetchReceivers(std::size_t at) const {
  if (at >= notices_.size()) return;
  const Notice& n = notices_[at];
  const Contact& c = n.phase == Phase::Exit ? ended_[n.index] : contacts_[n.index];
  for (std::uint32_t slot : {c.a, c.b}) {
    const Receivers& to = receivers_[slot];
    PrefetchLines(to.object, sizeof(GameObject));
    __builtin_prefetch(to.objectList);
    if (to.bodyObject) {
      PrefetchLines(to.bodyObject, sizeof(GameObject));
      __builtin_prefetch(to.bodyList);
    }
    for (const void* component : to.called)
      if (component) PrefetchLines(component, kComponentHead);
  }
}

void PhysicsWorld2D::Deliver() {
  for (noticeCursor_ = 0; noticeCursor_ < notices_.size(); ++noticeCursor_) {
    PrefetchReceivers(noticeCursor_ + kNoticesAhead);
    Notice& n = notices_[noticeCursor_];
    if (n.phase == Phase::Exit) {
      if (n.done) continue;
      n.done = true;
      TellExit(ended_[n.index]);
      continue;
    }
    Contact& contact = contacts_[n.index];
    if (!contact.trigger) {
      points_.clear();
      ShapeContacts(Placed(contact.a), Placed(contact.b), points_);
    }
    DeliverSide(contact, n.phase, true);
    DeliverSide(contact, n.phase, false);
  }
}

// A side whose collider has left hears nothing more. When the other collider left earlier in
// this delivery, a side still to hear its enter hears it, then the exit, so it never holds a
// contact that is gone; a stay of a contact that ended is dropped (the exit went out already).
void PhysicsWorld2D::DeliverSide(Contact& contact, Phase phase, bool sideA) {
  if (!colliders_[sideA ? contact.a : contact.b]) return;
  bool& heard = sideA ? contact.seenA : contact.seenB;
  if (!contact.removed) {
    Tell(contact, sideA, phase, points_, &heard, &contact.removed);
    return;
  }
  if (phase != Phase::Enter) return;
  Tell(contact, sideA, Phase::Enter, points_, &heard, nullptr);
  if (heard) Tell(contact, sideA, Phase::Exit, {}, &heard, nullptr);
}

// The collider is gone from the slots already; its contacts end now.
void PhysicsWorld2D::EndContactsOf(std::uint32_t slot, Collider2D& leaving) {
  if (slot + 1 < contactStart_.size())
    for (std::uint32_t at = contactStart_[slot]; at < contactStart_[slot + 1]; ++at) {
      Contact& contact = contacts_[contactList_[at]];
      if (contact.removed) continue;
      contact.removed = true;
      TellExit(contact);
    }
  // Pairs that came apart in the step being delivered and were not told yet.
  for (std::size_t at = noticeCursor_; at < notices_.size(); ++at) {
    Notice& n = notices_[at];
    if (n.phase != Phase::Exit || n.done) continue;
    const Contact& c = ended_[n.index];
    if (c.colliderA != &leaving && c.colliderB != &leaving) continue;
    n.done = true;
    TellExit(c);
  }
}

void PhysicsWorld2D::TellExit(const Contact& contact) {
  bool ignored = false;
  if (contact.seenA) Tell(contact, true, Phase::Exit, {}, &ignored, nullptr);
  if (contact.seenB) Tell(contact, false, Phase::Exit, {}, &ignored, nullptr);
}

// One side of a notice: the components of the collider's object, then those of its body's
// object when that is another one. Points come with normals from a to b.
void PhysicsWorld2D::Tell(const Contact& contact, bool sideA, Phase phase, std::span<const ContactPoint2D> points,
                          bool* heard, const bool* ended) {
  // Copied out: a listener that enables a collider (a pooled copy made in a hit notice) grows
  // the receiver list, so a reference into it would dangle.
  const Receivers to = receivers_[sideA ? contact.a : contact.b];
  GameObject& object = *to.object;
  if (!object.activeInHierarchy()) return;
  *heard = true;
  Collider2D& self = sideA ? *contact.colliderA : *contact.colliderB;
  Collider2D& other = sideA ? *contact.colliderB : *contact.colliderA;
  auto going = [ended] { return !ended || !*ended; };
  // The collider itself is skipped: collider classes keep the base class's empty notices.
  auto tellBoth = [&](auto&& call) {
    auto unlessSelf = [&](Component& c) {
      if (&c != &self) call(c);
    };
    CallComponents(object, unlessSelf, going);
    if (to.bodyObject) CallComponents(*to.bodyObject, call, going);
  };
  if (contact.trigger) {
    auto notice =
        NoticeFor(phase, &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D);
    tellBoth([&](Component& c) { (c.*notice)(other); });
    return;
  }
  std::vector<ContactPoint2D> seen(points.begin(), points.end());
  if (sideA)
    for (ContactPoint2D& point : seen) point.normal = -point.normal;  // from the other towards self
  Collision2D collision(other, self, std::move(seen));
  auto notice =
      NoticeFor(phase, &Component::OnCollisionEnter2D, &Component::OnCollisionStay2D, &Component::OnCollisionExit2D);
  tellBoth([&](Component& c) { (c.*notice)(collision); });
}

}  // namespace engine
