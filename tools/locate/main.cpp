// quorvane-locate: the address locator on the command line, with the same lookup and database
// as the program.

#include "locator/attribution.h"
#include "locator/database_path.h"
#include "locator/locator_error.h"
#include "locate_stream.h"

#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage = "usage: quorvane-locate [--db PATH] ADDRESS... | -\n";

// The date the data describes, from the database's own meta table.
std::string DataDate(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string date;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Value FROM meta WHERE Name = 'date'", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            date = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return date.empty() ? "unknown (cannot read " + path + ")" : date;
}

void PrintHelp(const std::string& dbPath)
{
    std::printf(
        "%s\n"
        "Tells the country of each IPv4 address from the range database GPS.db.\n"
        "\n"
        "  quorvane-locate ADDRESS...   one answer line per address\n"
        "  quorvane-locate -            addresses from standard input, one a line; answers stream\n"
        "  --db PATH                    another database (default: GPS.db next to this program,\n"
        "                               then ../share/quorvane/GPS.db)\n"
        "  --help                       this text\n"
        "\n"
        "Each answer line is the address as given, a tab, the country code, a tab, the country\n"
        "name. An address that matches nothing, or is malformed, has both fields empty.\n"
        "An address is four parts joined by dots; each part is read from its start (blanks, a\n"
        "sign, digits), so 192.168.001.010 is 192.168.1.10.\n"
        "\n"
        "Exit status: 0 when every address was found, 1 when any was not, 2 on a usage or\n"
        "database error.\n"
        "\n"
        "Database: %s\n"
        "Data date: %s\n"
        "\n"
        "%s",
        usage, dbPath.c_str(), DataDate(dbPath).c_str(), quorvane::AttributionText());
}

}  // namespace

int main(int argc, char** argv)
{
    std::string dbPath;
    std::vector<std::string_view> addresses;
    bool help = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            help = true;
        } else if (options && arg == "--db") {
            if (++i == argc) {
                std::fprintf(stderr, "quorvane-locate: --db needs a path\n%s", usage);
                return 2;
            }
            dbPath = argv[i];
        } else if (options && arg.starts_with("--db=")) {
            dbPath = arg.substr(5);
        } else if (options && arg.starts_with("--")) {
            std::fprintf(stderr, "quorvane-locate: unknown option %s\n%s", argv[i], usage);
            return 2;
        } else {
            addresses.push_back(arg);
        }
    }
    if (dbPath.empty())
        dbPath = quorvane::DefaultDatabasePath();
    if (help) {
        PrintHelp(dbPath);
        return 0;
    }
    if (addresses.empty()) {
        std::fprintf(stderr, "%sTry 'quorvane-locate --help'.\n", usage);
        return 2;
    }

    try {
        quorvane::Locate locate(dbPath);
        bool all = true;
        std::string out;
        for (const std::string_view address : addresses) {
            if (address == "-") {
                quorvane::WriteAll(1, out);
                out.clear();
                all = locate.Stream(0, 1) && all;
            } else {
                all = locate.One(address, out) && all;
            }
        }
        quorvane::WriteAll(1, out);
        return all ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane-locate: %s\n", e.what());
        return 2;
    }
}
