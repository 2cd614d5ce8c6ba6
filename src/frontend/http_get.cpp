/*
 * Runs a libcurl transfer on the calling thread through the multi interface, so that frames can be
 * drawn between short waits. HttpGet keeps the easy handle, the reply and a sink pointing at that
 * reply on its own stack; RunTransfer pumps the transfer to its end while CollectBody appends the
 * arriving bytes. How it went is told by the reply's fields, which the caller has to check.
 */
#include "frontend/http_get.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "core/event_queue.hpp"
#include "core/menu_loop.hpp"

namespace frontend {

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
    HttpReply* reply;
    std::size_t limit;
};

// libcurl takes a return value other than the offered byte count as a failure. A piece is kept
// whole or refused whole: with a limit of 1000 and 900 bytes held, a piece of 200 is dropped and
// the body stays at 900.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // Refusing the bytes ends the transfer with a write error: an endless or
    // huge reply is a failed one, not a memory problem.
    std::string& body = sink->reply->body;
    if (body.size() + bytes > sink->limit) {
        sink->reply->over_limit = true;
        return 0;
    }
    body.append(data, bytes);
    return bytes;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

void SetOptions(CURL* easy, const HttpRequest& request, BodySink& sink) {
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(request.timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(request.timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    if (!request.proxy.empty()) curl_easy_setopt(easy, CURLOPT_PROXY, request.proxy.c_str());
    if (request.port != 0) curl_easy_setopt(easy, CURLOPT_PORT, request.port);
}

// Runs the transfer to its end, one frame per wait; the transfer's result.
CURLcode RunTransfer(CURL* easy, const FrameDrawer& draw_frame) {
    MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi.get(), easy);
    CURLcode result = CURLE_OK;
    for (int running = 1; running > 0;) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) break;
        if (draw_frame) draw_frame();
        // Waits at most 10 ms for the socket, so the loop neither spins nor holds the next frame
        // back for long.
        curl_multi_wait(multi.get(), nullptr, 0, 10, nullptr);
    }
    int left = 0;
    // The multi handle's own return code says nothing about a failed transfer; that outcome
    // arrives as a DONE message.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
    }
    // The easy handle outlives the multi handle, since HttpGet still asks it for the status, so it
    // has to be detached before the multi handle is cleaned up.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpReply HttpGet(const HttpRequest& request, const FrameDrawer& draw_frame) {
    InitialiseCurlOnce();
    HttpReply reply;
    EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) {
        reply.error = "cannot create a transfer";
        return reply;
    }
    BodySink sink{&reply, request.max_body};
    SetOptions(easy.get(), request, sink);
    const CURLcode result = RunTransfer(easy.get(), draw_frame);
    reply.transferred = result == CURLE_OK;
    if (!reply.transferred) reply.error = curl_easy_strerror(result);
    // A 404 is a completed transfer with a status of 404, hence both values are kept.
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

HttpReply HttpGetInGame(const HttpRequest& request) {
    HttpReply reply = HttpGet(request, [] { core::RenderFrame(); });
    core::DiscardEvents();
    return reply;
}

std::string EscapeQueryValue(const std::string& bytes) {
    InitialiseCurlOnce();
    char* escaped = curl_easy_escape(nullptr, bytes.data(), int(bytes.size()));
    if (!escaped) return std::string();
    std::string text(escaped);
    curl_free(escaped);
    return text;
}

}  // namespace frontend
