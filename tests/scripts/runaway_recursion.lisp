(defun f () (f))
(f)
