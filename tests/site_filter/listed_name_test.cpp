// The list shows a block entry's international names in their Unicode form,
// and only where that form stands for exactly this entry.
#include "site_filter/listed_name.h"

#include <gtest/gtest.h>

#include "site_filter/item_rules.h"

namespace site_filter {
namespace {

TEST(ListedName, ShowsTheUnicodeFormOnlyWhereItConvertsBackToTheEntry) {
  const struct {
    std::string entry, listed;
  } cases[] = {
      {"xn--fa-hia.de", "fa\xC3\x9F.de"},
      {"www.xn--bcher-kva.de",
       "www.b\xC3\xBC"
       "cher.de"},
      {"xn--r8jz45g.jp", "\xE4\xBE\x8B\xE3\x81\x88.jp"},
      {"xn--hxajbheg2az3al.gr", "\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC\xCE\xB4\xCE\xB5\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1.gr"},
      // each name of an entry with several, the spaces kept
      {" a.com  xn--mnchen-3ya.de", " a.com  m\xC3\xBCnchen.de"},
      {"xn--fa-hia.de.", "fa\xC3\x9F.de."},
      // shown as written: nothing to decode, or a form that stands for another entry
      {"a.com", "a.com"},
      {"", ""},
      {"axn--fa-hia.de", "axn--fa-hia.de"},
      {"XN--FA-HIA.DE", "XN--FA-HIA.DE"},  // typed again it would be written in lower case
      {"xn--abc-.de", "xn--abc-.de"},      // decodes to plain "abc"
      {"xn--a.de", "xn--a.de"},            // no valid encoding
      {"xn--.de", "xn--.de"},
      {"xn--fa-hia.de xn--a.de", "xn--fa-hia.de xn--a.de"},  // one name that cannot be shown keeps the entry whole
  };
  for (const auto& c : cases) EXPECT_EQ(ListedName(c.entry), c.listed) << c.entry;
}

// Removing the shown name finds its entry: the shown form is written as the
// entry again.
TEST(ListedName, IsWrittenAsTheEntryItShows) {
  for (const std::string entry :
       {"xn--fa-hia.de", "www.xn--bcher-kva.de", "xn--r8jz45g.jp", " a.com  xn--mnchen-3ya.de"}) {
    EXPECT_EQ(ValidateItem(ListedName(entry)).hosts_text, entry) << entry;
  }
}

}  // namespace
}  // namespace site_filter
