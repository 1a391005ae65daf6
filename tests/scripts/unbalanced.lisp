(setq a (list 1)
