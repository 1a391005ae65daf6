(setq a 'b)
(setq c '(a . b)) c