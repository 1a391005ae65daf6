#include "GridSource.h"

namespace gui {

std::string SourceText(const GridSource& source, int colCount, int rowCount) {
    std::string text;
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) text += (col ? "\t" : "") + source.text(col, row);
        text += "\r\n";
    }
    return text;
}

}  // namespace gui
