// builtin-names: one line per registered name, "name TAB kind", in registration order.
#include <cstdio>

#include "RegisteredNames.h"

int main() {
    for (const auto& entry : reference::RegisteredNames()) {
        std::printf("%s\t%.*s\n", entry.name.c_str(), static_cast<int>(entry.kind.size()),
                    entry.kind.data());
    }
    return 0;
}
