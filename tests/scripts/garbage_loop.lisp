; A loop that makes a million cells nobody keeps ends: its garbage is reclaimed as it goes.
(dotimes (i 200000) (list 1 2 3 4 5))
(length (list 1 2 3))
