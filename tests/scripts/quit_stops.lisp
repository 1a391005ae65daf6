(setq a 1)
(quit)
(setq a 2)
