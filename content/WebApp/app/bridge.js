// The app's side of the bridge: the app calls window.webbridge.dataService,
// the page answers by navigating to "webbridge://". Each data text arrives
// as startData, its chunks in order, then endData; the chunks are plain text
// joined as they come, and the whole is JSON.
(function () {
  var parts = {};
  var handlers = {};
  var state = { scale: 1, page: "" };

  function send(path, args) {
    var query = [];
    for (var name in args || {}) {
      query.push(encodeURIComponent(name) + "=" + encodeURIComponent(args[name]));
    }
    window.location.href = "webbridge://" + path + (query.length ? "?" + query.join("&") : "");
  }

  window.webbridge = {
    send: send,
    request: function (type, args) {
      var all = { type: type };
      for (var name in args || {}) all[name] = args[name];
      send("requestdata", all);
    },
    on: function (type, handler) { handlers[type] = handler; },
    state: state,
    dataService: {
      startData: function (type) { parts[type] = ""; },
      onDataDownload: function (type, chunk, index) { parts[type] = (parts[type] || "") + chunk; },
      endData: function (type) {
        var text = parts[type] || "";
        delete parts[type];
        var data = null;
        try { data = text ? JSON.parse(text) : null; } catch (e) { data = null; }
        if (handlers[type]) handlers[type](data, text);
      },
      setUIScale: function (scale) {
        state.scale = scale;
        document.documentElement.style.fontSize = (16 * scale) + "px";
      },
      openPage: function (page) {
        state.page = page;
        if (window.openView) window.openView(page);
      }
    }
  };
})();
