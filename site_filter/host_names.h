// The block's names held in one text with the place of each. A full block
// holds 32 767 names, read back and handed on at every write: a string of
// their own each would cost more than writing the file.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace site_filter {

class HostNames {
 public:
  // Where a name stands in the text the names are held in; `after_joint`:
  // where it stands right after the previous name with a gap as long as the
  // joint, that gap is the joint (see below).
  // Sixteen bytes, not twenty-four: a full list's places are written and
  // read at every write.
  struct Place {
    std::size_t start = 0;
    std::size_t length : std::numeric_limits<std::size_t>::digits - 1 = 0;
    std::size_t after_joint : 1 = 0;
  };

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const HostNames* names, std::size_t index) : names_(names), index_(index) {}
    std::string_view operator*() const { return (*names_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const = default;
    std::size_t index() const { return index_; }

   private:
    const HostNames* names_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;

  HostNames() = default;
  HostNames(std::initializer_list<std::string_view> names) : HostNames(names.begin(), names.end()) {}
  // A list of names kept as strings converts as it is: they are the same list.
  HostNames(const std::vector<std::string>& names) : HostNames(names.begin(), names.end()) {}  // NOLINT
  template <typename Iterator>
  HostNames(Iterator first, Iterator last) {
    for (; first != last; ++first) push_back(*first);
  }
  // The names standing at `places` in `text`, which is shared rather than
  // copied (it is usually the whole file the names were read from); a place
  // beyond the text is left out. A place marked `after_joint` is one that,
  // where the gap in `text` between it and the place before it is as long as
  // `joint`, has exactly `joint` there: the caller found it so (lines of a
  // block, where such a gap is a line end and an address), so only the
  // offsets are looked at here, not the bytes.
  HostNames(std::shared_ptr<const std::string> text, std::vector<Place> places, std::string joint = {});

  std::size_t size() const { return held_ ? held_->places.size() : 0; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t index) const {
    const Place& place = held_->places[index];
    const std::size_t shared_size = held_->shared ? held_->shared->size() : 0;
    if (place.start < shared_size) return std::string_view(*held_->shared).substr(place.start, place.length);
    return std::string_view(held_->added).substr(place.start - shared_size, place.length);
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void push_back(std::string_view name);
  void erase(const_iterator position);
  void clear();

  // Calls `visit` with each run of names in order: a name, or several names
  // that stand in the shared text one after another with exactly
  // `separator` between each two, given with those separators in one piece.
  // Names read back from a block are lines of it, so writing the block again
  // copies a few long runs rather than every name on its own.
  template <typename Visit>
  void ForEachRun(std::string_view separator, Visit visit) const {
    if (!held_) return;
    const std::vector<Place>& places = held_->places;
    const bool joins = !held_->joint.empty() && separator == held_->joint;
    for (std::size_t first = 0; first < places.size();) {
      std::size_t last = first;
      while (joins && last + 1 < places.size() && FollowsAtJoint(places[last], places[last + 1])) ++last;
      if (last == first) {
        visit((*this)[first]);
      } else {
        const std::size_t stop = places[last].start + places[last].length;
        visit(std::string_view(*held_->shared).substr(places[first].start, stop - places[first].start));
      }
      first = last + 1;
    }
  }

  friend bool operator==(const HostNames& a, const HostNames& b);

 private:
  // Only offsets are compared: the bytes between were vouched for.
  bool FollowsAtJoint(const Place& name, const Place& next) const {
    return next.after_joint && next.start == name.start + name.length + held_->joint.size();
  }

  // A name's place counts into the shared text, then on into the names
  // added since.
  struct Held {
    std::shared_ptr<const std::string> shared;
    std::string added;
    std::vector<Place> places;
    std::string joint;
  };
  // Held by this list alone before it changes.
  Held& Own();

  // Shared by copies until one of them changes: the writer keeps the names
  // it wrote for the next edit and hands the same names on to the window.
  std::shared_ptr<Held> held_;
};

}  // namespace site_filter
