#include "site_filter/host_names.h"

#include <algorithm>
#include <utility>

namespace site_filter {

HostNames::HostNames(std::shared_ptr<const std::string> text, std::vector<Place> places, std::string joint)
    : shared_(std::move(text)), places_(std::move(places)), joint_(std::move(joint)) {
  const std::size_t size = shared_ ? shared_->size() : 0;
  std::erase_if(places_,
                [size](const Place& place) { return place.start > size || place.length > size - place.start; });
}

void HostNames::push_back(std::string_view name) {
  const std::size_t shared_size = shared_ ? shared_->size() : 0;
  places_.push_back({shared_size + added_.size(), name.size(), false});
  added_.append(name);
}

void HostNames::erase(const_iterator position) {
  const std::size_t index = position.index();
  if (index >= places_.size()) return;
  places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(index));
}

void HostNames::clear() {
  shared_.reset();
  added_.clear();
  places_.clear();
  joint_.clear();
}

bool operator==(const HostNames& a, const HostNames& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace site_filter
