(string-match-reg "(a|b)*c" "ababc")
(format "%5d|%-3s|%x" 42 "ab" 255)
(format-date "yyyy/mm/dd hh:nn:ss" "2026/1/5 7:08:09")
