/*
 * Reads resolver settings from resolv.conf text. ParseResolvConf extracts the name servers, search
 * list and domain. LoadResolverConfig reads /etc/resolv.conf under a root prefix and parses it.
 * When every listed server is a local stub address, it takes the server list from the upstream
 * file instead, keeping the search list and domain from the first file.
 */
#include "console/ipconfig/resolver_config.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quorvane::tools {
namespace {

// Returns false only when the file cannot be opened; otherwise the whole content is read.
bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

// Only these two loopback addresses are treated as the stub.
bool IsLocalStub(const std::string& server)
{
    return server == "127.0.0.53" || server == "127.0.0.54";
}

}  // namespace

ResolverConfig ParseResolvConf(const std::string& text)
{
    ResolverConfig config;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t comment = line.find_first_of("#;");
        if (comment != std::string::npos)
            line.erase(comment);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword))
            continue;
        std::vector<std::string> values;
        for (std::string value; words >> value;)
            values.push_back(value);
        if (keyword == "nameserver" && !values.empty()) {
            // Only the first value of each nameserver line is used. Repeated servers are kept, in
            // file order.
            config.nameServers.push_back(values.front());
        } else if (keyword == "search") {
            // The last of "search" and "domain" wins, as in the resolver.
            config.searchList = values;
        } else if (keyword == "domain" && !values.empty()) {
            config.domain = values.front();
            // A domain line also resets the search list to that single entry.
            config.searchList = {values.front()};
        }
    }
    return config;
}

ResolverConfig LoadResolverConfig(const std::string& root)
{
    const std::string etcPath = "/etc/resolv.conf";
    const std::string upstreamPath = "/run/systemd/resolve/resolv.conf";
    std::string text;
    // A missing file gives an empty config whose source is empty too.
    if (!ReadText(root + etcPath, text))
        return ResolverConfig{};
    ResolverConfig config = ParseResolvConf(text);
    config.source = etcPath;
    // An empty server list never counts as stub-only. If the upstream file cannot be read, the
    // stub addresses and the /etc source stay.
    const bool onlyStub =
        !config.nameServers.empty() && std::all_of(config.nameServers.begin(), config.nameServers.end(), IsLocalStub);
    std::string upstreamText;
    if (onlyStub && ReadText(root + upstreamPath, upstreamText)) {
        const ResolverConfig upstream = ParseResolvConf(upstreamText);
        config.nameServers = upstream.nameServers;
        config.source = upstreamPath + " (systemd-resolved)";
    }
    return config;
}

}  // namespace quorvane::tools
