/*
 * Runs the server as a child process and talks to it over HTTP. The constructor waits on a pipe
 * for the port number the script prints, and the destructor stops the child. Tests switch its
 * behaviour through SetMode and read back what it received from the log file.
 */
#pragma once
// The local leaderboard server (leaderboard_server.py) run for one test
// suite on 127.0.0.1, with its log of request lines.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "common/temp_folder.hpp"
#include "frontend/http_get.hpp"

class LeaderboardServer {
  public:
    explicit LeaderboardServer(const std::string& salt) : log_(folder_ / "requests.log") {
        int out[2];
        // A failed start leaves the port at 0, so callers can tell by port().
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            const std::string script =
                std::string(KORVANTA_SOURCE_DIR) + "/tests/frontend/leaderboard_server.py";
            execl("/usr/bin/python3", "python3", script.c_str(), salt.c_str(), log_.c_str(), nullptr);
            // Reached only if execl fails. _exit ends the child without running the test program's
            // exit handlers a second time.
            _exit(127);
        }
        // With the parent's write end closed, a child that dies early ends the read below instead
        // of leaving it waiting.
        close(out[1]);
        char line[32] = {};
        FILE* from_server = fdopen(out[0], "r");
        if (from_server && fgets(line, sizeof line, from_server)) port_ = std::atoi(line);
        if (from_server) fclose(from_server);
    }
    ~LeaderboardServer() {
        // This check matters: kill with -1 would signal every process the user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Waits for the child to end before the members, and with them the log's folder, are
        // destroyed.
        waitpid(pid_, nullptr, 0);
    }

    int port() const { return port_; }
    std::string Address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string Base() const { return Address("/leaderboard/"); }

    // "normal", "hang", "slow", "status500", or "fixed" with the board's body.
    void SetMode(const std::string& mode, const std::string& body = "") const {
        frontend::HttpRequest request;
        request.address = Address("/control?mode=" + mode + "&body=" + frontend::EscapeQueryValue(body));
        frontend::HttpGet(request, nullptr);
    }

    // The request lines received so far, one a line.
    std::string Requests() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void ClearRequests() const { std::ofstream(log_, std::ios::trunc); }

  private:
    // Declared before log_, whose initial value is a path inside it.
    TempFolder folder_;
    std::string log_;
    pid_t pid_ = -1;
    int port_ = 0;
};
