; Form filling: form.csv (in the current folder, 10,000 lines "id, name, city, amount, date"
; padded with blanks) cut into columns, each field trimmed, the date's "-" made "/", the
; amount checked by a regular expression, one line formatted per record. Prints the total
; length of the lines made plus the number of valid amounts, for 5 passes.
(defun fill-forms ()
  (let ((lines (strings-load "form.csv" 0)) (total 0) (valid 0) (i 1)
        (id "") (name "") (city "") (amount "") (date "") (line ""))
    (dotimes (column 5) (strings-token "," 0 (+ column 1)))
    (while (<= i lines)
      (setq id (trim (strings-get-string 1 i)))
      (setq name (trim (strings-get-string 2 i)))
      (setq city (trim (strings-get-string 3 i)))
      (setq amount (trim (strings-get-string 4 i)))
      (setq date (substitute-string (trim (strings-get-string 5 i)) "-" "/"))
      (if (string-match-reg "^[0-9]+$" amount)
          (progn (incf valid)
                 (setq line (format "%6d %-10s" (string-to-integer id) name)))
          (setq line (format "%6d %-10s" (string-to-integer id) "?")))
      (setq line (concat line (format " %-9s %8s %s" city amount date)))
      (strings-add line 6)
      (setq total (+ total (length line)))
      (incf i))
    (+ total valid)))
(let ((sum 0)) (dotimes (pass 5) (strings-clear 6) (setq sum (+ sum (fill-forms)))) sum)
