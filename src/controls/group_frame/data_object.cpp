/*
 * Converts between numeric drop effects and Qt drop actions, gives each format number a MIME type,
 * and reads and writes a QMimeData by format number. DeferredMimeData lists announced formats next
 * to the ones that hold data. When a target reads an announced type that has no data yet, it calls
 * onRequest so the source can fill it through SetData. The base retrieveData then returns whatever
 * that fill stored.
 */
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
    // Only actions both the effect and the target allow count. For example, effect 3 (copy and
    // move) with possible Move|Link leaves Move; a preferred Copy is not in it, so the loop
    // returns MoveAction.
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
    case kFormatText: return QStringLiteral("text/plain");
    case kFormatBitmap:
    case kFormatDib: return QStringLiteral("application/x-qt-image");
    case kFormatFiles: return QStringLiteral("text/uri-list");
    // A number with no fixed type gets a type built from it, so format 7 becomes
    // "application/x-quorvane-format-7".
    default: return QStringLiteral("application/x-quorvane-format-%1").arg(format);
    }
}

void DeferredMimeData::Announce(int16_t format)
{
    announced_.insert(format);
}

bool DeferredMimeData::hasFormat(const QString& mimeType) const
{
    return formats().contains(mimeType);
}

QStringList DeferredMimeData::formats() const
{
    // Types that hold data come first, then announced types not already listed, so a format that
    // is both announced and filled appears once.
    QStringList list = QMimeData::formats();
    for (int16_t f : announced_) {
        const QString type = MimeTypeOfFormat(f);
        if (!list.contains(type)) {
            list.append(type);
        }
    }
    return list;
}

QVariant DeferredMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    // Only types with no stored data ask the source. asking_ stops a second request if the handler
    // reads the data while it fills it.
    if (!asking_ && onRequest && !QMimeData::formats().contains(mimeType)) {
        for (int16_t f : announced_) {
            if (MimeTypeOfFormat(f) == mimeType) {
                asking_ = true;
                onRequest(f);
                asking_ = false;
                // One request per read, even if two announced numbers share a MIME type.
                break;
            }
        }
    }
    return QMimeData::retrieveData(mimeType, type);
}

void DataObject::Clear()
{
    if (!mime_) {
        return;
    }
    mime_->clear();
    // Announced formats are kept outside QMimeData, so clear() alone would still list them.
    if (auto* deferred = qobject_cast<DeferredMimeData*>(mime_.data())) {
        deferred->ClearAnnounced();
    }
}

bool DataObject::GetFormat(int16_t format) const
{
    return mime_ && mime_->hasFormat(MimeTypeOfFormat(format));
}

QVariant DataObject::GetData(int16_t format) const
{
    // GetFormat also fails on a null mime_, so the switch below can use mime_ freely.
    if (!GetFormat(format)) {
        return {};
    }
    switch (format) {
    case kFormatText: return mime_->text();
    case kFormatBitmap:
    case kFormatDib: return mime_->imageData();
    case kFormatFiles: return Files();
    default: return mime_->data(MimeTypeOfFormat(format));
    }
}

void DataObject::SetData(const QVariant& value, int16_t format)
{
    if (!mime_) {
        return;
    }
    // On a plain QMimeData an announcement has nowhere to go and is dropped.
    if (!value.isValid()) {
        if (auto* deferred = qobject_cast<DeferredMimeData*>(mime_.data())) {
            deferred->Announce(format);
        }
        return;
    }
    switch (format) {
    case kFormatText: mime_->setText(value.toString()); break;
    case kFormatBitmap:
    case kFormatDib: mime_->setImageData(value); break;
    case kFormatFiles: {
        QList<QUrl> urls;
        // Each path becomes a file URL, and the new list replaces any earlier URLs.
        for (const QString& path : value.toStringList()) {
            urls.append(QUrl::fromLocalFile(path));
        }
        mime_->setUrls(urls);
        break;
    }
    default: mime_->setData(MimeTypeOfFormat(format), value.toByteArray()); break;
    }
}

QStringList DataObject::Files() const
{
    QStringList files;
    if (!mime_) {
        return files;
    }
    for (const QUrl& url : mime_->urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

}  // namespace quorvane
