#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace quorvane::tools {

// An answer to one of our echo requests: the target's reply, or a router's ICMP error about it.
struct EchoAnswer {
    enum class Kind { EchoReply, TimeExceeded, Unreachable };
    Kind kind = Kind::EchoReply;
    uint16_t sequence = 0;
    std::string from;
    std::chrono::steady_clock::time_point at;
};

// An ICMP datagram socket aimed at one target: needs no privilege where the kernel's
// net.ipv4.ping_group_range holds one of the user's groups. The kernel picks the echo
// identifier and hands us only the answers to this socket's requests.
class EchoSocket {
public:
    // Nothing when the socket cannot be had; `error` then holds errno.
    static std::unique_ptr<EchoSocket> Open(const std::string& target, bool ipv6, int& error);
    ~EchoSocket();
    EchoSocket(const EchoSocket&) = delete;
    EchoSocket& operator=(const EchoSocket&) = delete;

    int Fd() const { return fd_; }
    // 0 when sent, else errno.
    int Send(int ttl, uint16_t sequence);
    // What has arrived by now, without waiting.
    std::vector<EchoAnswer> TakeArrived();

private:
    EchoSocket(int fd, bool ipv6, const sockaddr_storage& target, socklen_t targetSize);
    bool ReadReply(std::vector<EchoAnswer>& answers);
    bool ReadError(std::vector<EchoAnswer>& answers);

    int fd_;
    bool ipv6_;
    sockaddr_storage target_;
    socklen_t targetSize_;
};

}  // namespace quorvane::tools
