#pragma once

#include "platform/net/Transfer.h"

#include <chrono>
#include <string>

namespace Net {

// Defaults for every request; a request may set its own time-outs. Time-outs
// are always in force: a value of zero or less means "use the default".
struct HttpSettings {
    std::chrono::milliseconds ConnectTimeout{10000};
    std::chrono::milliseconds TotalTimeout{60000};
    // PEM bundle of trusted authorities; empty uses the system store. Peer and
    // host verification stay on either way.
    std::string CaFile;
    std::string UserAgent = "bikeloft";
    long MaxRedirects = 10;
    // Older protocol versions are refused in the handshake.
    TlsVersion MinTlsVersion = TlsVersion::Tls12;
};

} // namespace Net
