// quorvane-locate: the address locator on the command line, with the same database as the
// program.

#include "escape_text.h"
#include "locate_stream.h"
#include "locator/attribution.h"
#include "locator/data_sets.h"
#include "locator/database_path.h"
#include "locator/locator_error.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Printed after every argument error and at the top of the help text.
constexpr const char* usage = "usage: quorvane-locate [--db PATH] [--range] [--asn] [--json] ADDRESS... | -\n"
                              "       quorvane-locate [--db PATH] --version | --help\n";

// Escapes anything printed to the terminal (paths, messages, arguments) in the tab-separated form,
// so it cannot carry raw control bytes.
std::string Clean(std::string_view text)
{
    std::string out;
    quorvane::AppendEscaped(out, text, false);
    return out;
}

// The data sets' lines from the database's own meta; false (and the reason in lines) when it
// cannot be read.
bool DataLines(const std::string& path, std::string& lines)
{
    // Each data set gives one escaped line. When none are described, a placeholder keeps the
    // section from being empty. On a LocatorError, lines is replaced by the reason and false is
    // returned; other exceptions pass through.
    try {
        for (const quorvane::DataSet& set : quorvane::ReadDataSets(path))
            lines += Clean(quorvane::DescribeDataSet(set)) + "\n";
        if (lines.empty())
            lines = "(the database describes no data sets)\n";
        return true;
    } catch (const quorvane::LocatorError& e) {
        lines = Clean(e.what()) + "\n";
        return false;
    }
}

void PrintHelp(const std::string& dbPath)
{
    std::string data;
    // The result is not checked: the help still prints, with the reason in place of the data set
    // lines.
    DataLines(dbPath, data);
    // The %% in fe80::1%%eth0 prints one percent sign. The five arguments follow the %s, %zu, %s,
    // %s and %s in order.
    std::printf(
        "%s\n"
        "Tells the country of each IPv4 or IPv6 address from the range database GPS.db, names\n"
        "special-purpose addresses (private use, loopback, link local, documentation, multicast...),\n"
        "and with --asn the autonomous system (AS) that announces it, all offline.\n"
        "\n"
        "  quorvane-locate ADDRESS...   one answer line per address\n"
        "  quorvane-locate -            addresses from standard input, one a line; answers stream\n"
        "  --range                      add the first and last address of the matched range\n"
        "  --asn                        add the AS number and its organisation\n"
        "  --json                       one JSON object per line instead of tab-separated fields\n"
        "  --db PATH                    another database (default: GPS.db next to this program,\n"
        "                               then ../share/quorvane/GPS.db)\n"
        "  --version                    this program's version and the data sets in the database\n"
        "  --help                       this text\n"
        "\n"
        "Addresses:\n"
        "  IPv4: four decimal parts 0..255 joined by dots, leading zeros allowed (192.168.001.010\n"
        "        is 192.168.1.10); nothing else, no blanks.\n"
        "  IPv6: any textual form: full, compressed (2001:db8::1), with a dotted IPv4 tail\n"
        "        (64:ff9b::192.0.2.1); a zone id (fe80::1%%eth0) is accepted and ignored. An\n"
        "        IPv4-mapped address (::ffff:1.2.3.4) is looked up as IPv4.\n"
        "\n"
        "Tab-separated output, one line per address, the fields in this order:\n"
        "  address, code, name                 a country: its code and name\n"
        "  address, (empty), name              a special-purpose block: its registry name\n"
        "  address, (empty), (empty)           no range holds it, or it is malformed\n"
        "  with --range two more: the first and last address of the matched range (empty when\n"
        "  nothing matched); then with --asn two more: the AS number (digits only, 15169) and\n"
        "  its organisation, both empty when no AS range holds the address (special-purpose\n"
        "  addresses never have one).\n"
        "JSON output, one object per line:\n"
        "  {\"address\":\"1.1.1.1\",\"code\":\"AU\",\"name\":\"Australia\",\"range\":[\"1.1.1.0\",\"1.1.1.255\"]}\n"
        "  \"range\" is null when nothing matched. With --asn each object also has \"asn\" (a\n"
        "  number) and \"organisation\" (a string), both null when no AS range holds the address:\n"
        "  ...,\"asn\":13335,\"organisation\":\"Cloudflare, Inc.\"}\n"
        "  A malformed address gives {\"address\":\"...\",\"error\":\"malformed address\"}.\n"
        "The address is echoed as given, made safe: invalid UTF-8 becomes U+FFFD and control\n"
        "characters are escaped (\\t \\r \\n \\\\ \\xHH in tab-separated output, JSON escapes in JSON);\n"
        "names and organisations from the database are made safe the same way.\n"
        "Input lines longer than %zu bytes are malformed; a CR before the line feed is ignored.\n"
        "A malformed address is also named on standard error, with its line number when read\n"
        "from standard input; its output line is still written, so output stays aligned with input.\n"
        "\n"
        "Exit status: 0 when every address was answered (a country or a special-purpose block;\n"
        "the AS, found or not, does not count), 1 when any was not found or malformed, 2 on a\n"
        "usage or database error.\n"
        "\n"
        "Many addresses: with '-' the database is read once and every line is answered in order,\n"
        "so the program works as a filter or a map step (GNU parallel --pipe -k, Hadoop streaming,\n"
        "Spark's RDD.pipe), with GPS.db shipped beside it.\n"
        "\n"
        "Database: %s\n"
        "%s"
        "\n"
        "%s",
        usage, quorvane::Locate::longestLine, Clean(dbPath).c_str(), data.c_str(), quorvane::AttributionText());
}

// Exit status 2 when the database cannot be read: its data sets are half of the answer.
int PrintVersion(const std::string& dbPath)
{
    // The version and path go to standard output even when the database cannot be read; the reason
    // then goes to standard error.
    std::string data;
    const bool read = DataLines(dbPath, data);
    std::printf("quorvane-locate %s\nDatabase: %s\n", QUORVANE_VERSION, Clean(dbPath).c_str());
    if (!read) {
        std::fprintf(stderr, "quorvane-locate: %s", data.c_str());
        return 2;
    }
    std::printf("%s", data.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string dbPath;
    std::vector<std::string_view> addresses;
    quorvane::LocateFormat format;
    bool help = false, version = false;
    bool options = true;
    // Options may stand anywhere before "--", and after it every argument is an address. "-" and
    // any single-dash word other than -h are taken as addresses, so "-x" is later reported as
    // malformed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            help = true;
        } else if (options && arg == "--version") {
            version = true;
        } else if (options && arg == "--asn") {
            format.asn = true;
        } else if (options && arg == "--range") {
            format.range = true;
        } else if (options && arg == "--json") {
            format.json = true;
        } else if (options && arg == "--db") {
            if (++i == argc) {
                std::fprintf(stderr, "quorvane-locate: --db needs a path\n%s", usage);
                return 2;
            }
            dbPath = argv[i];
        } else if (options && arg.starts_with("--db=")) {
            dbPath = arg.substr(5);
        } else if (options && arg.starts_with("--")) {
            std::fprintf(stderr, "quorvane-locate: unknown option %s\n%s", Clean(arg).c_str(), usage);
            return 2;
        } else {
            addresses.push_back(arg);
        }
    }
    if (dbPath.empty())
        dbPath = quorvane::DefaultDatabasePath();
    // --help wins over --version, and both win over addresses. Neither opens a Locate; they only
    // read the data set lines.
    if (help) {
        PrintHelp(dbPath);
        return 0;
    }
    if (version)
        return PrintVersion(dbPath);
    // An empty list includes the case where only --range, --asn or --json was given.
    if (addresses.empty()) {
        std::fprintf(stderr, "%sTry 'quorvane-locate --help'.\n", usage);
        return 2;
    }

    try {
        // The database is opened once for every argument and every "-".
        quorvane::Locate locate(dbPath, format);
        bool all = true;
        std::string out;
        for (size_t i = 0; i < addresses.size(); ++i) {
            const std::string_view address = addresses[i];
            // Answers gathered so far are written first, so answers from standard input follow the
            // earlier arguments' answers in order.
            if (address == "-") {
                quorvane::WriteAll(1, out);
                out.clear();
                all = locate.Stream(0, 1, 2) && all;
                continue;
            }
            const auto outcome = locate.One(address, out);
            // The argument's position is counted from 1, and at most 80 bytes of it are echoed.
            if (outcome == quorvane::Locate::Outcome::Malformed)
                std::fprintf(stderr, "quorvane-locate: argument %zu: malformed address '%s'\n", i + 1,
                             Clean(address.substr(0, 80)).c_str());
            // Only Answered keeps the status at 0; NotFound and Malformed give exit status 1.
            all = outcome == quorvane::Locate::Outcome::Answered && all;
        }
        quorvane::WriteAll(1, out);
        return all ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane-locate: %s\n", Clean(e.what()).c_str());
        return 2;
    }
}
