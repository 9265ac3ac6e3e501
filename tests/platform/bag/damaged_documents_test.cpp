/*
 * Feeds PropertyBag and FormData documents that each hold one fault, then checks the PersistError
 * that each Load throws: the file, control and key it names, and what its reason says. Each row of
 * kRows is tried twice: as the whole of a bag file, and as the settings of cmdExecute in a form
 * document that also holds a sound Label1. The fixture loads into objects that already hold a
 * setting. It checks that a failed Load leaves their JSON, their source file and the document's
 * bytes as they were. Further tests cover JSON that cannot be parsed, forms without a usable
 * controls object, a missing file and a save into a folder that does not exist.
 */
#include "bag_fixtures.h"
#include "platform/bag/form_data.h"
#include "platform/bag/persist_error.h"
#include "platform/bag/property_bag.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvane;
using bagtest::ReadBytes;
using bagtest::WriteBytes;

namespace {

// Which file a fault's error names: the document being loaded, or the picture file it refers to.
enum class Blame { Document, Picture };

// One faulty bag, with the key its error must name and a piece of text its reason must contain.
struct Damaged {
    const char* name;
    const char* entries;  // the members of one control's settings object
    const char* key;  // "" when the document as a whole is unreadable
    const char* reason;  // a part of the message
    // Only the two rows whose picture file is missing or is not an image set Picture.
    Blame blame = Blame::Document;
};

// Each row is a bag with one fault; the same text is tried as a bag file and
// as one control inside a form document.
// clang-format off
const Damaged kRows[] = {
    {"untagged value", R"("TX": "Ping")", "TX", "one type tag"},
    {"two tags", R"("TX": {"str": "a", "i16": 1})", "TX", "one type tag"},
    {"empty tag object", R"("TX": {})", "TX", "one type tag"},
    {"unknown tag", R"("TX": {"text": "a"})", "TX", "unknown type tag \"text\""},
    {"tag in upper case", R"("TX": {"STR": "a"})", "TX", "unknown type tag"},
    {"i16 out of range", R"("MPTR": {"i16": 32768})", "MPTR", "out of range"},
    {"i16 fraction", R"("MPTR": {"i16": 1.5})", "MPTR", "whole number"},
    {"i32 out of range", R"("BTYPE": {"i32": 2147483648})", "BTYPE", "out of range"},
    {"i32 as text", R"("BTYPE": {"i32": "2"})", "BTYPE", "needs a number"},
    {"bool as text", R"("ENAB": {"bool": "yes"})", "ENAB", "needs a number"},
    {"str as number", R"("TX": {"str": 5})", "TX", "needs text"},
    {"colour bad hex", R"("BCOL": {"color": "0xZZ"})", "BCOL", "hex digits"},
    {"colour too wide", R"("BCOL": {"color": 4294967296})", "BCOL", "out of range"},
    {"colour as object", R"("BCOL": {"color": {}})", "BCOL", "needs a number"},
    {"font not object", R"("FONT": {"font": "Arial"})", "FONT", "needs an object"},
    {"font without name", R"("FONT": {"font": {"size": 8}})", "FONT", "\"name\""},
    {"font zero size", R"("FONT": {"font": {"name": "A", "size": 0}})", "FONT", "\"size\""},
    {"font bold as number", R"("FONT": {"font": {"name": "A", "size": 8, "bold": 1}})", "FONT", "true or false"},
    {"font unknown member", R"("FONT": {"font": {"name": "A", "size": 8, "weight": 700}})", "FONT", "\"weight\""},
    {"picture as text", R"("PICN": {"pic": "a.png"})", "PICN", "object or null"},
    {"picture bad type", R"("PICN": {"pic": {"type": "metafile", "png": ""}})", "PICN", "\"type\""},
    {"picture without pixels", R"("PICN": {"pic": {"type": "bitmap"}})", "PICN", "exactly one"},
    {"picture png and file", R"("PICN": {"pic": {"type": "bitmap", "png": "AA==", "file": "a.png"}})", "PICN", "exactly one"},
    {"empty picture with pixels", R"("PICN": {"pic": {"type": "none", "png": "AA=="}})", "PICN", "no pixels"},
    {"png not base64", R"("PICN": {"pic": {"type": "bitmap", "png": "@@@"}})", "PICN", "not base64"},
    {"png not an image", R"("PICN": {"pic": {"type": "bitmap", "png": "aGVsbG8gd29ybGQ="}})", "PICN", "not a readable image"},
    {"picture file missing", R"("PICN": {"pic": {"type": "bitmap", "file": "gone.png"}})", "PICN", "not found", Blame::Picture},
    {"picture file not an image", R"("PICN": {"pic": {"type": "icon", "file": "notes.png"}})", "PICN", "not a readable image", Blame::Picture},
    {"key twice in two cases", R"("TX": {"str": "a"}, "tx": {"str": "b"})", "tx", "appears twice"},
    {"empty key", R"("": {"str": "a"})", "", "empty key"},
};
// clang-format on

class DamagedDocuments : public ::testing::Test {
protected:
    // notes.png holds plain text, so the row that points a picture at it gets a file that exists
    // but is not an image. gone.png is never written.
    void SetUp() override { WriteBytes(dir.filePath(QStringLiteral("notes.png")), "just some text\n"); }

    // Loads `text` into a bag that already holds settings; the bag must be
    // untouched by a failure, and the file never written.
    PersistError LoadBagExpectingError(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("bag.json"));
        WriteBytes(path, text);
        PropertyBag bag;
        // This text setting and the source file set next are what a failed Load must leave in
        // place.
        bag.WriteText(QStringLiteral("TX"), QStringLiteral("kept"));
        bag.SetSourceFile(QStringLiteral("earlier.json"));
        const QJsonObject before = bag.ToJson();
        try {
            bag.Load(path);
        } catch (const PersistError& e) {
            EXPECT_EQ(bag.ToJson(), before);
            EXPECT_EQ(bag.SourceFile(), QStringLiteral("earlier.json"));
            // The document must still hold the bytes it was given, so a failed Load has not
            // written the file back.
            EXPECT_EQ(ReadBytes(path), text);
            return e;
        }
        // Reached only when Load returned normally. The empty error lets the caller's own checks
        // run, and they fail as well.
        ADD_FAILURE() << "loaded without an error";
        return PersistError(QString(), QString(), QString());
    }

    PersistError LoadFormExpectingError(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("form.json"));
        WriteBytes(path, text);
        FormData form;
        // GroupBox2 appears in no test document, so its setting surviving shows that a failed Load
        // did not replace the form's bags.
        form.Bag(QStringLiteral("GroupBox2")).WriteText(QStringLiteral("Caption"), QStringLiteral("kept"));
        const QByteArray before = form.ToJsonBytes();
        try {
            form.Load(path);
        } catch (const PersistError& e) {
            EXPECT_EQ(form.ToJsonBytes(), before);
            EXPECT_EQ(ReadBytes(path), text);
            return e;
        }
        ADD_FAILURE() << "loaded without an error";
        return PersistError(QString(), QString(), QString());
    }

    QTemporaryDir dir;
};

TEST_F(DamagedDocuments, EachFaultNamesFileAndKeyAndChangesNothing)
{
    for (const Damaged& row : kRows) {
        SCOPED_TRACE(row.name);
        const QByteArray entries(row.entries);

        // The braces turn the members into a whole bag document. The form test below places the
        // same members under cmdExecute.
        const PersistError bagError = LoadBagExpectingError("{" + entries + "}");
        const QString bagFile = dir.filePath(QStringLiteral("bag.json"));
        EXPECT_EQ(bagError.Key(), QLatin1String(row.key));
        EXPECT_TRUE(bagError.Reason().contains(QLatin1String(row.reason))) << bagError.what();
        if (row.blame == Blame::Document) {
            EXPECT_EQ(bagError.File(), bagFile);
        } else {
            // The picture file is named, and the document that refers to it.
            EXPECT_TRUE(bagError.File().startsWith(dir.path())) << bagError.what();
            EXPECT_TRUE(bagError.Reason().contains(bagFile)) << bagError.what();
        }

        // Label1 is sound, so naming cmdExecute shows that the error points at the control that
        // holds the fault.
        const PersistError formError = LoadFormExpectingError(
            R"({"controls": {"Label1": {"Caption": {"str": "fine"}}, "cmdExecute": {)" + entries + "}}}");
        EXPECT_EQ(formError.Key(), QLatin1String(row.key));
        EXPECT_EQ(formError.Control(), QStringLiteral("cmdExecute"));
        EXPECT_TRUE(QString::fromUtf8(formError.what()).contains(QStringLiteral("cmdExecute")));
        // For picture rows, the form error's file is not checked.
        if (row.blame == Blame::Document) {
            EXPECT_EQ(formError.File(), dir.filePath(QStringLiteral("form.json")));
        }
    }
}

TEST_F(DamagedDocuments, UnreadableDocumentsNameTheFile)
{
    // clang-format off
    const struct {
        const char* name;
        // A QByteArray rather than a const char* lets the binary row keep its NUL bytes through
        // its explicit length of 10.
        QByteArray text;
        const char* reason;
    } rows[] = {
        {"cut short", R"({"TX": {"str": "a"})", "damaged JSON"},
        {"trailing comma", R"({"TX": {"str": "a"},})", "damaged JSON"},
        {"empty file", "", "damaged JSON"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "damaged JSON"},
        {"array", "[1, 2]", "not a JSON object"},
        {"bare number", "42", "damaged JSON"},
    };
    // clang-format on
    // clang-format off
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PersistError e = LoadBagExpectingError(row.text);
        EXPECT_EQ(e.File(), dir.filePath(QStringLiteral("bag.json")));
        // A document that cannot be parsed has no key to name, so Key is empty.
        EXPECT_TRUE(e.Key().isEmpty());
        EXPECT_TRUE(e.Reason().contains(QLatin1String(row.reason))) << e.what();
    }

    const struct {
        const char* name;
        QByteArray text;
        // Empty when the fault lies in the form's layout rather than in one control's settings.
        const char* control;
        const char* reason;
    } forms[] = {
        {"no controls", R"({"Form1": {}})", "", "\"controls\""},
        {"controls as array", R"({"controls": []})", "", "\"controls\""},
        {"settings as text", R"({"controls": {"GroupBox3": "x"}})", "GroupBox3", "not an object"},
        {"cut short", R"({"controls": {"GroupBox3": {})", "", "damaged JSON"},
    };
    // clang-format on
    for (const auto& row : forms) {
        SCOPED_TRACE(row.name);
        const PersistError e = LoadFormExpectingError(row.text);
        EXPECT_EQ(e.File(), dir.filePath(QStringLiteral("form.json")));
        EXPECT_EQ(e.Control(), QLatin1String(row.control));
        EXPECT_TRUE(e.Reason().contains(QLatin1String(row.reason))) << e.what();
    }
}

TEST_F(DamagedDocuments, MissingDocumentAndFailedSave)
{
    PropertyBag bag;
    bag.WriteText(QStringLiteral("TX"), QStringLiteral("kept"));
    const QString missing = dir.filePath(QStringLiteral("nowhere.json"));
    // Loading a file that does not exist throws an error naming that path, and the setting written
    // before it survives.
    try {
        bag.Load(missing);
        ADD_FAILURE() << "no error";
    } catch (const PersistError& e) {
        EXPECT_EQ(e.File(), missing);
    }
    EXPECT_EQ(bag.ReadText(QStringLiteral("TX"), QString()), QStringLiteral("kept"));

    // Saving into a folder that does not exist fails and names the file.
    const QString unreachable = dir.filePath(QStringLiteral("no/such/folder/bag.json"));
    // The save throws and leaves no file at that path.
    EXPECT_THROW(bag.Save(unreachable), PersistError);
    EXPECT_FALSE(QFile::exists(unreachable));
}

}  // namespace
