(defun f (x) (cond ((= x 0) 1) (t (* x (f (- x 1))))))
(f 10)
(car (cdr (list 1 2 3)))
(progn (undefined-fn) 1)
