/*
 * Clearing removes rows from the last one down, so each index still exists when it is removed.
 */
#include "site_filter/view_list.h"

namespace site_filter {

void ViewList::Clear() {
  for (int index = Count() - 1; index >= 0; --index) view_.RemoveListItem(list_, index);
}

}  // namespace site_filter
