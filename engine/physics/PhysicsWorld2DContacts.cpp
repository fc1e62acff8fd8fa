// PhysicsWorld2D: finding the contacts of a step, comparing them with the previous step's and
// delivering their notices, and ending the contacts of a collider that leaves.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentCalls.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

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

// Least-significant-digit radix sort by key, 11 bits a pass; a pass whose digit is the same
// for every pair is skipped (keys are two creation orders, so most high digits are).
void PhysicsWorld2D::SortTouching() {
  constexpr int kBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kBits;
  std::array<std::uint32_t, kDigits> count;
  touchingScratch_.resize(touching_.size());
  for (int shift = 0; shift < 64; shift += kBits) {
    count.fill(0);
    for (const Touching& t : touching_) ++count[(t.key >> shift) & (kDigits - 1)];
    if (touching_.empty() || count[(touching_.front().key >> shift) & (kDigits - 1)] == touching_.size()) continue;
    std::uint32_t sum = 0;
    for (std::uint32_t& c : count) sum += std::exchange(c, sum);
    for (const Touching& t : touching_) touchingScratch_[count[(t.key >> shift) & (kDigits - 1)]++] = t;
    touching_.swap(touchingScratch_);
  }
}

void PhysicsWorld2D::FindContacts() {
  pairs_.clear();
  grid_.CollectPairs(boxes_, layers_, matrix_, pairs_);
  touching_.clear();
  for (auto [i, j] : pairs_) {
    if (!ShapesOverlap(Placed(i), Placed(j))) continue;
    if (orders_[i] > orders_[j]) std::swap(i, j);
    touching_.push_back({PairKey(orders_[i], orders_[j]), i, j});
  }
  SortTouching();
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

// Delivery walks objects scattered over the heap; asking for the objects of a notice a few
// notices ahead, and for their component lists a little later, hides most of the waiting.
void PhysicsWorld2D::PrefetchReceivers(std::size_t at, bool components) const {
  if (at >= notices_.size() || notices_[at].phase == Phase::Exit) return;
  const Contact& c = contacts_[notices_[at].index];
  for (std::uint32_t slot : {c.a, c.b}) {
    GameObject* object = receivers_[slot].object;
    if (!components) {
      for (std::size_t line = 0; line < sizeof(GameObject); line += 64)
        __builtin_prefetch(reinterpret_cast<const char*>(object) + line);
    } else {
      for (const auto& component : object->components()) __builtin_prefetch(component.get());
    }
  }
}

void PhysicsWorld2D::Deliver() {
  for (noticeCursor_ = 0; noticeCursor_ < notices_.size(); ++noticeCursor_) {
    PrefetchReceivers(noticeCursor_ + 8, false);
    PrefetchReceivers(noticeCursor_ + 4, true);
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
  const Receivers& to = receivers_[sideA ? contact.a : contact.b];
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
    auto notice = NoticeFor(phase, &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                            &Component::OnTriggerExit2D);
    tellBoth([&](Component& c) { (c.*notice)(other); });
    return;
  }
  std::vector<ContactPoint2D> seen(points.begin(), points.end());
  if (sideA)
    for (ContactPoint2D& point : seen) point.normal = -point.normal;  // from the other towards self
  Collision2D collision(other, self, std::move(seen));
  auto notice = NoticeFor(phase, &Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                          &Component::OnCollisionExit2D);
  tellBoth([&](Component& c) { (c.*notice)(collision); });
}

}  // namespace engine
