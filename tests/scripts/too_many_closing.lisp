(setq a 1))
