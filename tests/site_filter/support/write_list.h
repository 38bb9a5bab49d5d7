#pragma once

#include <string>
#include <vector>

#include "site_filter/hosts_writer.h"

namespace site_filter_test {

// Makes the file's block hold exactly `items` (each checked and in its hosts
// form) through the writer's locked read-modify-write, as an edit does.
site_filter::WriteResult WriteList(const std::string& path, const std::vector<std::string>& items,
                                   const site_filter::TemporaryNameSource& names = {});

}  // namespace site_filter_test
