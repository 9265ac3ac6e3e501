// Reading and writing a host's form data: ten button-like controls with the
// full set of keys and a 32 x 32 picture each, as the main window holds them.

#include "platform/bag/form_data.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

// These are the seventeen keys written as Int32 to every bag. BM_BagReadAllKeys reads the same
// list back in lower case.
const char* const kKeys[] = {"BTYPE", "COLTYPE", "BCOL", "BCOLO", "FCOL",  "FCOLO", "MCOL",   "PICPOS", "FX",
                             "CHECK", "VALUE",   "SOFT", "NGREY", "UMCOL", "HAND",  "FOCUSR", "ENAB"};

// Builds ten bags, styleButton0 to styleButton9. Every key of bag i is set to i, and each bag also
// gets text, a font, two pictures and an extent. The picture and font are made once, outside the
// loop.
FormData SampleForm()
{
    FormData form;
    QImage image(32, 32, QImage::Format_ARGB32);
    // The fill is opaque (alpha FF), so the image carries a full ARGB picture.
    image.fill(0xFF336699u);
    const PictureRef pic = Picture::FromImage(image);
    const FontRef font = FontObject::Make(QStringLiteral("Verdana"), 8.25, true);
    for (int i = 0; i < 10; ++i) {
        PropertyBag& bag = form.Bag(QStringLiteral("styleButton%1").arg(i));
        for (const char* key : kKeys)
            bag.WriteInt32(QLatin1String(key), i);
        bag.WriteText(QStringLiteral("TX"), QStringLiteral("&Ping This Address"));
        bag.WriteFont(QStringLiteral("FONT"), font);
        bag.WriteInt16(QStringLiteral("MPTR"), 0);
        bag.WritePicture(QStringLiteral("MICON"), Picture::Empty());
        bag.WritePicture(QStringLiteral("PICN"), pic);
        bag.SetExtentPixels(120, 32);
    }
    return form;
}

void BM_FormToJson(benchmark::State& state)
{
    const FormData form = SampleForm();
    for (auto _ : state)
        benchmark::DoNotOptimize(form.ToJsonBytes());
}
BENCHMARK(BM_FormToJson);

void BM_FormFromJson(benchmark::State& state)
{
    // The JSON is produced once, outside the loop, so only parsing is timed. Bytes processed turns
    // the time into throughput.
    const QByteArray bytes = SampleForm().ToJsonBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(FormData::FromJsonBytes(bytes, QStringLiteral("form.json"), QString()));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_FormFromJson);

// A control's load: every key read once, in lower case as design data has them.
void BM_BagReadAllKeys(benchmark::State& state)
{
    const FormData form = SampleForm();
    // Find is dereferenced without a check because SampleForm always writes styleButton3.
    const PropertyBag& bag = *form.Find(QStringLiteral("styleButton3"));
    QStringList lower;
    // The lowered names are built before the loop, so string conversion stays out of the timing.
    for (const char* key : kKeys)
        lower << QString::fromLatin1(key).toLower();
    for (auto _ : state) {
        int32_t sum = 0;
        for (const QString& key : lower)
            sum += bag.ReadInt32(key, 0);
        // Passing the sum to DoNotOptimize keeps the reads from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BagReadAllKeys);

}  // namespace

BENCHMARK_MAIN();
