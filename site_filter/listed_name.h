// The list shows an international name as the user typed it, while the hosts
// file holds the ASCII form resolvers match.
#pragma once

#include <string>

namespace site_filter {

// A block entry as the list shows it: each "xn--" label in its Unicode form
// ("xn--fa-hia.de" gives "fa\u00df.de"), each name of an entry with several.
// Only a form that converts back to exactly this entry is shown, so that
// removing the shown name removes this entry; any other entry is shown as it
// is written.
std::string ListedName(const std::string& entry);

}  // namespace site_filter
