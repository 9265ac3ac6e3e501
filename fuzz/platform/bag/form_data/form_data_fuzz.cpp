// A host window's saved settings: the form-data JSON reader, every property bag in it and the
// pictures embedded in them.

#include "fuzz_check.h"
#include "platform/bag/form_data.h"
#include "platform/bag/persist_error.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace quorvane;

namespace {

QGuiApplication* app = nullptr;  // fonts need one; kept to the end, as a program keeps its own
std::unique_ptr<QTemporaryDir> baseDir;  // picture files named by a document resolve in here

bool SameBags(const FormData& a, const FormData& b)
{
    if (a.Controls() != b.Controls())
        return false;
    for (const QString& control : a.Controls()) {
        const PropertyBag& x = *a.Find(control);
        const PropertyBag& y = *b.Find(control);
        if (x.Keys() != y.Keys())
            return false;
        for (const QString& key : x.Keys())
            if (!(*x.Find(key) == *y.Find(key)))
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app = new QGuiApplication(*argc, *argv);
    baseDir = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FormData form;
    try {
        form = FormData::FromJsonBytes(bytes, QStringLiteral("fuzz.json"), baseDir->path());
    } catch (const PersistError&) {
        return 0;
    }
    // Written and read back, the same bags; written again, the same bytes.
    const QByteArray written = form.ToJsonBytes();
    FormData back;
    try {
        back = FormData::FromJsonBytes(written, QStringLiteral("again.json"), baseDir->path());
    } catch (const PersistError& e) {
        fuzz::Fail(qPrintable(QStringLiteral("written settings do not read back: ") + e.Reason()), __FILE__, __LINE__);
    }
    FUZZ_CHECK(SameBags(form, back));
    FUZZ_CHECK(back.ToJsonBytes() == written);
    return 0;
}
