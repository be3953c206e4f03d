#pragma once

#include "platform/web/WebViewMessage.h"

#include <string>

// One transfer of a data text to the page: a request the page made (pending
// while data is empty and not sending) or a text on its way in chunks.
struct DataDownload {
    DataDownload() = default;
    DataDownload(Web::WebViewMessage aRequest, std::string aData, int aIndex)
        : request(std::move(aRequest)), data(std::move(aData)), index(aIndex)
    {}

    Web::WebViewMessage request;
    // The plain text; chunks are cut from it at code-point boundaries.
    std::string data;
    // Code point where the next chunk starts.
    int index = 0;
    bool isSending = false;
    // The text's length in code points, and the byte where index starts.
    int length = 0;
    std::size_t byteOffset = 0;
};
