/*
 * Wraps a Win32 list box handle so callers read and edit its items as UTF-8 strings. Each call
 * sends one or two list box messages and converts between UTF-8 and UTF-16 at that boundary.
 */
#include "site_filter/win32/list_box_model.h"

#include <string>

#include "platform/utf16_text.h"

namespace site_filter {

int ListBoxModel::Count() const { return static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0)); }

std::string ListBoxModel::ItemAt(int index) const {
  const LRESULT length = SendMessageW(list_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // An out-of-range index makes LB_GETTEXTLEN return LB_ERR, so the item reads as empty.
  if (length == LB_ERR) return {};
  // One extra slot holds the terminating null that LB_GETTEXT writes; the string is then cut to
  // the count it reports.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(list_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
  return platform::Narrow(text);
}

void ListBoxModel::Append(const std::string& item) {
  // The list is unsorted, so an added string goes to the end.
  SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Widen(item).c_str()));
}

void ListBoxModel::RemoveAt(int index) { SendMessageW(list_, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void ListBoxModel::Clear() { SendMessageW(list_, LB_RESETCONTENT, 0, 0); }

// LB_GETCURSEL returns LB_ERR, which is -1, when nothing is selected.
int ListBoxModel::SelectionIndex() const { return static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)); }

}  // namespace site_filter
