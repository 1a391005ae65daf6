// TitleList: the titles of the listed top-level windows (visible, without owner), each followed
// by "***", and the numbered pick that get-title makes from it.
#pragma once

#include <string>

#include "Host.h"

namespace automation {

// CollectWindowTitle over every listed window, in the order the system gives them.
std::string CollectWindowTitles(host::Host& host);

// The n-th entry (n >= 1) of a title list whose empty first entry, if any, is not counted; the
// empty string when the list has fewer entries.
std::string NthListedTitle(std::string titleList, int n);

}  // namespace automation
