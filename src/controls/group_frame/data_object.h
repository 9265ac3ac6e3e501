#pragma once
// The data of a drag and drop as the frame's events hand it to the host:
// formats by number, the contents in a QMimeData. A source may announce a
// format without its contents; they are asked for (OLESetData) only when a
// target reads them.

#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace quorvane {

enum DataFormat : int16_t {
    kFormatText = 1,
    kFormatBitmap = 2,
    kFormatDib = 8,
    kFormatFiles = 15,
};

// Drop effects, added up: the actions a drag allows or a target performs.
enum DropEffect : int32_t {
    kEffectNone = 0,
    kEffectCopy = 1,
    kEffectMove = 2,
    kEffectLink = 4,
};
int32_t EffectFromActions(Qt::DropActions actions);
Qt::DropActions ActionsFromEffect(int32_t effect);
// The one action a target performs out of `effect`: `preferred` when it is
// among them, else copy, move, link in that order; IgnoreAction for none.
Qt::DropAction ChooseAction(int32_t effect, Qt::DropActions possible, Qt::DropAction preferred);

// The MIME type that carries a format number; unknown numbers get one of our own.
QString MimeTypeOfFormat(int16_t format);

// A QMimeData that asks its source for announced formats on first read.
class DeferredMimeData : public QMimeData {
    Q_OBJECT
public:
    void Announce(int16_t format);
    void ClearAnnounced() { announced_.clear(); }
    // Called once per read of an announced format that holds no data yet.
    std::function<void(int16_t format)> onRequest;

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QSet<int16_t> announced_;
    mutable bool asking_ = false;
};

class DataObject {
public:
    explicit DataObject(QMimeData* mime) : mime_(mime) {}

    void Clear();
    bool GetFormat(int16_t format) const;
    // An invalid QVariant when the format is absent.
    QVariant GetData(int16_t format) const;
    // A null value announces the format without contents.
    void SetData(const QVariant& value, int16_t format);
    // Local paths of the files format.
    QStringList Files() const;

    QMimeData* Mime() const { return mime_; }

private:
    QPointer<QMimeData> mime_;
};

}  // namespace quorvane
