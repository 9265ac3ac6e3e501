// quorvane-locate's line reader (`-` mode) and its three output forms. The first byte picks the
// form, the next ones where the input is cut between reads; the rest is what arrives on stdin.

#include "fuzz_check.h"
#include "locate/locate_stream.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace quorvane;

namespace {

// A few ranges of each family, and names that no honest database holds: a tab, a quote, a
// control character, bytes that are not UTF-8.
constexpr const char* kRanges =
    "CREATE TABLE GPS(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER, Country TEXT, Code TEXT);"
    "INSERT INTO GPS VALUES(0, 0, 'Zeroland', 'ZR');"
    "INSERT INTO GPS VALUES(16909056, 16909311, 'Tab\tland \"quoted\"', 'T\\');"
    "INSERT INTO GPS VALUES(16909312, 16909567, NULL, 'NC');"
    "INSERT INTO GPS VALUES(33554432, 50331647, CAST(X'4aff0a1b5b3241c280e280a8' AS TEXT), 'XX');"
    "INSERT INTO GPS VALUES(4294967040, 4294967295, 'Topland', 'TP');"
    "CREATE TABLE SpecialV4(BeginRange INTEGER PRIMARY KEY, EndRange INTEGER, Name TEXT);"
    "INSERT INTO SpecialV4 VALUES(2130706432, 2147483647, 'Loopback');"
    "CREATE TABLE GPS6(BeginRange BLOB PRIMARY KEY, EndRange BLOB, Code TEXT, Country TEXT);"
    "INSERT INTO GPS6 VALUES(X'20010db8000000000000000000000000', X'20010db8ffffffffffffffffffffffff', 'DB',"
    " 'Doc\rland');"
    "CREATE TABLE SpecialV6(BeginRange BLOB PRIMARY KEY, EndRange BLOB, Name TEXT);"
    "INSERT INTO SpecialV6 VALUES(X'00000000000000000000000000000001', X'00000000000000000000000000000001',"
    " 'Loopback');";

std::array<std::unique_ptr<Locate>, 3> locates;  // plain, --range, --json

std::string MakeDatabase()
{
    char dir[] = "/tmp/quorvane-fuzz-locate.XXXXXX";
    if (!mkdtemp(dir))
        std::abort();
    const std::string path = std::string(dir) + "/GPS.db";
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK
        || sqlite3_exec(db, kRanges, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_close(db);
    return path;
}

std::string ReadBack(int fd)
{
    std::string text(static_cast<size_t>(lseek(fd, 0, SEEK_END)), '\0');
    if (pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        std::abort();
    return text;
}

struct Answer {
    bool all = false;
    std::string out, err;
};

// Feeds the pieces as separate reads: each datagram of a SEQPACKET socket is one read.
std::optional<Answer> Run(Locate& locate, const std::vector<std::string_view>& pieces)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair) != 0)
        std::abort();
    const int big = 1 << 20;
    setsockopt(pair[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    for (std::string_view piece : pieces) {
        if (piece.empty())
            continue;  // an empty datagram would read as the end
        if (send(pair[1], piece.data(), piece.size(), MSG_DONTWAIT) != static_cast<ssize_t>(piece.size())) {
            close(pair[0]);
            close(pair[1]);
            return std::nullopt;
        }
    }
    close(pair[1]);
    const int out = memfd_create("out", 0), err = memfd_create("err", 0);
    Answer answer;
    answer.all = locate.Stream(pair[0], out, err);
    answer.out = ReadBack(out);
    answer.err = ReadBack(err);
    close(pair[0]);
    close(out);
    close(err);
    return answer;
}

bool ValidUtf8(const std::string& text)
{
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return decoded.toUtf8() == QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void CheckLine(std::string_view line, int form)
{
    FUZZ_CHECK(line.size() <= 8 * Locate::longestLine);
    for (unsigned char c : line)
        FUZZ_CHECK(c >= 0x20 ? c != 0x7F : c == '\t' && form != 2);
    if (form == 2) {
        QJsonParseError error;
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray(line.data(), static_cast<qsizetype>(line.size())), &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError && doc.isObject());
        FUZZ_CHECK(doc.object().value(QLatin1String("address")).isString());
    } else {
        size_t tabs = 0;
        for (char c : line)
            tabs += c == '\t';
        FUZZ_CHECK(tabs == (form == 1 ? 4u : 2u));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string path = MakeDatabase();
    locates[0] = std::make_unique<Locate>(path, LocateFormat{false, false});
    locates[1] = std::make_unique<Locate>(path, LocateFormat{true, false});
    locates[2] = std::make_unique<Locate>(path, LocateFormat{false, true});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int form = input.Byte() % 3;
    const auto cuts = input.Cuts(32);
    const std::string_view text = input.Rest();
    if (text.size() > 60000)
        return 0;
    Locate& locate = *locates[form];

    const auto whole = Run(locate, {text});
    FUZZ_CHECK(whole.has_value());
    // Cut between reads anywhere, the answers are those of the whole input.
    if (const auto split = Run(locate, input.Pieces(cuts))) {
        FUZZ_CHECK(split->out == whole->out);
        FUZZ_CHECK(split->err == whole->err);
        FUZZ_CHECK(split->all == whole->all);
    }

    // One answer line per input line, each valid in its form; the errors are valid text too.
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    if (!text.empty() && text.back() != '\n')
        ++lines;
    FUZZ_CHECK(ValidUtf8(whole->out) && ValidUtf8(whole->err));
    size_t answered = 0;
    std::string_view out = whole->out;
    for (size_t nl; (nl = out.find('\n')) != std::string_view::npos; out.remove_prefix(nl + 1), ++answered)
        CheckLine(out.substr(0, nl), form);
    FUZZ_CHECK(out.empty());
    FUZZ_CHECK(answered == lines);
    FUZZ_CHECK(whole->all || lines > 0);
    return 0;
}
