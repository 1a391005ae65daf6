-- Form filling: form.csv cut into columns, fields trimmed, date "-" made "/", amount checked
-- by a pattern (Lua's patterns stand in for a regular expression), one line formatted per
-- record; prints total length + valid count, for 5 passes
local function trim(s) return (s:gsub("^%s+", ""):gsub("%s+$", "")) end
local function fill()
  local total, valid, out = 0, 0, {}
  for row in io.lines("form.csv") do
    row = row:gsub("\r$", "")
    if #row > 0 then
      local f = {}
      for field in (row .. ","):gmatch("([^,]*),") do f[#f + 1] = trim(field) end
      local amount, date = f[4], f[5]:gsub("-", "/")
      local line
      if amount:find("^[0-9]+$") then
        valid = valid + 1
        line = string.format("%6d %-10s", tonumber(f[1]), f[2])
      else
        line = string.format("%6d %-10s", tonumber(f[1]), "?")
      end
      line = line .. string.format(" %-9s %8s %s", f[3], amount, date)
      out[#out + 1] = line
      total = total + #line
    end
  end
  return total + valid
end
local sum = 0
for pass = 1, 5 do sum = sum + fill() end
print(sum)
