-- HAProxy Lua for scripts/render-farm.sh: sends each POST /render to the
-- instance with the shortest queue. An instance's queue is what its
-- GET /status last answered ("queued", plus one while "rendering"), plus the
-- requests sent to it since, plus one while it is slow to answer (it answers
-- between renders); an instance that is not "ready" or does not answer
-- within a second gets none. Until every instance has been asked once, the
-- backend's own round-robin decides. GET /farm/status answers what the
-- polls last saw of every instance, with HAProxy's health check, as one view
-- of the farm's queue. The polls send BIKELOFT_SERVER_TOKEN when it is set.
local instances = {}
local token = os.getenv("BIKELOFT_SERVER_TOKEN")
local headers = {}
if token ~= nil and token ~= "" then
  headers["Authorization"] = { "Bearer " .. token }
end

local function Milliseconds()
  local now = core.now()
  return now.sec * 1000 + math.floor(now.usec / 1000)
end

core.register_task(function()
  local client = core.httpclient()
  while true do
    for name, server in pairs(core.backends["pool"].servers) do
      local state = instances[name] or { queue = 0, sent = 0, up = false }
      local sentBefore = state.sent
      state.asked = Milliseconds()
      instances[name] = state
      -- A failed or timed-out request may raise instead of returning.
      local ok, reply = pcall(function()
        return client:get({ url = "http://" .. server:get_addr() .. "/status", headers = headers, timeout = 1000 })
      end)
      if ok and reply and reply.status == 200 and reply.body then
        local queued = tonumber(string.match(reply.body, '"queued"%s*:%s*(%d+)')) or 0
        local rendering = string.find(reply.body, '"rendering"%s*:%s*true') and 1 or 0
        state.queue = queued + rendering
        state.queued = queued
        state.rendering = rendering == 1
        -- Requests sent while the answer was on its way are not in it yet.
        state.sent = state.sent - sentBefore
        state.up = string.find(reply.body, '"ready"%s*:%s*true') ~= nil
      else
        state.up = false
        state.queued = 0
        state.rendering = false
      end
      state.asked = nil
      state.polled = true
    end
    core.msleep(100)
  end
end)

core.register_action("render_farm_pick", { "http-req" }, function(txn)
  -- Only once every instance has been asked: a choice among some of them
  -- would send everything to those.
  for name in pairs(core.backends["pool"].servers) do
    if instances[name] == nil or not instances[name].polled then
      return
    end
  end
  local best, bestLoad, bestPicked
  for name, state in pairs(instances) do
    if state.up then
      local load = state.queue + state.sent
      -- An idle instance answers at once; one that keeps us waiting is
      -- rendering.
      if state.asked ~= nil and Milliseconds() - state.asked > 50 then
        load = load + 1
      end
      -- Equal loads go to the one picked least so far, so that ties rotate
      -- instead of always landing on the first name.
      local picked = state.picked or 0
      if best == nil or load < bestLoad or (load == bestLoad and (picked < bestPicked or
          (picked == bestPicked and name < best))) then
        best, bestLoad, bestPicked = name, load, picked
      end
    end
  end
  if best ~= nil then
    instances[best].sent = instances[best].sent + 1
    instances[best].picked = (instances[best].picked or 0) + 1
    txn:set_var("txn.render_target", best)
  end
end)

core.register_service("render_farm_status", "http", function(applet)
  local names = {}
  for name in pairs(core.backends["pool"].servers) do
    names[#names + 1] = name
  end
  table.sort(names)
  local rows = {}
  local queued, rendering, up = 0, 0, 0
  for _, name in ipairs(names) do
    local server = core.backends["pool"].servers[name]
    local state = instances[name] or {}
    -- HAProxy's health check ("UP", "UP 1/2" while going down, "DOWN" ...).
    local healthy = string.sub(server:get_stats()["status"] or "", 1, 2) == "UP"
    local ready = state.up == true
    if healthy then
      up = up + 1
    end
    queued = queued + (state.queued or 0)
    if state.rendering then
      rendering = rendering + 1
    end
    rows[#rows + 1] = string.format(
      '{"name":"%s","address":"%s","up":%s,"ready":%s,"queued":%d,"rendering":%s}', name, server:get_addr(),
      tostring(healthy), tostring(ready), state.queued or 0, tostring(state.rendering == true))
  end
  local body = string.format('{"instances":[%s],"queued":%d,"rendering":%d,"up":%d}', table.concat(rows, ","),
    queued, rendering, up)
  applet:set_status(200)
  applet:add_header("Content-Type", "application/json")
  applet:add_header("Content-Length", tostring(#body))
  applet:start_response()
  applet:send(body)
end)
