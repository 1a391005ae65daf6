; One fixed pattern matched 200,000 times against a short line: the cost of string-match-reg's
; call, which compiles its pattern only the first time, and of the search. Lua has no twin: its
; patterns have no alternation.
(setq found 0)
(dotimes (i 200000)
  (when (string-match-reg "[0-9]+:[0-9]+ (INFO|WARN)" "2024/05/17 12:34:56 INFO opened")
    (setq found (+ found 1))))
found
