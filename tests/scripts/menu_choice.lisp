; The second of three macros is chosen; the menu is never shown, its keystroke is traced.
(setq *menu* '(("one") ("two" setq picked 2) ("three" exec "x.exe")))
(setq *menu-wait* 50)
(list (open-menu) (open-menu 1 2))
