; Collatz: the total number of steps to reach 1 from every start 1..N (while, cond, incf).
; Every value stays below 2^31 for starts below 100,000.
(defun collatz (limit)
  (let ((total 0) (n 0) (i 1))
    (while (<= i limit)
      (setq n i)
      (while (/= n 1)
        (cond ((= (mod n 2) 0) (setq n (/ n 2)))
              (t (setq n (+ (* 3 n) 1))))
        (incf total))
      (incf i))
    total))
(collatz 30000)
