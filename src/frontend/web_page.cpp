#include "frontend/web_page.hpp"

#include "core/app_state.hpp"
#include "core/message_box.hpp"
#include "core/run_game.hpp"
#include "frontend/http_get.hpp"
#include "platform/system.hpp"
#include "platform/text_encoding.hpp"
#include "support/log.hpp"

namespace frontend {

namespace {

constexpr int kProbeTimeout = 5;
// A page is a page after its first bytes; the rest need not be fetched.
constexpr std::size_t kProbeBytes = 64 * 1024;

// A proxy setting of three characters or fewer is a placeholder; then the
// port setting applies to the address itself. Never both.
HttpRequest ProbeRequest(const std::string& address) {
    const core::AppState& app = core::App();
    HttpRequest request;
    request.address = address;
    request.timeout_seconds = kProbeTimeout;
    request.max_body = kProbeBytes;
    if (platform::Utf8Length(app.proxy) > 3) {
        request.proxy = app.proxy;
    } else {
        request.port = app.port;
    }
    return request;
}

}  // namespace

int OpenWebPage(const std::string& address) {
    const HttpReply reply = HttpGetInGame(ProbeRequest(address));
    if (!reply.transferred && !reply.over_limit) {
        support::LogMessage("Web page not reached: " + reply.error);
        core::ShowMessageBox("CMESSAGE_INTERNETCONNECTION", 0);
        return 0;
    }
    if (reply.body.empty()) return 0;
    core::AppState& app = core::App();
    // The browser opens behind a full-screen game; Settings.ini keeps the
    // player's choice for the next run.
    if (app.fullscreen == 1) {
        app.fullscreen = 0;
        core::SetGraphics(0);
    }
    platform::OpenUrl(address);
    return 0;
}

}  // namespace frontend
