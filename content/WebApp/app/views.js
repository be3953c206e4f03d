// The page views the app selects with openPage.
(function () {
  var bridge = window.webbridge;
  var view = document.getElementById("view");
  var title = document.getElementById("title");
  var texts = {};
  var dealers = { country: "NL", latitude: "0", longitude: "0", searched: false, lastUpdate: "" };

  function el(tag, text, cls) {
    var node = document.createElement(tag);
    if (text !== undefined && text !== null) node.textContent = String(text);
    if (cls) node.className = cls;
    return node;
  }
  function text(key, fallback) { return texts[key] && texts[key] !== "NA" ? texts[key] : fallback; }
  function clear() { while (view.firstChild) view.removeChild(view.firstChild); }

  document.getElementById("back").addEventListener("click", function () { bridge.send("goBack"); });
  document.getElementById("menu").addEventListener("click", function () { bridge.send("menu"); });
  document.getElementById("close").addEventListener("click", function () { bridge.send("close"); });

  bridge.on("localized", function (data) {
    texts = data || {};
    if (window.currentView && window.currentView.titleKey) title.textContent = text(window.currentView.titleKey, title.textContent);
  });

  // The app polls for the search position and the country of the last update.
  window.getData = function (kind) {
    if (kind === "position") {
      return dealers.searched ? "position:" + dealers.country + " " + dealers.latitude + " " + dealers.longitude : "position:undefined";
    }
    if (kind === "dealersLastUpdateDate") return "dealersLastUpdateDate:" + dealers.country;
    if (kind === "country") return "country:" + dealers.country;
    return "undefined";
  };

  function showDealers(data) {
    var list = document.getElementById("dealers");
    if (!list) return;
    while (list.firstChild) list.removeChild(list.firstChild);
    var results = (data && data.Results) || [];
    if (!results.length) {
      list.appendChild(el("li", text("VIEW_DEALERS_NO_DEALER_RESULTS_MESSAGE", "No dealers found"), "note"));
      return;
    }
    results.forEach(function (dealer) {
      var item = el("li");
      item.appendChild(el("b", dealer.Name));
      item.appendChild(el("span", [dealer.Address, dealer.City].filter(Boolean).join(", ") +
        (dealer.Distance !== undefined ? " \u2013 " + Number(dealer.Distance).toFixed(1) + " " + text("VIEW_DEALERS_DISTANCE_UNIT", "km") : "")));
      item.addEventListener("click", function () { bridge.send("selectDealer", { dealerId: dealer.VicinityId }); });
      list.appendChild(item);
    });
  }
  bridge.on("dealers", showDealers);
  bridge.on("dealersLastUpdateDate", function (data, raw) {
    var note = document.getElementById("lastUpdate");
    if (note) note.textContent = text("VIEW_DEALERS_LAST_UPDATE", "Last update") + ": " + (data && data.LastUpdateDate ? data.LastUpdateDate : raw);
  });

  var views = {
    findDealers: function (args) {
      // findDealers/<flag>/<latitude>/<longitude>
      dealers.latitude = args[2] || "0";
      dealers.longitude = args[3] || "0";
      window.currentView = { titleKey: "VIEW_FIND_DEALER_HEADER" };
      title.textContent = text("VIEW_FIND_DEALER_HEADER", "Find a dealer");
      bridge.request("localized", { view: "dealers" });
      var row = el("div", null, "row");
      var country = el("input");
      country.id = "country";
      country.value = dealers.country;
      var search = el("button", text("VIEW_FIND_DEALER_HEADER_SEARCH", "Search"), "primary");
      search.id = "search";
      search.addEventListener("click", function () {
        dealers.country = (country.value || "NL").trim().toUpperCase();
        dealers.searched = true;
        bridge.send("search");
      });
      row.appendChild(country);
      row.appendChild(search);
      view.appendChild(row);
      var list = el("ul", null, "list");
      list.id = "dealers";
      view.appendChild(list);
      var note = el("p", "", "note");
      note.id = "lastUpdate";
      view.appendChild(note);
    },
    impressions: function () {
      window.currentView = { titleKey: "VIEW_IMPRESSIONS_HEADER" };
      title.textContent = "Impressions";
      bridge.request("localized", { view: "impressions" });
      var gallery = el("div");
      view.appendChild(gallery);
      bridge.on("impressions", function (data) {
        ((data && data.images) || []).forEach(function (image) {
          var card = el("div", null, "card");
          var img = el("img");
          img.src = image.url;
          card.appendChild(img);
          gallery.appendChild(card);
        });
        // Videos show as still cards.
        ((data && data.video) || []).forEach(function (video) {
          gallery.appendChild(el("div", "\u25B6 " + video.id, "card"));
        });
      });
      setTimeout(function () { bridge.request("impressions"); }, 0);
    },
    news: function () {
      title.textContent = "Shopcrafts";
      window.currentView = { titleKey: "MAIN_MENU_SHOP_CRAFTS" };
      bridge.request("localized", { view: "shopCrafts" });
      var list = el("ul", null, "list");
      view.appendChild(list);
      bridge.on("shopCraftsOverview", function (data) {
        (data || []).forEach(function (entry) {
          var item = el("li");
          item.appendChild(el("b", entry.title));
          item.addEventListener("click", function () { bridge.request("shopCraftsDetails", { _id: entry._id }); });
          list.appendChild(item);
        });
      });
      bridge.on("shopCraftsDetails", function (data) {
        clear();
        view.appendChild(el("h2", data && data.title));
        view.appendChild(el("p", data && (data.body || data.description || "")));
      });
      setTimeout(function () { bridge.request("shopCraftsOverview"); }, 0);
    },
    accessoriesGallery: function (args) {
      // accessoriesGallery/<part code>: the accessories of the configuration,
      // the one tapped marked.
      var tapped = args[1] || "";
      title.textContent = "Accessories";
      var list = el("ul", null, "list gallery");
      view.appendChild(list);
      bridge.on("accessoriesGallery", function (data) {
        (Array.isArray(data) ? data : []).forEach(function (part) {
          if (!part || typeof part !== "object") return;
          var item = el("li", null, part.PartCode === tapped ? "chosen" : null);
          if (part.MainImage) {
            var img = el("img");
            // Part pictures the page cannot reach are left out, not shown broken.
            img.addEventListener("error", function () { img.remove(); });
            img.src = part.MainImage;
            img.alt = "";
            item.appendChild(img);
          }
          item.appendChild(el("b", part.Title || part.PartCode || ""));
          item.appendChild(el("span", [part.PartCode, part.FormattedPrice].filter(Boolean).join(" \u00B7 ")));
          (Array.isArray(part.Usps) ? part.Usps : []).forEach(function (usp) {
            if (typeof usp === "string" && usp) item.appendChild(el("p", "\u2022 " + usp));
          });
          [part.Note, part.Disclaimer].forEach(function (line) {
            if (typeof line === "string" && line) item.appendChild(el("p", line, "note"));
          });
          list.appendChild(item);
          if (item.className === "chosen") item.scrollIntoView();
        });
      });
      bridge.request("accessoriesGallery");
    },
    profile: function (key, fallback) {
      window.currentView = { titleKey: key };
      title.textContent = fallback;
      var box = el("div");
      view.appendChild(box);
      bridge.on("userData", function (data) {
        ["firstName", "lastName", "emailAddress", "city", "country"].forEach(function (field) {
          var row = el("div", null, "row");
          var input = el("input");
          input.placeholder = field;
          input.value = (data && data[field]) || "";
          row.appendChild(input);
          box.appendChild(row);
        });
      });
      bridge.request("userData");
    }
  };

  window.openView = function (page) {
    clear();
    var args = String(page).split("/");
    var name = args[0];
    if (name === "register") return views.profile("VIEW_REGIDTER_HEADER", "Register");
    if (name === "editProfile") return views.profile("VIEW_EDIT_PROFILE_HEADER", "Edit profile");
    if (name === "forgotPassword") return views.profile("VIEW_FORGOT_PASSWORD_HEADER", "Forgot password");
    if (views[name]) return views[name](args);
    view.appendChild(el("p", page, "note"));
  };

  // The floating menu and the 3D scene take touches the page does not use.
  document.addEventListener("click", function (event) {
    if (event.target === document.body || event.target === document.documentElement) {
      bridge.send("touch", { x: event.clientX, y: event.clientY });
    }
  });
})();
