#include "site_filter/host_names.h"

#include <algorithm>
#include <utility>

namespace site_filter {

HostNames::HostNames(std::shared_ptr<const std::string> text, std::vector<Place> places)
    : shared_(std::move(text)), places_(std::move(places)) {
  const std::size_t size = shared_ ? shared_->size() : 0;
  std::erase_if(places_,
                [size](const Place& place) { return place.start > size || place.length > size - place.start; });
}

void HostNames::push_back(std::string_view name) {
  const std::size_t shared_size = shared_ ? shared_->size() : 0;
  places_.push_back({shared_size + added_.size(), name.size()});
  added_.append(name);
}

void HostNames::erase(const_iterator position) {
  if (position.index() < places_.size()) places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(position.index()));
}

void HostNames::clear() {
  shared_.reset();
  added_.clear();
  places_.clear();
}

bool HostNames::FollowsInSharedText(const Place& name, const Place& next, std::string_view separator) const {
  const std::size_t end = name.start + name.length;
  return shared_ && next.start == end + separator.size() && next.start + next.length <= shared_->size() &&
         std::string_view(*shared_).substr(end, separator.size()) == separator;
}

bool operator==(const HostNames& a, const HostNames& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace site_filter
