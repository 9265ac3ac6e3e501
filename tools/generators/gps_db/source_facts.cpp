/*
 * Parses a SOURCE file into facts, splitting each line at its first '=' and skipping comment
 * lines, lines without '=' and empty keys; a repeated key keeps its last value.
 */
#include "source_facts.h"

#include <fstream>
#include <stdexcept>

namespace quorvane {

std::map<std::string, std::string> ReadSourceFacts(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::map<std::string, std::string> facts;
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0 && line[0] != '#')
            facts[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // Indexing with facts[key] inserts an empty value for a missing key, which then triggers the
    // throw.
    for (const char* key : {"name", "version", "date", "licence"}) {
        if (facts[key].empty())
            throw std::runtime_error(path + ": no " + key + "=");
    }
    return facts;
}

}  // namespace quorvane
