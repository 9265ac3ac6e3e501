#include "console/probe/echo_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/errqueue.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <unistd.h>

namespace quorvane::tools {
namespace {

constexpr size_t kEchoHeaderSize = 8;
// More than enough for an answer: we send a bare echo header, and errors quote little of it.
constexpr size_t kReadSize = 512;
// One call drains at most this many, so a flood cannot hold the round past its deadline.
constexpr int kMostReadsPerCall = 1024;

uint16_t SequenceOf(const unsigned char* echoHeader)
{
    return static_cast<uint16_t>(echoHeader[6] << 8 | echoHeader[7]);
}

std::string AddressText(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

// The router's complaint, when it is one a probe can get on its way.
bool ErrorKind(const sock_extended_err& error, EchoAnswer::Kind& kind)
{
    if (error.ee_origin == SO_EE_ORIGIN_ICMP) {
        if (error.ee_type == ICMP_TIME_EXCEEDED)
            kind = EchoAnswer::Kind::TimeExceeded;
        else if (error.ee_type == ICMP_DEST_UNREACH)
            kind = EchoAnswer::Kind::Unreachable;
        else
            return false;
        return true;
    }
    if (error.ee_origin == SO_EE_ORIGIN_ICMP6) {
        if (error.ee_type == ICMP6_TIME_EXCEEDED)
            kind = EchoAnswer::Kind::TimeExceeded;
        else if (error.ee_type == ICMP6_DST_UNREACH)
            kind = EchoAnswer::Kind::Unreachable;
        else
            return false;
        return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<EchoSocket> EchoSocket::Open(const std::string& target, bool ipv6, int& error)
{
    sockaddr_storage address{};
    socklen_t size = 0;
    if (ipv6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
        in6->sin6_family = AF_INET6;
        size = sizeof *in6;
        if (inet_pton(AF_INET6, target.c_str(), &in6->sin6_addr) != 1) {
            error = EINVAL;
            return nullptr;
        }
    } else {
        auto* in = reinterpret_cast<sockaddr_in*>(&address);
        in->sin_family = AF_INET;
        size = sizeof *in;
        if (inet_pton(AF_INET, target.c_str(), &in->sin_addr) != 1) {
            error = EINVAL;
            return nullptr;
        }
    }
    const int fd = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK,
                          ipv6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP));
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    // Routers' answers come as errors on the socket; without this the kernel drops them.
    const int on = 1;
    const int set = ipv6 ? setsockopt(fd, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof on)
                         : setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
    if (set != 0) {
        error = errno;
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<EchoSocket>(new EchoSocket(fd, ipv6, address, size));
}

EchoSocket::EchoSocket(int fd, bool ipv6, const sockaddr_storage& target, socklen_t targetSize)
    : fd_(fd), ipv6_(ipv6), target_(target), targetSize_(targetSize)
{}

EchoSocket::~EchoSocket()
{
    close(fd_);
}

int EchoSocket::Send(int ttl, uint16_t sequence)
{
    const int set = ipv6_ ? setsockopt(fd_, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl)
                          : setsockopt(fd_, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    if (set != 0)
        return errno;
    // The kernel fills in the identifier and the checksum.
    unsigned char echo[kEchoHeaderSize] = {};
    echo[0] = ipv6_ ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
    echo[6] = static_cast<unsigned char>(sequence >> 8);
    echo[7] = static_cast<unsigned char>(sequence & 0xff);
    // A router's answer to an earlier probe also stays on as the socket's pending error, and the
    // next send fails on it unsent: clear it, and try once more should another come meanwhile.
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int pending = 0;
        socklen_t size = sizeof pending;
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &pending, &size);
        if (sendto(fd_, echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&target_), targetSize_) >= 0)
            return 0;
        error = errno;
    }
    return error;
}

std::vector<EchoAnswer> EchoSocket::TakeArrived()
{
    std::vector<EchoAnswer> answers;
    int errors = 0;
    while (errors++ < kMostReadsPerCall && ReadError(answers))
        continue;
    int replies = 0;
    while (replies++ < kMostReadsPerCall && ReadReply(answers))
        continue;
    return answers;
}

// False once nothing more is queued.
bool EchoSocket::ReadReply(std::vector<EchoAnswer>& answers)
{
    unsigned char data[kReadSize];
    sockaddr_storage from{};
    iovec buffer{data, sizeof data};
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &buffer;
    message.msg_iovlen = 1;
    const ssize_t size = recvmsg(fd_, &message, MSG_DONTWAIT);
    // A pending ICMP error is also reported once through a plain read: read on past it.
    if (size < 0)
        return errno != EAGAIN && errno != EWOULDBLOCK;
    const unsigned char replyType = ipv6_ ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY;
    if (static_cast<size_t>(size) >= kEchoHeaderSize && data[0] == replyType)
        answers.push_back({EchoAnswer::Kind::EchoReply, SequenceOf(data),
                           AddressText(reinterpret_cast<sockaddr*>(&from)), std::chrono::steady_clock::now()});
    return true;
}

bool EchoSocket::ReadError(std::vector<EchoAnswer>& answers)
{
    unsigned char data[kReadSize];
    alignas(cmsghdr) unsigned char control[512];
    iovec buffer{data, sizeof data};
    msghdr message{};
    message.msg_iov = &buffer;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t size = recvmsg(fd_, &message, MSG_ERRQUEUE | MSG_DONTWAIT);
    if (size < 0)
        return false;
    const auto at = std::chrono::steady_clock::now();
    // The data is the echo request the error is about: its sequence says which probe it was.
    if (static_cast<size_t>(size) < kEchoHeaderSize)
        return true;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
        const bool isError = ipv6_ ? header->cmsg_level == IPPROTO_IPV6 && header->cmsg_type == IPV6_RECVERR
                                   : header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_RECVERR;
        if (!isError)
            continue;
        const auto* error = reinterpret_cast<const sock_extended_err*>(CMSG_DATA(header));
        EchoAnswer::Kind kind{};
        if (!ErrorKind(*error, kind))
            continue;
        const std::string offender = AddressText(SO_EE_OFFENDER(error));
        if (!offender.empty())
            answers.push_back({kind, SequenceOf(data), offender, at});
    }
    return true;
}

}  // namespace quorvane::tools
