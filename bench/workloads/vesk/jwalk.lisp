; Japanese text walk: a text of N characters, most of them double-byte (full-width letters
; beside ASCII), read one character at a time with subseq; prints how many are "Ａ".
; bench/run.sh runs it at N and 2N (jwalk2): the two times tell whether the walk is linear.
(defun japanese-text (n)
  (let ((s (concat (hankaku-to-zenkaku "ABCDEFGHIJ") "xyz")))
    (while (< (length s) n) (setq s (concat s s)))
    (subseq s 0 n)))
(defun jwalk (n)
  (let ((s (japanese-text n)) (a (hankaku-to-zenkaku "A")) (hits 0))
    (dotimes (i n)
      (if (equal (subseq s i (+ i 1)) a) (incf hits)))
    hits))
(jwalk 50000)
