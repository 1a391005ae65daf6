(setq a 'b)
(list a a)