(setq a '(1 2))
