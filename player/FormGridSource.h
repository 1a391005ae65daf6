// The input form's grid model as the grid window's source: column 0 the labels, column 1 the
// values. The window draws these and types into them; nothing else holds the cells.
#pragma once

#include <string>

#include "FormGrid.h"
#include "GridSource.h"

namespace player {

class FormGridSource : public gui::GridSource {
  public:
    static constexpr int kLabelCol = 0;
    static constexpr int kValueCol = 1;

    explicit FormGridSource(automation::FormGrid& grid) : grid_(grid) {}

    std::string text(int col, int row) const override;
    void setText(int col, int row, const std::string& text) override;

  private:
    std::string* cellOf(int col, int row) const;

    automation::FormGrid& grid_;
};

}  // namespace player
