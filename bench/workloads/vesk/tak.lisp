; tak: three-argument recursion, (tak 18 12 6) = 7 (63,609 calls) summed 20 times = 140.
(defun tak (x y z)
  (if (not (< y x))
      z
      (tak (tak (- x 1) y z) (tak (- y 1) z x) (tak (- z 1) x y))))
(defun repeat-tak (reps)
  (let ((s 0))
    (dotimes (r reps) (setq s (+ s (tak 18 12 6))))
    s))
(repeat-tak 20)
