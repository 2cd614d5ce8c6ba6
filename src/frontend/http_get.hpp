#pragma once
// One HTTP GET at a time over libcurl, for the online leaderboard and the
// web-page probe. The transfer runs while the game keeps drawing: the
// caller hands in the frame to draw while it waits, so the window stays
// alive and a test can count frames without a window.
#include <cstddef>
#include <functional>
#include <string>

namespace frontend {

struct HttpRequest {
    std::string address;
    int timeout_seconds = 5;                      // both the connect and the total time-out
    std::string proxy;                            // used when not empty
    long port = 0;                                // 0 keeps the address's own port
    std::size_t max_body = std::size_t(1) << 20;  // more ends the transfer as failed
};

struct HttpReply {
    bool transferred = false;  // the transfer ended without a libcurl error
    long status = 0;
    std::string body;         // the reply's bytes as received
    bool over_limit = false;  // the server sent more than max_body; body holds the first bytes
    std::string error;
    bool Succeeded() const { return transferred && status >= 200 && status <= 299; }
};

using FrameDrawer = std::function<void()>;

HttpReply HttpGet(const HttpRequest& request, const FrameDrawer& draw_frame);

// The request inside the game: its menu frame is drawn while the transfer
// waits, and the interface events of those frames are dropped afterwards,
// as a modal box drops its own.
HttpReply HttpGetInGame(const HttpRequest& request);

// A query value percent-encoded byte by byte ("Jo & Ann" -> "Jo%20%26%20Ann").
std::string EscapeQueryValue(const std::string& bytes);

}  // namespace frontend
