; Twenty million live conses do not fit: the report names where the last cell was wanted.
(setq kept nil)
(dotimes (i 20000000) (setq kept (cons i kept)))
