#include "DpiScale.h"

namespace gui {

int DpiScaled(int length, int toDpi, int fromDpi) {
    if (toDpi <= 0 || fromDpi <= 0) return length;
    const long long product = static_cast<long long>(length) * toDpi;
    const long long half = fromDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / fromDpi : (product - half) / fromDpi);
}

}  // namespace gui
