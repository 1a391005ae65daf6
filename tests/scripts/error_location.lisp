(setq a 1)

(undefined-function a)
(setq a 2)
