; split-string over a long text: N fields of 7 bytes, split at ","; prints how many fields.
; bench/run.sh runs it at N and 2N (split2): the two times tell whether the split is linear.
(defun split-fields (doublings)
  (let ((s "abcdefg,"))
    (dotimes (i doublings) (setq s (concat s s)))
    (length (split-string s ","))))
(split-fields 18)
