(cons 'a 'b)
