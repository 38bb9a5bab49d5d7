/*
 * Holds names as places into a shared text, then into a buffer of names added since, shared by
 * copies until one changes. Each change first calls Own, which gives this list a held state of its
 * own, so the other copies keep their names.
 */
#include "site_filter/host_names.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace site_filter {

HostNames::HostNames(std::shared_ptr<const std::string> text, std::vector<Place> places, std::string joint)
    : held_(std::make_shared<Held>(Held{std::move(text), {}, std::move(places), std::move(joint)})) {
  const std::size_t size = held_->shared ? held_->shared->size() : 0;
  // Written as `length > size - start` after checking `start`, so the sum cannot overflow: with
  // size 10, start 8 and length 3, 3 > 2 drops it.
  std::erase_if(held_->places,
                [size](const Place& place) { return place.start > size || place.length > size - place.start; });
}

HostNames::Held& HostNames::Own() {
  if (!held_) {
    held_ = std::make_shared<Held>();
  } else if (held_.use_count() > 1) {
    held_ = std::make_shared<Held>(*held_);
  } else {
    // Another thread's reads through a copy it let go of come before this
    // list's changes.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return *held_;
}

void HostNames::push_back(std::string_view name) {
  Held& held = Own();
  const std::size_t shared_size = held.shared ? held.shared->size() : 0;
  // Counted past the shared text into `added`; never marked after the joint, so ForEachRun gives
  // it alone.
  held.places.push_back({shared_size + held.added.size(), name.size(), false});
  held.added.append(name);
}

void HostNames::erase(const_iterator position) {
  const std::size_t index = position.index();
  if (index >= size()) return;
  std::vector<Place>& places = Own().places;
  places.erase(places.begin() + static_cast<std::ptrdiff_t>(index));
}

// Drops the held state rather than emptying it, so other copies keep theirs.
void HostNames::clear() { held_.reset(); }

bool operator==(const HostNames& a, const HostNames& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace site_filter
