#pragma once

namespace quorvane::tools {

// Whether socket() failed because ICMP datagram sockets are not allowed for this user.
bool IsSocketRefused(int error);

// Tells on stderr that the kernel setting refuses ICMP datagram sockets to this user, and how
// to allow them.
void ExplainSocketRefused();

}  // namespace quorvane::tools
