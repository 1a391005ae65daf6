(setq i 0)
(loop (when (> i 3) (return i)) (incf i))
