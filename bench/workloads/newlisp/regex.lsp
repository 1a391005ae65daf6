;; One fixed pattern matched 200,000 times against a short line
(setq found 0)
(dotimes (i 200000)
  (when (regex "[0-9]+:[0-9]+ (INFO|WARN)" "2024/05/17 12:34:56 INFO opened")
    (setq found (+ found 1))))
(println found)
(exit)
