; the printer's blanks are part of the output
(defun pair (a b) (cons a (cons b nil)))
(pair 'x "y")
