#pragma once
// Damaged folders for the tests: a full disk and a read-only folder, made
// in a child process with a mount namespace of its own (as root, or in a
// user namespace of its own where the kernel allows one), so nothing is
// mounted outside it.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace private_mounts {

namespace detail {

inline bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace of this process whose mounts do not reach the parent's.
inline bool EnterPrivateNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace detail

// Runs body in a child process with private mounts and returns what it
// returned (empty for success); "unavailable" when the machine grants no
// private mount namespace (the caller then skips or falls back).
inline std::string Run(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return "unavailable";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return "unavailable";
    if (child == 0) {
        ::close(channel[0]);
        const std::string result = detail::EnterPrivateNamespace() ? body() : "unavailable";
        (void)!::write(channel[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child process died";
    return result;
}

// Inside Run: a tmpfs of the given size (in KiB) over the folder.
inline bool MountSmallDisk(const std::string& folder, int kib) {
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(kib) + "k").c_str()) == 0;
}

// Inside Run: the folder's mount made read-only.
inline bool MakeReadOnly(const std::string& folder) {
    return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Inside Run: fills the disk of the folder until no byte more fits.
inline void FillDisk(const std::string& folder) {
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

}  // namespace private_mounts
