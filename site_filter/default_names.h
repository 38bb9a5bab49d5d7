#pragma once

#include <array>
#include <string_view>

namespace site_filter {

// The names every start puts on the deny list, in the order they are shown.
inline constexpr std::array<std::string_view, 9> kDefaultNames = {
    "www.pornhub.com", "www.xvideos.com", "www.xnxx.com",  "www.xhamster.com",  "www.redtube.com",
    "www.youporn.com", "www.youjizz.com", "www.tube8.com", "www.spankbang.com",
};

}  // namespace site_filter
