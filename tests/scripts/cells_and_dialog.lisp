; The grid before any form, and the open dialog answered by the replies.
(list (get-rowcount) (set-cell "x" 9) (shift-cell -2) (get-cell) (get-cell 5) (get-row)
      (file-opendialog "C:\\data" "Text|*.txt") (file-opendialog))
