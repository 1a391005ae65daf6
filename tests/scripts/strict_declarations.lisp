{$E}
(defvar a 1)
(setq a 2)
(setq b 3)
