{$I include-lib.inc}
(list a b)
