; What the player would register from *hotkeys* when the script ends, traced after it: the
; hotkeys it would ask for, and a box for each entry it would refuse. show-menu with a reply is
; a click on the dropped menu.
(setq *menu* '(("one" key "a") ("two" key "b")))
(setq *menu-wait* 0)
(show-menu)
(setq *hotkeys* '(("Ctrl+Alt+M" show-menu) ("Ctrl+[F13]" beep) ("alt+ctrl+m" beep)
                  ("Shift+Win+[F2]" progn (beep) (beep))))
(length *hotkeys*)
