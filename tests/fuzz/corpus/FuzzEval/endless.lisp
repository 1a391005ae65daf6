(setq i 0)
(while t (setq i (+ i 1)))
