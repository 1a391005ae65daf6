; A condition that never holds: the headless form gives up after its bound of passes.
(setq *form-rowcount* 2)
(open-form nil)
