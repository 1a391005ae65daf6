;; tak: three-argument recursion, (tak 18 12 6) summed 20 times
(define (tak x y z)
  (if (not (< y x))
      z
      (tak (tak (- x 1) y z) (tak (- y 1) z x) (tak (- z 1) x y))))
(define (repeat-tak reps)
  (let ((s 0))
    (dotimes (r reps) (setq s (+ s (tak 18 12 6))))
    s))
(println (repeat-tak 20))
(exit)
