; Nobody is there to choose: the run stops.
(setq *menu* '(("one") ("two")))
(open-menu)
