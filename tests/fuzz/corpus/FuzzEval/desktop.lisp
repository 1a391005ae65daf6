(key "abc[ENTER]")
(exec "notepad.exe")
(set-breakkey "[F12]")
(string-match-reg "x{2" "x")
