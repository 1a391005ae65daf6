// The texts a string grid shows and edits. The grid keeps no copy: it draws what the source
// holds and writes the person's edits back at once, so a model read at any time is current.
#pragma once

#include <string>

namespace gui {

class GridSource {
  public:
    virtual ~GridSource() = default;
    // "" for a cell the source does not hold.
    virtual std::string text(int col, int row) const = 0;
    virtual void setText(int col, int row, const std::string& text) = 0;
};

// colCount x rowCount cells of the source, one line per row ended by CR LF, the row's cells
// separated by TAB.
std::string SourceText(const GridSource& source, int colCount, int rowCount);

}  // namespace gui
