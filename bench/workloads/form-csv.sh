#!/usr/bin/env bash
# Writes the form workload's input to stdout: 10,000 CR LF lines "id, name, city, amount,
# date" padded with blanks; every tenth amount is "n/a".
awk 'BEGIN { for (i = 1; i <= 10000; i++)
  printf "  %d , Name%d ,  city-%d , %s , 2026-%02d-%02d  \r\n", i, i % 97, i % 13,
    (i % 10 == 0 ? "n/a" : (i * 37) % 100000), i % 12 + 1, i % 28 + 1 }'
