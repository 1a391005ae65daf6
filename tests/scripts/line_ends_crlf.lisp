; a macro saved with CR LF line ends
(defun dbl (x) (* x 2)) ; doubles
(setq r (dbl
  (dbl 3)))
(undefined-function r)
