#include "controls/group_frame/data_object.h"

#include <QImage>
#include <QUrl>

namespace quorvane {

int32_t EffectFromActions(Qt::DropActions actions)
{
    int32_t effect = kEffectNone;
    if (actions & Qt::CopyAction) {
        effect |= kEffectCopy;
    }
    if (actions & Qt::MoveAction) {
        effect |= kEffectMove;
    }
    if (actions & Qt::LinkAction) {
        effect |= kEffectLink;
    }
    return effect;
}

Qt::DropActions ActionsFromEffect(int32_t effect)
{
    Qt::DropActions actions = Qt::IgnoreAction;
    if (effect & kEffectCopy) {
        actions |= Qt::CopyAction;
    }
    if (effect & kEffectMove) {
        actions |= Qt::MoveAction;
    }
    if (effect & kEffectLink) {
        actions |= Qt::LinkAction;
    }
    return actions;
}

Qt::DropAction ChooseAction(int32_t effect, Qt::DropActions possible, Qt::DropAction preferred)
{
    const Qt::DropActions allowed = ActionsFromEffect(effect) & possible;
    if (preferred != Qt::IgnoreAction && (allowed & preferred)) {
        return preferred;
    }
    for (Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction}) {
        if (allowed & a) {
            return a;
        }
    }
    return Qt::IgnoreAction;
}

QString MimeTypeOfFormat(int16_t format)
{
    switch (format) {
    case kFormatText:
        return QStringLiteral("text/plain");
    case kFormatBitmap:
    case kFormatDib:
        return QStringLiteral("application/x-qt-image");
    case kFormatFiles:
        return QStringLiteral("text/uri-list");
    default:
        return QStringLiteral("application/x-quorvane-format-%1").arg(format);
    }
}

void DeferredMimeData::Announce(int16_t format)
{
    announced.insert(format);
}

bool DeferredMimeData::hasFormat(const QString& mimeType) const
{
    return formats().contains(mimeType);
}

QStringList DeferredMimeData::formats() const
{
    QStringList list = QMimeData::formats();
    for (int16_t f : announced) {
        const QString type = MimeTypeOfFormat(f);
        if (!list.contains(type)) {
            list.append(type);
        }
    }
    return list;
}

QVariant DeferredMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (!asking && onRequest && !QMimeData::formats().contains(mimeType)) {
        for (int16_t f : announced) {
            if (MimeTypeOfFormat(f) == mimeType) {
                asking = true;
                onRequest(f);
                asking = false;
                break;
            }
        }
    }
    return QMimeData::retrieveData(mimeType, type);
}

void DataObject::Clear()
{
    if (!mime) {
        return;
    }
    mime->clear();
    if (auto* deferred = qobject_cast<DeferredMimeData*>(mime.data())) {
        deferred->ClearAnnounced();
    }
}

bool DataObject::GetFormat(int16_t format) const
{
    return mime && mime->hasFormat(MimeTypeOfFormat(format));
}

QVariant DataObject::GetData(int16_t format) const
{
    if (!GetFormat(format)) {
        return {};
    }
    switch (format) {
    case kFormatText:
        return mime->text();
    case kFormatBitmap:
    case kFormatDib:
        return mime->imageData();
    case kFormatFiles:
        return Files();
    default:
        return mime->data(MimeTypeOfFormat(format));
    }
}

void DataObject::SetData(const QVariant& value, int16_t format)
{
    if (!mime) {
        return;
    }
    if (!value.isValid()) {
        if (auto* deferred = qobject_cast<DeferredMimeData*>(mime.data())) {
            deferred->Announce(format);
        }
        return;
    }
    switch (format) {
    case kFormatText:
        mime->setText(value.toString());
        break;
    case kFormatBitmap:
    case kFormatDib:
        mime->setImageData(value);
        break;
    case kFormatFiles: {
        QList<QUrl> urls;
        for (const QString& path : value.toStringList()) {
            urls.append(QUrl::fromLocalFile(path));
        }
        mime->setUrls(urls);
        break;
    }
    default:
        mime->setData(MimeTypeOfFormat(format), value.toByteArray());
        break;
    }
}

QStringList DataObject::Files() const
{
    QStringList files;
    if (!mime) {
        return files;
    }
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

}  // namespace quorvane
