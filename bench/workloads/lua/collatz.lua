-- Collatz: the total number of steps to reach 1 from every start 1..N
local function collatz(limit)
  local total, i = 0, 1
  while i <= limit do
    local n = i
    while n ~= 1 do
      if n % 2 == 0 then n = n // 2 else n = 3 * n + 1 end
      total = total + 1
    end
    i = i + 1
  end
  return total
end
print(collatz(30000))
