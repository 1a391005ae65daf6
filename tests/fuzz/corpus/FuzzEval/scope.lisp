(defun show () depth)
(defun outer (depth) (show))
(list (outer 1) (let ((depth 2)) (show)))
