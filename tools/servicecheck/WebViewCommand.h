#pragma once

#include "tools/servicecheck/ServiceCheck.h"

// "webview STATE": the embedded web app headless on the real engine, with a
// fixed location and demo dealers; prints the bridge traffic and can write
// the page as a PNG.
ServiceCheck::Subcommand WebViewCommand();
